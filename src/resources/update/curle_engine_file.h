#pragma once

#include "base/checked_file.h"
#include "resources/update/curl_transfer.h"

namespace tamrel {

/// One transfer into a file. The file changes only when the server answers with success and the body is what was
/// ordered. A body that is not, or that cannot be stored, is logged and gives libcurl's write error.
class CURLE_EngineFile : public CurlTransfer {
public:
    CURLE_EngineFile(std::string url, FileOrder order);

    int Perform(const std::stop_token& stop = {});

    /// `Perform` a few milliseconds at a time. Gives the result once there is one.
    std::optional<int> PerformSome();

    uint64_t Received() const { return stored; }

private:
    static size_t WriteFunction(char* data, size_t size, size_t count, void* self);
    int Conclude(int result);

    const std::string url;
    std::optional<CheckedFile> file;
    uint64_t stored = 0;
};

}  // namespace tamrel
