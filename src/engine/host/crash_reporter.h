#pragma once

#include <string>

#include "base/log.h"

namespace tamrel {

/// While it lives, a crash leaves "crashes/crash-<time>-<process id>.txt" in the data folder, with the last log lines
/// and a stack trace; the process then dies as it would have. Nothing is sent anywhere. There is one at a time.
class CrashReporter {
public:
    CrashReporter(const std::string& dataFolder, std::string_view appId);
    CrashReporter(const CrashReporter&) = delete;
    CrashReporter& operator=(const CrashReporter&) = delete;
    ~CrashReporter();

    /// Names the player in later reports.
    static void SetUserId(std::string_view id);

private:
    LogListener listener;
};

}  // namespace tamrel
