#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "base/bytes.h"
#include "base/checked_file.h"
#include "base/function_ref.h"

namespace tamrel {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

/// A GET. Its time-outs are in seconds of `Clock`, and 0 means none.
struct HttpRequest {
    std::string url;
    HttpHeaders headers;
    double timeout = 0;       ///< For the whole transfer.
    double stallTimeout = 0;  ///< For the wait until the next bytes.
    FileOrder saveTo;         ///< With a path, the body goes into that file, which changes only on success.
    size_t bodyLimit = 0;     ///< The most that a body in memory may hold; 0 stands for `Limits::responseBytes`.
};

struct HttpResponse {
    int status = 0;     ///< 0 when no whole answer arrived.
    std::string error;  ///< Empty only for a whole answer with a status below 300.
    HttpHeaders headers;
    Bytes body;            ///< Whatever the status; empty when the request named a file.
    uint64_t size = 0;     ///< Of the body, in memory or in the file.
    bool tooLong = false;  ///< It was longer than the request allows, and was broken off.

    bool Succeeded() const { return error.empty(); }

    /// The header's value, whatever the case of its name; empty when there is none.
    std::string_view Header(std::string_view name) const;
};

/// Runs the request on the calling thread. It asks `shouldStop` every few milliseconds and gives up when told to.
HttpResponse FetchNow(const HttpRequest& request, FunctionRef<bool()> shouldStop);

/// Whether the text is a well-formed http or https address.
bool IsHttpUrl(const std::string& text);

/// Reads a file of the app's package, given by its path or a "file://" address. Gives nothing when it cannot.
std::optional<Bytes> ReadPackagedFile(std::string_view location);

}  // namespace tamrel
