/*
 * Passes requests from the mailbox's thread to a worker thread and brings the answers back. `Get`
 * stores the completion in a map, queues an order under the mutex and wakes the worker, whose loop
 * drives the transfers. A finished transfer posts its response to the mailbox, where the
 * completion is taken from the map and run.
 */
#include "engine/io/http_client.h"

#include <algorithm>

#include "engine/io/http_transfers.h"

namespace tamrel {

bool HttpDownload::IsDone() const {
    return !progress || progress->done || progress->cancelled;
}

uint64_t HttpDownload::Received() const {
    return progress ? progress->received.load() : 0;
}

float HttpDownload::Fraction() const {
    if (!progress) return 0;
    const uint64_t expected = progress->expected;
    if (expected == 0) return progress->done ? 1 : 0;
    // 512 of 2048 bytes give 0.25; the cap holds the result at 1 if more arrives than was
    // announced.
    return static_cast<float>(std::min(1.0, static_cast<double>(Received()) / static_cast<double>(expected)));
}

void HttpDownload::Cancel() {
    if (progress) progress->cancelled = true;
}

HttpClient::HttpClient(Mailbox& mainThread)
    : mainThread(mainThread),
      transfers(std::make_unique<HttpTransfers>()),
      thread([this](const std::stop_token& stop) { Run(stop); }) {}

HttpClient::~HttpClient() {
    // After this the members go in reverse order, so the thread is stopped and joined while the
    // transfers and orders it uses still exist.
    for (const auto& [progress, completion] : *completions) progress->cancelled = true;
}

HttpDownload HttpClient::Get(HttpRequest request, Completion completion) {
    const auto progress = std::make_shared<HttpProgress>();
    completions->emplace(progress, std::move(completion));

    // A response delivered after the client's end finds the map gone and does nothing. A cancelled
    // request's completion is still taken out, so that it is destroyed on this thread.
    const auto complete = [progress, waiting = std::weak_ptr(completions)](HttpResponse& response) {
        if (waiting.expired()) return;
        const Completion completion = std::move(waiting.lock()->extract(progress).mapped());
        if (progress->cancelled) return;
        progress->done = true;
        if (completion) completion(response);
    };
    const auto finish = [this, complete](HttpResponse response) {
        mainThread.Post([complete, response = std::move(response)]() mutable { complete(response); });
    };
    {
        const std::lock_guard lock(mutex);
        orders.push_back({std::move(request), progress, finish});
    }
    transfers->Wake();
    return HttpDownload(progress);
}

std::vector<HttpOrder> HttpClient::TakeOrders() {
    const std::lock_guard lock(mutex);
    return std::exchange(orders, {});
}

void HttpClient::Run(const std::stop_token& stop) {
    // Without this, a stop could go unnoticed for as long as an idle `Wait` sleeps.
    const std::stop_callback wake(stop, [this] { transfers->Wake(); });
    while (!stop.stop_requested()) {
        // In this order, a cancelled download lets go of its file before a new one for the same file starts.
        std::vector<HttpOrder> fresh = TakeOrders();
        transfers->EndAbandoned();
        for (HttpOrder& order : fresh) transfers->Start(std::move(order));
        transfers->Advance();
        transfers->Wait();
    }
}

}  // namespace tamrel
