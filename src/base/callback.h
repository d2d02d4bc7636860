#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <utility>

#include "base/error.h"

namespace tamrel {

/// What a callback calls. Two callbacks with the same key are equal, however and whenever they were made.
struct CallbackKey {
    uint64_t target = 0;
    std::array<uintptr_t, 2> function{};

    bool operator==(const CallbackKey&) const = default;
};

/// The part of a callback that does not depend on its signature.
class CallbackBase {
public:
    struct Body {
        virtual ~Body() = default;

        /// Whether what it would call has gone, so that calling it does nothing.
        virtual bool Expired() const { return false; }

        CallbackKey key{reinterpret_cast<uintptr_t>(this)};
    };

    explicit operator bool() const { return body != nullptr; }
    bool Expired() const { return !body || body->Expired(); }
    const Body* Target() const { return body.get(); }

    bool operator==(const CallbackBase& other) const {
        return body && other.body ? body->key == other.body->key : body == other.body;
    }

protected:
    std::shared_ptr<Body> body;
};

template <class Signature>
class Callback;

/// A function value that can be compared, and so be taken off a list again. Scripts' functions arrive as these.
/// One made from a lambda equals only its own copies; `Bind` makes one that equals any other of the same object and
/// method.
template <class Result, class... Args>
class Callback<Result(Args...)> : public CallbackBase {
public:
    struct TypedBody : Body {
        virtual Result Call(Args... args) = 0;
    };

    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class Function, class = std::enable_if_t<!std::is_base_of_v<CallbackBase, Function> &&
                                                       std::is_invocable_r_v<Result, Function&, Args...>>>
    Callback(Function function) {
        struct Holder : TypedBody {
            explicit Holder(Function function) : function(std::move(function)) {}
            Result Call(Args... args) override { return static_cast<Result>(function(std::forward<Args>(args)...)); }
            Function function;
        };
        body = std::shared_ptr<Body>(static_cast<Body*>(new Holder(std::move(function))));
    }

    static Callback Adopt(TypedBody* owned) {
        Callback callback;
        callback.body = std::shared_ptr<Body>(static_cast<Body*>(owned));
        return callback;
    }

    Result operator()(Args... args) const {
        if (!body) throw Error("a callback that is not set was called");
        // The call may overwrite this very callback.
        const std::shared_ptr<Body> running = body;
        return static_cast<TypedBody&>(*running).Call(std::forward<Args>(args)...);
    }
};

using Action = Callback<void()>;

}  // namespace tamrel
