#pragma once

#include <bit>

#include "base/callback.h"
#include "engine/object/object.h"

namespace tamrel {

/// A callback to a method of an `Object` or a `Shared`. It does not keep its target, does nothing once the target has
/// gone, and equals every other callback to the same method of the same target.
template <class T, class Owner, class... Args>
Callback<void(Args...)> Bind(T* target, void (Owner::*method)(Args...)) {
    constexpr bool kIsObject = std::is_base_of_v<Object, T>;

    struct Body : Callback<void(Args...)>::TypedBody {
        auto Lock() const {
            if constexpr (kIsObject)
                return target.Get();
            else
                return target.lock();
        }

        bool Expired() const override { return !Lock(); }

        void Call(Args... args) override {
            if (const auto live = Lock()) ((*live).*method)(std::forward<Args>(args)...);
        }

        std::conditional_t<kIsObject, Ref<T>, std::weak_ptr<T>> target;
        void (Owner::*method)(Args...);
    };

    auto body = std::make_unique<Body>();
    body->method = method;
    body->key.function = std::bit_cast<decltype(CallbackKey::function)>(method);
    if constexpr (kIsObject) {
        body->target = target;
        body->key.target = target->GetHandle().Bits();
    } else {
        body->target = Share(*target);
        body->key.target = reinterpret_cast<uintptr_t>(static_cast<Shared*>(target));
    }
    return Callback<void(Args...)>::Adopt(body.release());
}

}  // namespace tamrel
