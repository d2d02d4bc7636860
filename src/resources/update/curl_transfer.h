#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <stop_token>

#include "base/bytes.h"
#include "engine/io/http_body.h"

namespace tamrel {

/// What the two kinds of transfer share: libcurl's handles, their options, and running them on the calling thread.
/// A result is libcurl's code, where 0 means that an answer arrived whole, whatever its status. One thread at a time.
class CurlTransfer {
public:
    CurlTransfer(const CurlTransfer&) = delete;
    CurlTransfer& operator=(const CurlTransfer&) = delete;
    virtual ~CurlTransfer();

    int64_t http_code = 0;       ///< The status of the last answer.
    int64_t contentLength = -1;  ///< The length that it announced; -1 when none.

    void AddURL(const std::string& url);

    /// The first and the last byte, such as "0-1023".
    void AddRange(const std::string& range);
    void SetConnectTimeOut(int seconds);

    /// For the whole transfer.
    void SetTimeOut(int seconds);

protected:
    using WriteCallback = size_t(char* data, size_t size, size_t count, void* userData);

    CurlTransfer();

    /// The easy handle. Asking for it after `Release` is an error.
    void* Easy() const;
    void ShareDns();
    void SetReceiver(WriteCallback* callback, void* userData);

    /// Runs a transfer to its end. A stop request, the end of the process and a long silence break it off.
    int Run(const std::stop_token& stop);

    /// Starts a transfer if none is running, and moves it on for a few milliseconds. Gives the result once it has one.
    std::optional<int> Advance(const std::stop_token& stop);

    void Release();
    bool Released() const { return !handles; }

    /// The range of the coming requests, when `AddRange` named one in the usual form.
    const std::optional<HttpBody::Range>& Range() const { return range; }

    /// Whether a transfer that the receiver broke off had brought all that was needed, and so succeeded.
    virtual bool HasAllItNeeds() const { return false; }

private:
    struct Handles;

    std::optional<int> Poll();
    bool Stalled();
    int End(int result);

    std::unique_ptr<Handles> handles;
    std::optional<HttpBody::Range> range;
    bool running = false;
    int64_t received = 0;
    double lastArrival = 0;
};

}  // namespace tamrel
