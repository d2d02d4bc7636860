#pragma once

#include <string_view>

namespace tamrel {

/// The preference that says whether start-up opens the debug console.
class LogMode {
public:
    static constexpr std::string_view kConsoleTemplate = "debug_console";

    static bool ShowsConsole();

    /// Deletes the preference when it exists, and otherwise sets it. Tells whether it exists now.
    static bool Toggle(bool withConsole);
};

}  // namespace tamrel
