#pragma once

#include <algorithm>
#include <optional>
#include <tuple>

#include "net_platform/utility/host_links.h"

namespace tamrel {

/// A row's name while compiling, so that the program can find the row by it.
template <size_t N>
struct RowName {
    constexpr RowName(const char (&text)[N]) { std::copy_n(text, N, chars); }
    constexpr std::string_view View() const { return {chars, N - 1}; }

    char chars[N];
};

template <RowName Name, class Signature>
struct HostForward;

/// One row of a table of operations that only pass the caller's arguments on to a method of a host object: by default
/// the method of the row's own name, whose failure is logged at information level behind the name, a colon and a blank.
/// A row states only where it differs. When the target or `first` is missing the result is `fallback` at once; a
/// failure gives the fallback too.
template <RowName Name, class Result, class... Args>
struct HostForward<Name, Result(Args...)> {
    using Value = std::conditional_t<std::is_void_v<Result>, std::monostate, Result>;
    static constexpr std::string_view name = Name.View();  ///< What scripts call it.
    static constexpr size_t kArity = sizeof...(Args);

    HostPart target;
    std::optional<HostPart> first;  ///< A host object that goes before the caller's arguments.
    std::array<const char*, kArity> argumentNames{};
    std::string_view method = name;
    LogLevel level = LogLevel::Info;
    std::string_view blanks = " ";  ///< Between the colon and the failure in the log.
    Value fallback{};

    std::string Label() const { return fmt::format("{}:{}", name, blanks); }

    Result operator()(Args... args) const {
        const std::string label = Label();
        const HostCall<Value> guard{label, level, fallback};
        if constexpr (std::is_void_v<Result>)
            first ? guard(target, method, *first, args...) : guard(target, method, args...);
        else
            return first ? guard(target, method, *first, args...) : guard(target, method, args...);
    }
};

/// Calls the activity's method after fetching the objects that the app's own calls need. A failure, and a missing
/// activity, reach the caller.
HostValue CallAppMethod(std::string_view method, std::span<const HostValue> arguments);

template <RowName Name, class Signature>
struct ActivityForward;

/// One row of a table of the app's own calls to its activity, by default to the method of the row's own name.
template <RowName Name, class Result, class... Args>
struct ActivityForward<Name, Result(Args...)> {
    static constexpr std::string_view name = Name.View();
    static constexpr size_t kArity = sizeof...(Args);

    std::array<const char*, kArity> argumentNames{};
    std::string_view method = name;

    Result operator()(Args... args) const {
        HostValue result = CallAppMethod(method, std::array<HostValue, kArity>{HostValue(args)...});
        if constexpr (!std::is_void_v<Result>) return HostObject::ResultAs<Result>(method, std::move(result));
    }
};

/// The first row of `Rows` that scripts call `Name`; a name that no row has does not compile.
template <RowName Name, class Rows>
consteval size_t RowIndex() {
    return []<size_t... I>(std::index_sequence<I...>) {
        constexpr std::array<std::string_view, sizeof...(I)> names{std::tuple_element_t<I, Rows>::name...};
        const size_t index = std::ranges::find(names, Name.View()) - names.begin();
        if (index == names.size()) throw "no row of that name";
        return index;
    }
    (std::make_index_sequence<std::tuple_size_v<Rows>>());
}

}  // namespace tamrel
