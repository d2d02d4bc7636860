/*
 * Runs a single HTTP request to its end on the calling thread, and holds small helpers for
 * headers, addresses and packaged files.
 */
#include "engine/io/http.h"

#include "base/file.h"
#include "base/text.h"
#include "engine/io/http_transfers.h"

namespace tamrel {

std::string_view HttpResponse::Header(std::string_view name) const {
    // The first match wins when a header occurs more than once. The view points into this response
    // and must not outlive it.
    for (const auto& [key, value] : headers)
        if (EqualsIgnoringCase(key, name)) return value;
    return {};
}

HttpResponse FetchNow(const HttpRequest& request, FunctionRef<bool()> shouldStop) {
    // Declared before transfers, so it is still there for the callback until transfers is
    // destroyed.
    std::optional<HttpResponse> result;
    HttpTransfers transfers;
    const auto progress = std::make_shared<HttpProgress>();
    transfers.Start({request, progress, [&](HttpResponse response) { result = std::move(response); }});
    while (!result) {
        // Cancelling does not leave the loop by itself: it runs on until the callback has
        // delivered a response.
        progress->cancelled = shouldStop();
        transfers.EndAbandoned();
        transfers.Advance();
        if (!result) transfers.Wait();
    }
    return std::move(*result);
}

bool IsHttpUrl(const std::string& text) {
    const std::string start = ToLower(std::string_view(text).substr(0, 8));
    // libcurl's parser knows other schemes as well, so the scheme is checked apart from it.
    if (!start.starts_with("http://") && !start.starts_with("https://")) return false;
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url(curl_url(), curl_url_cleanup);
    return text.find('\0') == std::string::npos && curl_url_set(url.get(), CURLUPART_URL, text.c_str(), 0) == CURLUE_OK;
}

std::optional<Bytes> ReadPackagedFile(std::string_view location) {
    constexpr std::string_view kScheme = "file://";
    if (location.starts_with(kScheme)) location.remove_prefix(kScheme.size());
    if (location.find('\0') != std::string_view::npos) return std::nullopt;
    try {
        return ReadFile(std::string(location));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace tamrel
