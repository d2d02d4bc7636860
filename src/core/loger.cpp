/*
 * Filters log lines by channel and formats them with a colour, a name and the local time. Init
 * fills the shared state once; Say and Custom consult it before they write. Lines written by Say
 * also enter a short list of recent texts, against which CanUploadLog tests for repeats.
 */
#include "core/loger.h"

#include <bitset>
#include <deque>

#include "base/local_time.h"
#include "engine/scene/engine.h"

namespace tamrel {
namespace {

// The order must match Sayer, because NameOf uses the channel's number as the index here.
constexpr std::array kChannelNames{"QD",   "Dev1",  "Dev2",  "Dev3",  "Dev4",  "PX",    "Dev6",  "Dev7",  "Dev8",
                                   "Dev9", "Dev10", "Dev11", "Dev12", "Dev13", "Dev14", "Error", "Engine"};

struct LogerState {
    bool inited = false;
    bool useCustom = false;
    // Sayer is stored in one byte, so 256 bits give every possible value an index in range.
    std::bitset<256> enabled;
    std::deque<std::string> recent;
    Action refleshAction;
};

std::string TimeText() {
    const DateTime now = DateTime::Of(WallTimeNow());
    return fmt::format("{:04}-{:02}-{:02}-{:02}:{:02}:{:02}", now.year, now.month, now.day, now.hour, now.minute,
                       now.second);
}

}  // namespace

void Loger::Init(std::string_view /*filePath*/, bool useCustom, const std::vector<Sayer>& sayer) {
    auto& state = Service<LogerState>();
    if (std::exchange(state.inited, true)) return;
    state.useCustom = useCustom;
    for (const Sayer channel : sayer) state.enabled.set(static_cast<size_t>(channel));
    // Errors need no mention in the list, but before Init even this channel is off.
    state.enabled.set(static_cast<size_t>(Sayer::Error));
}

void Loger::Say(Sayer channel, std::string_view content, std::string_view color) {
    if (!Service<LogerState>().enabled[static_cast<size_t>(channel)]) return;
    const char* name = channel == Sayer::Error ? "错误" : NameOf(channel);
    LogInfo("<color=\"{}\">[{}({})]</color>{}\r\n", color, name, TimeText(), content);
    // Called to record the text; the answer is not needed.
    CanUploadLog(content);
}

void Loger::Custom(std::string_view modelname, std::string_view content, std::string_view color) {
    if (Service<LogerState>().useCustom)
        LogInfo("<color='{}'>[{}({})]</color> {}\r\n", color, modelname, TimeText(), content);
}

bool Loger::CanUploadLog(std::string_view condition) {
    auto& recent = Service<LogerState>().recent;
    // An empty text skips the search, so it counts as new every time.
    if (!condition.empty() && std::ranges::find(recent, condition) != recent.end()) return false;
    // At 50 texts the oldest makes room, after which it would count as new again.
    if (recent.size() >= maxRecordErrorNum) recent.pop_front();
    recent.emplace_back(condition);
    return true;
}

const char* Loger::NameOf(Sayer channel) {
    // Values beyond the last channel are clamped to it: 200 gives "Engine".
    return kChannelNames[static_cast<size_t>(std::min(channel, Sayer::Engine))];
}

Action& Loger::RefleshAction() {
    return Service<LogerState>().refleshAction;
}

}  // namespace tamrel
