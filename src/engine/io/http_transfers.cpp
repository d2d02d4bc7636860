/*
 * Drives HTTP transfers on one libcurl multi handle. `Start` wraps an order in a `Transfer` and
 * adds its easy handle; `Advance` lets libcurl move bytes, which arrive through `OnBytes` and go
 * to memory or to a file. A transfer that completes, fails or is abandoned leaves through `End`,
 * which detaches the handle and hands the response to the order. The progress in the order is
 * updated along the way for the asking thread to read.
 */
#include "engine/io/http_transfers.h"

#include "base/clock.h"
#include "base/error.h"
#include "engine/io/http_body.h"

namespace tamrel {
namespace {

HttpResponse Failure(std::string_view url, std::string_view reason) {
    // Queries may carry credentials, and these texts get logged.
    return {.error = fmt::format("{}: {}", url.substr(0, url.find('?')), reason)};
}

}  // namespace

class HttpTransfers::Transfer {
public:
    explicit Transfer(HttpOrder order) : order(std::move(order)) {}

    // May throw at any step; `Start` turns that into a failed response. libcurl keeps the pointers
    // to this object and to its error buffer, so a transfer must stay at one address from here on.
    void Prepare() {
        easy = NewCurlEasy();
        SetCurlUrl(easy.get(), order.request.url);
        for (const auto& [name, value] : order.request.headers) AddHeader(fmt::format("{}: {}", name, value));
        curl_easy_setopt(easy.get(), CURLOPT_HTTPHEADER, headers.get());
        curl_easy_setopt(easy.get(), CURLOPT_ERRORBUFFER, curlError);
        curl_easy_setopt(easy.get(), CURLOPT_WRITEFUNCTION, &Transfer::OnBytes);
        curl_easy_setopt(easy.get(), CURLOPT_WRITEDATA, this);
        if (order.request.saveTo.path.empty()) return;
        file.emplace(order.request.saveTo);
        curl_easy_setopt(easy.get(), CURLOPT_BUFFERSIZE, 256L << 10);
    }

    /// Why the transfer should not go on, if there is a reason.
    const char* Abandoned(double now) const {
        // A limit of 0 or less means no limit. With a stall timeout of 30, bytes last seen at 100
        // end the transfer at 130.
        const auto past = [&](double since, double limit) { return limit > 0 && now - since >= limit; };
        if (order.progress->cancelled) return "cancelled";
        if (past(started, order.request.timeout) || past(lastBytes, order.request.stallTimeout)) return "timed out";
        return nullptr;
    }

    HttpResponse Outcome(CURLcode code) {
        // This comes first because libcurl knows only that the write callback refused the bytes,
        // while `storeError` holds the reason.
        if (!storeError.empty()) {
            HttpResponse failed = Failed(storeError);
            failed.tooLong = tooLong;
            return failed;
        }
        if (code != CURLE_OK) return Failed(*curlError ? curlError : curl_easy_strerror(code));
        // Committing the file can throw, and that too has to become a failed response.
        try {
            return Answer();
        } catch (const std::exception& failure) {
            return Failed(failure.what());
        }
    }

    HttpResponse Failed(std::string_view reason) const { return Failure(order.request.url, reason); }
    CURL* Easy() const { return easy.get(); }

    void Finish(HttpResponse response) {
        // The file is let go before the order hears of the end, so a new request for the same path
        // does not meet it.
        file.reset();
        order.finish(std::move(response));
    }

private:
    void AddHeader(const std::string& line) {
        // A line break would end this header early and turn the rest of the value into lines of
        // its own.
        if (line.find_first_of("\r\n") != std::string::npos) throw Error("a header holds a line break");
        headers.reset(curl_slist_append(headers.release(), line.c_str()));
    }

    // No exception may pass through libcurl's C code, so each one is kept as text and the error
    // result makes libcurl end the transfer. libcurl always passes 1 as the element size, so
    // `count` is the number of bytes.
    static size_t OnBytes(char* data, size_t, size_t count, void* self) {
        Transfer& transfer = *static_cast<Transfer*>(self);
        try {
            transfer.Store({data, count});
            return count;
        } catch (const BodyTooLong& failure) {
            transfer.tooLong = true;
            transfer.storeError = failure.what();
            return CURL_WRITEFUNC_ERROR;
        } catch (const std::exception& failure) {
            transfer.storeError = failure.what();
            return CURL_WRITEFUNC_ERROR;
        }
    }

