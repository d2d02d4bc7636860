#include "base/log.h"

#include <mutex>

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

namespace tamrel {
namespace {

struct Destinations {
    Destinations() { output.set_pattern("%H:%M:%S.%e %L %v"); }

    std::mutex mutex;
    spdlog::logger output{"", std::make_shared<spdlog::sinks::stdout_sink_st>()};
    std::vector<const LogListener::Handler*> listeners;
};

// Never destroyed, so that static destructors may still log.
Destinations& TheDestinations() {
    static Destinations& destinations = *new Destinations;
    return destinations;
}

}  // namespace

void Log(LogLevel level, std::string_view text) {
    constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    Destinations& to = TheDestinations();
    const std::lock_guard lock(to.mutex);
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
