#pragma once

#include <string>

#include "base/checked_file.h"
#include "engine/io/http.h"

namespace tamrel {

/// The rules that all downloads of the update share.
class MyDownload {
public:
    /// A connection that brings nothing for this many seconds counts as broken.
    static constexpr double kStallTimeout = 30;

    static void CurlGlobalInit();

    /// The address of a file on the content server: `base`, the name, and the version straight after it.
    static std::string Address(std::string_view base, std::string_view fileName, int64_t version);

    /// A request of the engine for a whole file, however large.
    static HttpRequest FileRequest(std::string url, FileOrder saveTo = {});

    /// Whether a failed download is still worth repeating. Main thread only.
    static bool AppIsRunning();

    /// A name that no other download uses, in a folder that holds nothing else. Any thread may ask.
    static std::string NewTemporaryPath();

    /// Removes what a killed process left under those names.
    static void RemoveTemporaries();
};

}  // namespace tamrel
