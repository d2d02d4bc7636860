#pragma once

#include <atomic>
#include <functional>
#include <unordered_map>

#include "engine/io/curl_easy.h"
#include "engine/io/http.h"

namespace tamrel {

/// What a running transfer shares with whoever asked for it.
struct HttpProgress {
    std::atomic<uint64_t> received = 0;
    std::atomic<uint64_t> expected = 0;  ///< 0 while the length is unknown.
    std::atomic<bool> cancelled = false;
    bool done = false;  ///< The asking thread's own.
};

struct HttpOrder {
    HttpRequest request;
    std::shared_ptr<HttpProgress> progress;
    std::function<void(HttpResponse)> finish;  ///< Called once, on the thread that drives the transfers.
};

/// The transfers of one libcurl multi handle. One thread drives them; only `Wake` is for others.
class HttpTransfers {
public:
    HttpTransfers();
    ~HttpTransfers();

    void Start(HttpOrder order);

    /// Ends the transfers that were cancelled or have run out of time.
    void EndAbandoned();

    /// Moves the bytes that can be moved without waiting, and ends the transfers that are complete.
    void Advance();

    /// Sleeps until there may be something to do.
    void Wait();
    void Wake();

private:
    class Transfer;

    void End(CURL* easy, HttpResponse response);

    CURLM* multi;
    std::unordered_map<CURL*, std::unique_ptr<Transfer>> running;
};

}  // namespace tamrel
