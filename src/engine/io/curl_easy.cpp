/*
 * Sets libcurl up once and makes handles that share one set of transfer rules, with helpers for
 * the address and the status.
 */
#include "engine/io/curl_easy.h"

#include "base/error.h"

namespace tamrel {

void InitCurl() {
    // A static local is initialised once even when threads race for it. A failure is remembered
    // too, so each later call throws again.
    static const CURLcode result = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (result != CURLE_OK) throw Error("cannot start libcurl: {}", curl_easy_strerror(result));
}

CurlEasy NewCurlEasy() {
    InitCurl();
    CurlEasy easy(curl_easy_init(), curl_easy_cleanup);
    if (!easy) throw Error("cannot make a libcurl handle");
    curl_easy_setopt(easy.get(), CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy.get(), CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy.get(), CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy.get(), CURLOPT_MAXREDIRS, 32L);
    curl_easy_setopt(easy.get(), CURLOPT_SSL_VERIFYPEER, 1L);
    // 2 demands that the certificate names the host that was asked for.
    curl_easy_setopt(easy.get(), CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy.get(), CURLOPT_PROXY, "");
    // Signals concern the whole process, so libcurl may not use them for time-outs while other
    // threads run.
    curl_easy_setopt(easy.get(), CURLOPT_NOSIGNAL, 1L);
    // Otherwise ending a transfer waits for its name look-up, which can take many seconds.
    curl_easy_setopt(easy.get(), CURLOPT_QUICK_EXIT, 1L);
    return easy;
}

void SetCurlUrl(CURL* easy, const std::string& url) {
    if (url.find('\0') != std::string::npos) throw Error("the address holds a zero byte");
    // libcurl copies the string, so url need not outlive the call.
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
}

int CurlStatus(CURL* easy) {
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    return static_cast<int>(status);
}

}  // namespace tamrel
