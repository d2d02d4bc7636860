#include "resources/models/range_fetcher.h"

#include "base/log.h"
#include "resources/update/curle_engine.h"

namespace tamrel {
namespace {

constexpr int kTimeOutSeconds = 3000;
constexpr int kWhole = 200, kPartialContent = 206, kNotFound = 404;
constexpr std::chrono::milliseconds kRetryPause{10};

std::unique_ptr<CURLE_Engine> MakeTransfer(const std::string& url) {
    auto transfer = std::make_unique<CURLE_Engine>();
    transfer->Reset();
    transfer->AddURL(url);
    transfer->KeepALIVE();
    transfer->SetTimeOut(kTimeOutSeconds);
    return transfer;
}

}  // namespace

RangeFetcher::RangeFetcher(std::string url, Action onDrained) : url(std::move(url)), onDrained(std::move(onDrained)) {}

RangeFetcher::~RangeFetcher() {
    // All of them before the first is joined, so that they wind down side by side.
    for (Slot& slot : slots) slot.thread.request_stop();
}

void RangeFetcher::Fetch(MyFileInfo range, Receiver receiver) {
    const std::lock_guard lock(mutex);
    downloadQueue.push_back({range, std::move(receiver)});
    const auto free = std::ranges::find(slots, false, &Slot::busy);
    if (free == slots.end()) return;
    // This joins the slot's last thread, which has nothing left to do but end.
    free->thread = std::jthread([this, &slot = *free](const std::stop_token& stop) { Serve(slot, stop); });
    free->busy = true;
}

void RangeFetcher::Serve(Slot& slot, const std::stop_token& stop) {
    while (std::optional<Request> request = Next(slot, stop)) {
        bool settled = false;
        Guarded([&] { settled = Download(slot, *request, stop); });
        if (settled) continue;
        std::this_thread::sleep_for(kRetryPause);
        const std::lock_guard lock(mutex);
        downloadQueue.push_back(std::move(*request));
    }
    onDrained();
}

std::optional<RangeFetcher::Request> RangeFetcher::Next(Slot& slot, const std::stop_token& stop) {
    // Finding the queue empty and freeing the slot are one step, so no request can slip in between.
    const std::lock_guard lock(mutex);
    slot.busy = !downloadQueue.empty() && !stop.stop_requested();
    if (!slot.busy) return std::nullopt;
    Request request = std::move(downloadQueue.front());
    downloadQueue.pop_front();
    return request;
}

bool RangeFetcher::Download(Slot& slot, const Request& request, const std::stop_token& stop) {
    if (!slot.transfer) slot.transfer = MakeTransfer(url);
    CURLE_Engine& transfer = *slot.transfer;
    const auto [position, count] = request.range;
    transfer.AddRange(fmt::format("{}-{}", position, position + count - 1));
    transfer.CreateMemoryStream();
    if (transfer.Perform(true, stop) != 0) return false;
    const Bytes entry = transfer.GetData();
    if (transfer.http_code == kNotFound) return true;
    // A server that ignores ranges sends the whole pack, from which the transfer has taken the entry.
    if ((transfer.http_code != kPartialContent && transfer.http_code != kWhole) || std::ssize(entry) != count)
        return false;
    request.receiver(entry);
    return true;
}

}  // namespace tamrel
