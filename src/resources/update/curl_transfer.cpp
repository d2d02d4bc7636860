#include "resources/update/curl_transfer.h"

#include "base/clock.h"
#include "base/error.h"
#include "base/interrupt.h"
#include "base/log.h"
#include "engine/io/curl_easy.h"
#include "resources/update/my_download.h"

namespace tamrel {

/// The multi handle lets a transfer be broken off at once, and keeps the connection for the next.
struct CurlTransfer::Handles {
    CurlEasy ch = NewCurlEasy();
    CURLSH* sharePrt = curl_share_init();
    CURLM* multi = curl_multi_init();

    ~Handles() {
        curl_multi_remove_handle(multi, ch.get());
        ch.reset();
        curl_multi_cleanup(multi);
        curl_share_cleanup(sharePrt);
    }
};

CurlTransfer::CurlTransfer() : handles(std::make_unique<Handles>()) {}

CurlTransfer::~CurlTransfer() = default;

void* CurlTransfer::Easy() const {
    if (Released()) throw Error("a transfer was used after its end");
    return handles->ch.get();
}

void CurlTransfer::AddURL(const std::string& url) {
    SetCurlUrl(Easy(), url);
}

void CurlTransfer::AddRange(const std::string& text) {
    curl_easy_setopt(Easy(), CURLOPT_RANGE, text.c_str());
    range = HttpBody::Parse(text);
}

void CurlTransfer::SetConnectTimeOut(int seconds) {
    curl_easy_setopt(Easy(), CURLOPT_CONNECTTIMEOUT, long{seconds});
}

void CurlTransfer::SetTimeOut(int seconds) {
    curl_easy_setopt(Easy(), CURLOPT_TIMEOUT, long{seconds});
}

void CurlTransfer::ShareDns() {
    CURL* const easy = Easy();
    curl_share_setopt(handles->sharePrt, CURLSHOPT_SHARE, CURL_LOCK_DATA_DNS);
    curl_easy_setopt(easy, CURLOPT_SHARE, handles->sharePrt);
}

void CurlTransfer::SetReceiver(WriteCallback* callback, void* userData) {
    curl_easy_setopt(Easy(), CURLOPT_WRITEFUNCTION, callback);
    curl_easy_setopt(Easy(), CURLOPT_WRITEDATA, userData);
}

int CurlTransfer::Run(const std::stop_token& stop) {
    std::optional<int> result;
    while (!result) result = Advance(stop);
    return *result;
}

std::optional<int> CurlTransfer::Advance(const std::stop_token& stop) {
    CURL* const easy = Easy();
    if (!std::exchange(running, true)) {
        received = 0;
        lastArrival = Clock::Now();
        if (curl_multi_add_handle(handles->multi, easy) != CURLM_OK) return End(CURLE_FAILED_INIT);
    }
    if (stop.stop_requested() || Interrupted()) return End(CURLE_ABORTED_BY_CALLBACK);
    if (const auto result = Poll()) return End(*result);
    if (Stalled()) return End(CURLE_OPERATION_TIMEDOUT);
    return std::nullopt;
}

std::optional<int> CurlTransfer::Poll() {
    constexpr int kMilliseconds = 20;
    int count = 0;
    curl_multi_poll(handles->multi, nullptr, 0, kMilliseconds, nullptr);
    if (curl_multi_perform(handles->multi, &count) != CURLM_OK) return CURLE_FAILED_INIT;
    if (const CURLMsg* message = curl_multi_info_read(handles->multi, &count)) return message->data.result;
    return std::nullopt;
}

bool CurlTransfer::Stalled() {
    curl_off_t size = 0;
    curl_easy_getinfo(Easy(), CURLINFO_SIZE_DOWNLOAD_T, &size);
    if (std::exchange(received, size) != size) lastArrival = Clock::Now();
    return Clock::Now() - lastArrival >= MyDownload::kStallTimeout;
}

int CurlTransfer::End(int result) {
    curl_off_t length = -1;
    curl_easy_getinfo(Easy(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    contentLength = length;
    http_code = CurlStatus(Easy());
    curl_multi_remove_handle(handles->multi, Easy());
    running = false;
    if (result == CURLE_WRITE_ERROR && HasAllItNeeds()) result = CURLE_OK;
    if (result != CURLE_OK) Log(LogLevel::Info, curl_easy_strerror(static_cast<CURLcode>(result)));
    return result;
}

void CurlTransfer::Release() {
    handles.reset();
}

}  // namespace tamrel
