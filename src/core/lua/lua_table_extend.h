#pragma once

#include "engine/script/lua_value.h"

namespace tamrel {

/// How the framework calls into the scripts.
class LuaTableExtend {
public:
    /// Calls `self:name(args...)`. Every hook is optional: an absent table or a missing function is no failure, and
    /// costs no allocation. An error in the script reaches the caller as a `ScriptError`.
    template <class... Args>
    static void CallSelf(const LuaTable& self, std::string_view name, const Args&... args) {
        self.CallMethod(name, args...);
    }

    /// A default value when the dictionary is absent or lacks the key.
    template <class Map, class Key>
    static typename Map::mapped_type Find(const Map* dictionary, const Key& key) {
        if (!dictionary) return {};
        const auto found = dictionary->find(key);
        return found == dictionary->end() ? typename Map::mapped_type{} : found->second;
    }
};

/// The fields in which a bridged table finds its scene object and its transform.
struct MyConstDataName {
    static constexpr std::string_view SCENEOBJECT = "sceneObject";
    static constexpr std::string_view TRANSFORM = "transform";
};

}  // namespace tamrel
