/*
 * Lets C++ functions be called by name with `HostValue` arguments. `Add` reads a function's
 * signature at compile time and wraps it in an `Overload` with one uniform call type. `Invoke`
 * picks an overload by argument count, and its wrapper then unpacks each argument and packs the
 * result.
 */
#pragma once

#include <functional>

#include "base/text.h"
#include "engine/host/host_object.h"

namespace tamrel {

/// A host object made of C++ functions. Their parameters and results are `HostValue`'s alternatives, and functions
/// with the same name are told apart by the number of their parameters.
class MethodTable : public HostObject {
public:
    /// `name` is what messages call the object.
    explicit MethodTable(std::string name) : name(std::move(name)) {}

    template <class Function>
    MethodTable& Add(std::string method, Function function) {
        // Taking the address of `operator()` needs a function object with exactly one, not a
        // template; a plain function pointer does not fit.
        methods[std::move(method)].push_back(Adapt(std::move(function), &Function::operator()));
        return *this;
    }

    HostValue Invoke(std::string_view method, std::span<const HostValue> arguments) override;

private:
    struct Overload {
        size_t parameterCount;
        std::function<HostValue(std::span<const HostValue>)> call;
    };

    template <class T>
    static const T& Argument(std::span<const HostValue> arguments, size_t index) {
        // The kind must match exactly: an `int` is not accepted for a `bool`. Messages count
        // arguments from 1.
        if (const T* value = std::get_if<T>(&arguments[index])) return *value;
        throw Error("argument {} is of the wrong kind", index + 1);
    }

    template <class Function, class Result, class... Args>
    static Overload Adapt(Function function, Result (Function::*)(Args...) const) {
        return {sizeof...(Args), [function](std::span<const HostValue> arguments) {
                    // Decay strips references and const, so a `const std::string&` parameter looks
                    // up `std::string`.
                    return CallWith<Result, std::decay_t<Args>...>(function, arguments,
                                                                   std::index_sequence_for<Args...>());
                }};
    }

    // Indexes without checking the length, relying on `Invoke` having matched the count.
    template <class Result, class... Args, size_t... Index>
    static HostValue CallWith(const auto& function, [[maybe_unused]] std::span<const HostValue> arguments,
                              std::index_sequence<Index...>) {
        if constexpr (std::is_void_v<Result>) {
            function(Argument<Args>(arguments, Index)...);
            // A void function gives the first alternative, "nothing".
            return {};
        } else {
            return function(Argument<Args>(arguments, Index)...);
        }
    }

    std::string name;
    TextMap<std::vector<Overload>> methods;
};

}  // namespace tamrel
