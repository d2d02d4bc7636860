#include "base/log.h"

#include <cctype>
#include <cstdlib>
#include <mutex>
#include <optional>

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include "base/clock.h"

namespace tamrel {
namespace {

constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};

/// How long a line may keep coming again before the output says so.
constexpr double kRepeatReport = 5;

/// The text with each run of digits as one '#': retries tell their own times and counts.
std::string ShapeOf(std::string_view text) {
    std::string shape;
    for (const char c : text)
        if (!std::isdigit(static_cast<unsigned char>(c)) || shape.empty() || shape.back() != '#')
            shape += std::isdigit(static_cast<unsigned char>(c)) ? '#' : c;
    return shape;
}

/// A retry loop can write the same line hundreds of times a second. The output keeps one copy and then says how often
/// it came again, so that the line after it stands out; listeners still hear every entry. Warnings and errors that
/// differ only in their numbers count as the same, as a retry tells its own times; information, where scripts print,
/// has to be the same to the letter.
class Repeats {
public:
    /// False when the entry is the last one again, which is then only counted. The clock is read only for repeats.
    bool Admit(spdlog::logger& output, LogLevel level, std::string_view text) {
        std::string shape = level == LogLevel::Info ? std::string(text) : ShapeOf(text);
        if (level == lastLevel && shape == lastShape) {
            if (count++ == 0) since = Clock::Now();
            otherNumbers = otherNumbers || text != lastText;
            if (Clock::Now() - since >= kRepeatReport) Report(output, true);
            return false;
        }
        Report(output, false);
        lastLevel = level;
        lastText = text;
        lastShape = std::move(shape);
        return true;
    }

    void Report(spdlog::logger& output, bool goesOn) {
        if (count == 0) return;
        output.log(kLevels[static_cast<int>(*lastLevel)], "(the line above came {} more {}{}{})", count,
                   count == 1 ? "time" : "times",
                   goesOn ? fmt::format(" in the last {:.0f} s", Clock::Now() - since) : "",
                   otherNumbers ? ", with other numbers" : "");
        count = 0;
        otherNumbers = false;
    }

private:
    std::optional<LogLevel> lastLevel;
    std::string lastText, lastShape;
    size_t count = 0;
    bool otherNumbers = false;
    double since = 0;
};

struct Destinations;
Destinations& TheDestinations();

struct Destinations {
    Destinations() {
        output.set_pattern("%H:%M:%S.%e %L %v");
        std::atexit([] {
            Destinations& to = TheDestinations();
            const std::lock_guard lock(to.mutex);
            to.repeats.Report(to.output, false);
            to.output.flush();
        });
    }

    std::mutex mutex;
    spdlog::logger output{"", std::make_shared<spdlog::sinks::stdout_sink_st>()};
    Repeats repeats;
    std::vector<const LogListener::Handler*> listeners;
};

// Never destroyed, so that static destructors may still log; what was only counted is told on leaving.
Destinations& TheDestinations() {
    static Destinations& destinations = *new Destinations;
    return destinations;
}

}  // namespace

void Log(LogLevel level, std::string_view text) {
    Destinations& to = TheDestinations();
    const std::lock_guard lock(to.mutex);
    if (to.repeats.Admit(to.output, level, text))
        to.output.log(kLevels[static_cast<int>(level)], spdlog::string_view_t(text));
    for (const auto* listener : to.listeners) (*listener)(level, text);
}

LogListener::LogListener(Handler handler) : handler(std::move(handler)) {
    const std::lock_guard lock(TheDestinations().mutex);
    TheDestinations().listeners.push_back(&this->handler);
}

LogListener::~LogListener() {
    const std::lock_guard lock(TheDestinations().mutex);
    std::erase(TheDestinations().listeners, &handler);
}

}  // namespace tamrel