    void Store(ByteView bytes) {
        curl_off_t length = 0;
        curl_easy_getinfo(easy.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
        // With a file, the bytes of an answer with status 300 or above are counted but not
        // written, so an error page never ends up in it.
        if (!file)
            body.Take(easy.get(), bytes);
        else if (CurlStatus(easy.get()) < 300)
            file->Append(bytes);
        // libcurl gives -1 for an unknown length, which becomes the 0 that `expected` uses for it.
        order.progress->expected = std::max<curl_off_t>(length, 0);
        order.progress->received += bytes.size();
        lastBytes = Clock::Now();
    }

    // A status of 300 or above makes a failed response, which still carries its status, headers
    // and size. For a 404 the error ends in "HTTP status 404", and the file is not committed.
    HttpResponse Answer() {
        const int status = CurlStatus(easy.get());
        HttpResponse response = status < 300 ? HttpResponse() : Failed(fmt::format("HTTP status {}", status));
        if (file && response.Succeeded()) file->Commit();
        response.status = status;
        response.body = body.Release();
        response.size = order.progress->received;
        // The -1 selects the last request, so headers of earlier redirects are left out.
        for (curl_header* header = nullptr; (header = curl_easy_nextheader(easy.get(), CURLH_HEADER, -1, header));)
            response.headers.emplace_back(header->name, header->value);
        return response;
    }

    HttpOrder order;
    double started = Clock::Now();
    // Starts at the creation time, so the stall timeout also covers the wait for the first bytes.
    double lastBytes = started;
    HttpBody body{order.request.bodyLimit};
    std::optional<CheckedFile> file;
    std::string storeError;
    bool tooLong = false;
    char curlError[CURL_ERROR_SIZE] = "";
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers{nullptr, curl_slist_free_all};
    // Declared after the header list and the error buffer, so that it is cleaned up before the
    // memory it points to.
    CurlEasy easy{nullptr, curl_easy_cleanup};
};

HttpTransfers::HttpTransfers() {
    InitCurl();
    multi = curl_multi_init();
    if (!multi) throw Error("cannot make a libcurl multi handle");
    // By default idle connections are closed as the number of transfers falls, just before the next ones need them.
    curl_multi_setopt(multi, CURLMOPT_MAXCONNECTS, 64L);
}

// libcurl wants each easy handle detached before it is cleaned up, and the multi handle cleaned up
// last. The transfers dropped here do not call `finish`.
HttpTransfers::~HttpTransfers() {
    for (const auto& [easy, transfer] : running) curl_multi_remove_handle(multi, easy);
    running.clear();
    curl_multi_cleanup(multi);
}

void HttpTransfers::Start(HttpOrder order) {
    auto transfer = std::make_unique<Transfer>(std::move(order));
    try {
        // An order cancelled while it was queued ends here, before it opens a file or a
        // connection.
        if (const char* reason = transfer->Abandoned(Clock::Now())) throw Error("{}", reason);
        transfer->Prepare();
        if (const CURLMcode code = curl_multi_add_handle(multi, transfer->Easy()))
            throw Error("{}", curl_multi_strerror(code));
    } catch (const std::exception& failure) {
        return transfer->Finish(transfer->Failed(failure.what()));
    }
    CURL* const easy = transfer->Easy();
    running.emplace(easy, std::move(transfer));
}

void HttpTransfers::EndAbandoned() {
    const double now = Clock::Now();
    for (auto next = running.begin(); next != running.end();) {
        // The iterator moves on before `End` removes the element, which invalidates only iterators
        // to that element.
        const auto& [easy, transfer] = *next++;
        if (const char* reason = transfer->Abandoned(now)) End(easy, transfer->Failed(reason));
    }
}

void HttpTransfers::Advance() {
    int count = 0;
    curl_multi_perform(multi, &count);
    // The handle and the result are read from the message before `End` runs, because removing the
    // handle makes the message invalid.
    while (const CURLMsg* message = curl_multi_info_read(multi, &count))
        End(message->easy_handle, running.at(message->easy_handle)->Outcome(message->data.result));
}

void HttpTransfers::End(CURL* easy, HttpResponse response) {
    curl_multi_remove_handle(multi, easy);
    // The extracted node keeps the transfer alive until `Finish` returns; then the transfer and
    // its easy handle are destroyed.
    running.extract(easy).mapped()->Finish(std::move(response));
}

void HttpTransfers::Wait() {
    // Neither a cancellation nor a step of the clock wakes the poll, so running transfers are looked at often.
    constexpr int kBusyMilliseconds = 20, kIdleMilliseconds = 60'000;
    curl_multi_poll(multi, nullptr, 0, running.empty() ? kIdleMilliseconds : kBusyMilliseconds, nullptr);
}

// A wakeup sent while nobody is polling makes the next poll return at once, so an order queued
// just before `Wait` is not left lying.
void HttpTransfers::Wake() {
    curl_multi_wakeup(multi);
}

}  // namespace tamrel
