#pragma once

#include <array>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "base/error.h"
#include "engine/object/reflected.h"

namespace tamrel {

class HostObject;
using HostRef = std::shared_ptr<HostObject>;

/// What crosses to the host and back. The first alternative is "nothing".
using HostValue = std::variant<std::monostate, bool, int, std::string, std::vector<std::string>, HostRef>;

/// An object whose methods are called by name: one of the host's, a class with its static methods, or one of ours that
/// the host calls back.
class HostObject : public Shared {
public:
    /// A method that is missing, or does not take these arguments, is an error.
    virtual HostValue Invoke(std::string_view method, std::span<const HostValue> arguments) = 0;

    template <class Result = void, class... Args>
    Result Call(std::string_view method, const Args&... args) {
        HostValue result = Invoke(method, std::array<HostValue, sizeof...(Args)>{HostValue(args)...});
        if constexpr (!std::is_void_v<Result>) return ResultAs<Result>(method, std::move(result));
    }

    /// Nothing reads as an empty text or an absent object; any other mismatch is an error.
    template <class Result>
    static Result ResultAs(std::string_view method, HostValue result) {
        if (auto* value = std::get_if<Result>(&result)) return std::move(*value);
        if (!std::is_arithmetic_v<Result> && std::holds_alternative<std::monostate>(result)) return {};
        throw Error("the host's method \"{}\" gave another kind of result than expected", method);
    }
};

}  // namespace tamrel
