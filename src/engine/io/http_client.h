#pragma once

#include <functional>
#include <memory>
#include <thread>
#include <unordered_map>

#include "base/mailbox.h"
#include "engine/io/http.h"

namespace tamrel {

class HttpTransfers;
struct HttpOrder;
struct HttpProgress;

/// A view of a request that was started. Dropping it leaves the request running; an empty one counts as done.
class HttpDownload {
public:
    HttpDownload() = default;
    explicit HttpDownload(std::shared_ptr<HttpProgress> progress) : progress(std::move(progress)) {}

    /// True from the moment its completion runs, or it is cancelled.
    bool IsDone() const;
    uint64_t Received() const;

    /// From 0 to 1. Stays 0 until the end when the server announces no length.
    float Fraction() const;

    /// Ends the transfer. Its completion will not run.
    void Cancel();

private:
    std::shared_ptr<HttpProgress> progress;
};

/// Runs any number of requests on one thread of its own. It belongs to the mailbox's thread: completions are run and
/// destroyed only there, so they may hold script values. Destroying the client cancels what is still running.
class HttpClient {
public:
    using Completion = std::function<void(HttpResponse&)>;

    explicit HttpClient(Mailbox& mainThread);
    ~HttpClient();

    /// Every outcome, also a malformed address, reaches the completion in a later delivery of the mailbox.
    HttpDownload Get(HttpRequest request, Completion completion);

private:
    using Completions = std::unordered_map<std::shared_ptr<HttpProgress>, Completion>;

    void Run(const std::stop_token& stop);
    std::vector<HttpOrder> TakeOrders();

    Mailbox& mainThread;
    std::shared_ptr<Completions> completions = std::make_shared<Completions>();
    std::unique_ptr<HttpTransfers> transfers;
    std::mutex mutex;
    std::vector<HttpOrder> orders;
    std::jthread thread;
};

}  // namespace tamrel
