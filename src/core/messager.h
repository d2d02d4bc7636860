#pragma once

#include <algorithm>
#include <any>
#include <map>
#include <typeinfo>
#include <vector>

#include "base/callback.h"
#include "engine/script/lua_value.h"

namespace tamrel {

/// A bus between components, for the main thread. The listeners of one id all have one signature, and a mismatch is
/// reported through `Loger`. They run at once, in the order added; one that fails ends the broadcast.
class Messager {
public:
    template <class... Args>
    using Listener = std::type_identity_t<Callback<void(Args...)>>;

    /// A listener of another signature than the id's is refused with an error.
    template <class... Args>
    static void AddListener(double id, Listener<Args...> listener) {
        Entry& entry = eventDic[id];
        if (!listener) return;
        OnListenerAdding(id, entry, typeid(listener));
        if (!entry.signature) entry = {&typeid(listener), Chain<Args...>()};
        std::any_cast<Chain<Args...>&>(entry.chain).push_back(std::move(listener));
    }

    /// Takes off the last one that equals `listener`.
    template <class... Args>
    static void RemoveListener(double id, Listener<Args...> listener) {
        if (!OnListenerRemoving(id, listener ? &typeid(listener) : nullptr)) return;
        auto& chain = std::any_cast<Chain<Args...>&>(eventDic[id].chain);
        const auto last = std::find(chain.rbegin(), chain.rend(), listener);
        if (last != chain.rend()) chain.erase(std::prev(last.base()));
        if (chain.empty()) eventDic.erase(id);
    }

    template <class... Args>
    static void Broadcast(double id, Args... args) {
        if (!OnBroadcasting(id, typeid(Listener<Args...>))) return;
        // A copy, because listeners may add and remove.
        for (const auto& listener : std::any_cast<Chain<Args...>>(eventDic[id].chain)) listener(args...);
    }

    static void ClearEventDic() { eventDic.clear(); }

#define TAMREL_MESSAGE_FAMILY(Name, ...)                                       \
    static constexpr auto AddListener##Name = &AddListener<__VA_ARGS__>;       \
    static constexpr auto RemoveListener##Name = &RemoveListener<__VA_ARGS__>; \
    static constexpr void (*Broadcast##Name)(double, __VA_ARGS__) = &Broadcast<__VA_ARGS__>

    TAMREL_MESSAGE_FAMILY(Int, int);
    TAMREL_MESSAGE_FAMILY(TwoInt, int, int);
    TAMREL_MESSAGE_FAMILY(ThreeInt, int, int, int);
    TAMREL_MESSAGE_FAMILY(TwoShort, short, short);
    TAMREL_MESSAGE_FAMILY(ThreeParam, int, short, short);
    TAMREL_MESSAGE_FAMILY(String, std::string);
    TAMREL_MESSAGE_FAMILY(LuaTable, LuaTable);
    TAMREL_MESSAGE_FAMILY(Bool, bool);
#undef TAMREL_MESSAGE_FAMILY

private:
    template <class... Args>
    using Chain = std::vector<Listener<Args...>>;

    struct Entry {
        const std::type_info* signature;  ///< Null while the id has only been given a listener that is not set.
        std::any chain;
    };

    static void OnListenerAdding(double id, const Entry& entry, const std::type_info& signature);
    static bool OnListenerRemoving(double id, const std::type_info* signature);
    static bool OnBroadcasting(double id, const std::type_info& signature);

    static inline std::map<double, Entry> eventDic;
};

}  // namespace tamrel
