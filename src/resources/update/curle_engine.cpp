#include "resources/update/curle_engine.h"

#include <mutex>
#include <unordered_map>
#include <utility>

#include <curl/curl.h>

#include "base/log.h"

namespace tamrel {
namespace {

std::mutex allMutex;
std::unordered_map<CURL*, CURLE_Engine*> allCurLE;

CURLE_Engine* FindTransfer(CURL* easy) {
    const std::lock_guard lock(allMutex);
    const auto found = allCurLE.find(easy);
    return found == allCurLE.end() ? nullptr : found->second;
}

}  // namespace

CURLE_Engine::CURLE_Engine() {
    const std::lock_guard lock(allMutex);
    allCurLE[Easy()] = this;
}

CURLE_Engine::~CURLE_Engine() {
    Leave();
}

size_t CURLE_Engine::LiveCount() {
    const std::lock_guard lock(allMutex);
    return allCurLE.size();
}

void CURLE_Engine::Reset() {
    ShareDns();
    ms.Clear();
    SetReceiver(&WriteFunction, Easy());
    curl_easy_setopt(Easy(), CURLOPT_DNS_CACHE_TIMEOUT, 300L);
}

void CURLE_Engine::KeepALIVE() {
    curl_easy_setopt(Easy(), CURLOPT_TCP_KEEPALIVE, 1L);
    curl_easy_setopt(Easy(), CURLOPT_TCP_KEEPIDLE, 300L);
    curl_easy_setopt(Easy(), CURLOPT_TCP_KEEPINTVL, 20L);
}

int CURLE_Engine::Perform(bool keep, const std::stop_token& stop) {
    const int result = Run(stop);
    if (!keep) Leave();
    return result;
}

void CURLE_Engine::CreateMemoryStream() {
    ms = Range() ? HttpBody(*Range()) : HttpBody();
}

Bytes CURLE_Engine::GetData() {
    return ms.Release();
}

size_t CURLE_Engine::WriteFunction(char* data, size_t size, size_t count, void* easy) {
    CURLE_Engine* const transfer = FindTransfer(easy);
    if (!transfer) return size * count;
    bool more = false;
    const bool stored = Guarded([&] { more = transfer->ms.Take(easy, {data, size * count}); });
    // Taking less than was given ends the transfer.
    return stored && more ? size * count : CURL_WRITEFUNC_ERROR;
}

void CURLE_Engine::Leave() {
    if (Released()) return;
    {
        const std::lock_guard lock(allMutex);
        allCurLE.erase(Easy());
    }
    Release();
}

}  // namespace tamrel
