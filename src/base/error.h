#pragma once

#include <stdexcept>

#include <fmt/core.h>

namespace tamrel {

/// A failure whose message says what went wrong, where, and what was expected.
class Error : public std::runtime_error {
public:
    template <class... Args>
    explicit Error(fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(fmt::vformat(format, fmt::make_format_args(args...))) {}
};

/// Runs `work`, and puts `place` in front of the message of any failure.
template <class Work>
decltype(auto) Within(std::string_view place, Work&& work) {
    try {
        return work();
    } catch (const std::exception& failure) {
        throw Error("{}: {}", place, failure.what());
    }
}

}  // namespace tamrel
