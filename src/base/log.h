#pragma once

#include <exception>
#include <functional>
#include <string>
#include <vector>

#include <fmt/core.h>

namespace tamrel {

enum class LogLevel { Info, Warning, Error };

/// Writes one entry to standard output and hands it to every listener. Any thread may log.
void Log(LogLevel level, std::string_view text);

template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
    Log(LogLevel::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
    Log(LogLevel::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
    Log(LogLevel::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

/// Runs `work` as an operation of its own: a failure is logged and ends there. Tells whether it succeeded.
template <class Work>
bool Guarded(Work&& work) {
    try {
        work();
        return true;
    } catch (const std::exception& failure) {
        Log(LogLevel::Error, failure.what());
        return false;
    }
}

/// Hears every entry for as long as it lives: on the logging thread, one entry at a time. It must not log itself.
class LogListener {
public:
    using Handler = std::function<void(LogLevel, std::string_view)>;

    explicit LogListener(Handler handler);
    LogListener(const LogListener&) = delete;
    LogListener& operator=(const LogListener&) = delete;
    ~LogListener();

private:
    Handler handler;
};

}  // namespace tamrel
