#include <iconv.h>

#include "base/log.h"
#include "base/scope_exit.h"
#include "base/text.h"
#include "base/utf8.h"
#include "engine/io/http_client.h"
#include "engine/scene/engine.h"
#include "net_platform/sdk/sdk_tools.h"

namespace tamrel {
namespace {

std::string CharsetOf(std::string_view contentType) {
    constexpr std::string_view kName = "charset=";
    for (const std::string_view part : Split(contentType, ';')) {
        std::string parameter = ToLower(Trim(part));
        std::erase(parameter, '"');
        if (parameter.starts_with(kName) && parameter != kName) return parameter.substr(kName.size());
    }
    return "utf-8";
}

std::string ToUtf8(Bytes bytes, const std::string& charset) {
    const iconv_t converter = iconv_open("UTF-8", charset.c_str());
    if (reinterpret_cast<intptr_t>(converter) == -1) throw Error("the character set \"{}\" is unknown", charset);
    const ScopeExit close([&] { iconv_close(converter); });

    std::string text;
    char* input = bytes.data();
    for (size_t left = bytes.size(); left > 0;) {
        std::array<char, 4096> piece;
        char* output = piece.data();
        size_t room = piece.size();
        const bool stuck = iconv(converter, &input, &left, &output, &room) == static_cast<size_t>(-1) && errno != E2BIG;
        text.append(piece.data(), output);
        if (!stuck || left == 0) continue;
        AppendUtf8(text, kReplacementCharacter);
        ++input;
        --left;
    }
    return std::string(SkipByteOrderMark(text));
}

void OrReportFailure(const SDKTools::HttpCallback& callback, FunctionRef<void()> work) {
    try {
        work();
    } catch (const std::exception& failure) {
        Log(LogLevel::Info, failure.what());
        Guarded([&] { callback("", 0); });
    }
}

}  // namespace

void SDKTools::HttpGet(const std::string& url, int timeOutMilliseconds, const HttpCallback& callback) {
    const auto finish = [callback](HttpResponse& response) {
        OrReportFailure(callback, [&] {
            if (response.status == 0) throw Error("{}", response.error);
            callback(ToUtf8(std::move(response.body), CharsetOf(response.Header("Content-Type"))), response.status);
        });
    };
    OrReportFailure(callback, [&] {
        if (!IsHttpUrl(url)) throw Error("HttpGet needs an http or https address");
        if (timeOutMilliseconds <= 0 && timeOutMilliseconds != kNoTimeout)
            throw Error("HttpGet needs a time-out above 0, or -1 for none, got {}", timeOutMilliseconds);
        Service<HttpClient>().Get({.url = url, .timeout = std::max(timeOutMilliseconds, 0) / 1000.0}, finish);
    });
}

}  // namespace tamrel
