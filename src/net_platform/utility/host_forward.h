#pragma once

#include <optional>

#include "net_platform/utility/host_links.h"

namespace tamrel {

template <class Signature>
struct HostForward;

/// One row of a table of operations that only pass the caller's arguments on to a method of a host object. When that
/// object or `first` is missing the result is `guard.fallback` at once; a failure is logged behind `guard.label`, and
/// gives the fallback too.
template <class Result, class... Args>
struct HostForward<Result(Args...)> {
    static constexpr size_t kArity = sizeof...(Args);

    const char* name;  ///< What scripts call it.
    std::array<const char*, kArity> argumentNames;
    HostPart target;
    std::string_view method;
    std::optional<HostPart> first;  ///< A host object that goes before the caller's arguments.
    HostCall<std::conditional_t<std::is_void_v<Result>, std::monostate, Result>> guard;

    Result operator()(Args... args) const {
        if constexpr (std::is_void_v<Result>)
            first ? guard(target, method, *first, args...) : guard(target, method, args...);
        else
            return first ? guard(target, method, *first, args...) : guard(target, method, args...);
    }
};

/// Calls the activity's method after fetching the objects that the app's own calls need. A failure, and a missing
/// activity, reach the caller.
HostValue CallAppMethod(std::string_view method, std::span<const HostValue> arguments);

template <class Signature>
struct ActivityForward;

/// One row of a table of the app's own calls to its activity.
template <class Result, class... Args>
struct ActivityForward<Result(Args...)> {
    static constexpr size_t kArity = sizeof...(Args);

    const char* name;
    std::array<const char*, kArity> argumentNames;
    std::string_view method;

    Result operator()(Args... args) const {
        HostValue result = CallAppMethod(method, std::array<HostValue, kArity>{HostValue(args)...});
        if constexpr (!std::is_void_v<Result>) return HostObject::ResultAs<Result>(method, std::move(result));
    }
};

}  // namespace tamrel
