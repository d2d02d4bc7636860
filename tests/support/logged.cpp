/*
 * Gathers logged text in one process-wide record that a listener fills and the functions below
 * query. Text of a level other than Info goes into two lists, and claiming removes it from the
 * unclaimed list only, so it can still be looked up. The record's mutex guards both lists against
 * a listener call on another thread.
 */
#include "support/logged.h"

#include <mutex>
#include <utility>

#include "base/log.h"

namespace tamrel {
namespace {

struct Record {
    std::mutex mutex;
    std::vector<std::string> entries, unclaimed;
    // Declared after the mutex and the lists, so it is built after them and destroyed before them.
    LogListener listener{[this](LogLevel level, std::string_view text) {
        const std::lock_guard lock(mutex);
        entries.emplace_back(text);
        if (level != LogLevel::Info) unclaimed.emplace_back(text);
    }};
};

// Made on first use; what is logged before that is not recorded.
Record& TheRecord() {
    static Record record;
    return record;
}

}  // namespace

int ClaimLogged(std::string_view part) {
    const std::lock_guard lock(TheRecord().mutex);
    return static_cast<int>(
        std::erase_if(TheRecord().unclaimed, [&](const std::string& entry) { return entry.find(part) != entry.npos; }));
}

std::vector<std::string> LogEntriesWith(std::string_view part) {
    const std::lock_guard lock(TheRecord().mutex);
    std::vector<std::string> entries = TheRecord().entries;
    std::erase_if(entries, [&](const std::string& entry) { return entry.find(part) == entry.npos; });
    return entries;
}

std::vector<std::string> ResetLogRecord() {
    const std::lock_guard lock(TheRecord().mutex);
    TheRecord().entries.clear();
    return std::exchange(TheRecord().unclaimed, {});
}

}  // namespace tamrel
