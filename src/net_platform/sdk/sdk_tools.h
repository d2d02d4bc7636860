#pragma once

#include <string>

#include "base/callback.h"

namespace tamrel {

/// Helpers for the scripts that deal with the publisher's services. Its fixed answers are in `inert_operations.cpp`.
class SDKTools {
public:
    using Text = std::string_view;
    using HttpCallback = Callback<void(const std::string& body, int status)>;

    static constexpr int kNoTimeout = -1;

    /// Calls back in a later frame with the body as UTF-8 and the status, whatever that is. Any failure, also one in
    /// the callback, is logged and gives a call with "" and 0: at once when the address or the time-out is no good.
    static void HttpGet(const std::string& url, int timeOutMilliseconds, const HttpCallback& callback);

    /// Signs for the membership club: the text as unpadded base64url, then 16 hex digits of a digest.
    static std::string EncodePemlor(Text jsonString, Text secret);

    /// Base64 of a fresh IV and the cipher text. The key is random and ends with the process, so the result is not for
    /// storing or sending. The name is "AES" or "AES-256-CBC", in either case.
    static std::string EncryptAES(Text toEncrypt, Text algorithmName);
    static std::string DecryptAES(Text toDecrypt, Text algorithmName);

    /// The text with the replacement character in place of whatever is not UTF-8.
    static std::string get_uft8(Text unicodeString);
    static std::string EncodeUrl(Text url);
    static std::string DeCodeUrl(Text url);

    /// What the data folder's "v.version" says, or "0.0" without that file.
    static std::string GetResVersion();

    static bool OpenOrCloseLogMode();
    static void OpenOrCloseLogMode_self();

    /// In spite of its name: copies the text to the clipboard.
    static void SetRoleOpenId(std::string text);

    static bool HasUserAuthorizedPermission(Text permission);
    static void RequestUserPermission(Text permission);
};

}  // namespace tamrel
