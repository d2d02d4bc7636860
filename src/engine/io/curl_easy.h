#pragma once

#include <memory>
#include <string>

#include <curl/curl.h>

namespace tamrel {

using CurlEasy = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;

/// Sets libcurl up for the process. Any thread may call it, any number of times.
void InitCurl();

/// A handle with the rules that every transfer of the client obeys: http and https only, also on redirects;
/// certificates validated; no proxy; no signals.
CurlEasy NewCurlEasy();

/// Fails for an address with a zero byte, which libcurl would silently cut short.
void SetCurlUrl(CURL* easy, const std::string& url);

/// The HTTP status of the latest answer; 0 before there is one.
int CurlStatus(CURL* easy);

}  // namespace tamrel
