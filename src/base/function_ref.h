#pragma once

#include <type_traits>
#include <utility>

namespace tamrel {

template <class Signature>
class FunctionRef;

/// A parameter that takes any callable without copying it or allocating. It must not outlive the call.
template <class Result, class... Args>
class FunctionRef<Result(Args...)> {
public:
    template <class Callable>
    requires std::is_invocable_r_v<Result, const Callable&, Args...> FunctionRef(const Callable& callable)
        : target(&callable), call([](const void* target, Args... args) -> Result {
              return (*static_cast<const Callable*>(target))(std::forward<Args>(args)...);
          }) {}

    Result operator()(Args... args) const { return call(target, std::forward<Args>(args)...); }

private:
    const void* target;
    Result (*call)(const void*, Args...);
};

}  // namespace tamrel
