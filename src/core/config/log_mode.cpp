/*
 * Keeps the debug console's switch as one text preference, which `Toggle` removes or writes and
 * `ShowsConsole` compares as a whole.
 */
#include "core/config/log_mode.h"

#include "engine/io/preferences.h"
#include "engine/scene/engine.h"

namespace tamrel {
namespace {

constexpr std::string_view kKey = "DebugConsole";

}  // namespace

bool LogMode::ShowsConsole() {
    return Service<Preferences>().GetString(kKey) == kConsoleTemplate;
}

bool LogMode::Toggle(bool withConsole) {
    Preferences& preferences = Service<Preferences>();
    if (preferences.Has(kKey)) {
        preferences.Remove(kKey);
        return false;
    }
    // Without the console the text is "debug_console_hide": the preference exists, yet
    // `ShowsConsole` tells false.
    preferences.SetString(kKey, fmt::format("{}{}", kConsoleTemplate, withConsole ? "" : "_hide"));
    return true;
}

}  // namespace tamrel
