/*
 * Gives scripts helpers for signing, encryption, URL text, the resource version, log mode, the
 * clipboard and permissions. The text helpers work on their arguments alone, while the others ask
 * the device, the host or the data folder. `EncryptAES` and `DecryptAES` belong together: they
 * share one key held by the process and one layout, the IV followed by the cipher text.
 */
#include "net_platform/sdk/sdk_tools.h"

#include <algorithm>

#include <fmt/format.h>

#include "base/digest.h"
#include "base/file.h"
#include "base/text.h"
#include "base/utf8.h"
#include "core/config/config.h"
#include "core/config/log_mode.h"
#include "core/text/cipher.h"
#include "engine/host/device.h"
#include "engine/host/host.h"
#include "engine/scene/engine.h"
#include "formats/version_text.h"

namespace tamrel {
namespace {

constexpr size_t kIvSize = 16;

Cipher ProcessCipher(std::string_view algorithmName, ByteView iv) {
    // Drawn once, on first use, and shared by all later calls; a new key per call would make
    // earlier results unreadable.
    static const Bytes key = RandomBytes(32);
    // Both names select the same cipher.
    if (!EqualsIgnoringCase(algorithmName, "AES") && !EqualsIgnoringCase(algorithmName, "AES-256-CBC"))
        throw Error(R"(the algorithm must be "AES" or "AES-256-CBC", got "{}")", algorithmName);
    return Cipher::Aes256(key, iv);
}

bool NeedsEscape(uint8_t byte) {
    constexpr std::string_view kReserved = R"(@&;:<>=?"'/\!#%+$,{}|^[]`)";
    // A space is not listed, because `EncodeUrl` turns it into "+". A real "+" is listed, so the
    // two stay distinct.
    return byte < 0x20 || byte > 0x7E || kReserved.find(static_cast<char>(byte)) != kReserved.npos;
}

std::optional<char> EscapedByte(std::string_view text) {
    uint8_t byte = 0;
    if (text.size() < 3 || text[0] != '%') return std::nullopt;
    // Both digits must be hex: "%4z" stops early and is then kept as ordinary text.
    if (std::from_chars(text.data() + 1, text.data() + 3, byte, 16).ptr != text.data() + 3) return std::nullopt;
    return static_cast<char>(byte);
}

}  // namespace

std::string SDKTools::EncodePemlor(Text jsonString, Text secret) {
    std::string text = ToBase64(jsonString);
    std::ranges::replace(text, '+', '-');
    std::ranges::replace(text, '/', '_');
    std::erase(text, '=');
    // The digest covers the text after its alphabet was changed and the padding removed, followed
    // by the secret. A checker has to hash that same form and take 16 digits from position 8.
    return text + Md5Of(text + std::string(secret)).substr(8, 16);
}

std::string SDKTools::EncryptAES(Text toEncrypt, Text algorithmName) {
    if (toEncrypt.empty()) throw Error("plainText must not be empty");
    const Bytes iv = RandomBytes(kIvSize);
    // The IV goes in front, unencrypted, because `DecryptAES` needs it to start.
    return ToBase64(iv + ProcessCipher(algorithmName, iv).Encrypt(toEncrypt));
}

std::string SDKTools::DecryptAES(Text toDecrypt, Text algorithmName) {
    // Text that is not Base64 becomes empty and so meets the same error as text too short to hold
    // more than the IV.
    const Bytes bytes = FromBase64(toDecrypt).value_or("");
    if (bytes.size() <= kIvSize) throw Error("cipherText must be a result of EncryptAES");
    return ProcessCipher(algorithmName, bytes.substr(0, kIvSize)).Decrypt(bytes.substr(kIvSize));
}

std::string SDKTools::get_uft8(Text unicodeString) {
    return EncodeUtf8(DecodeUtf8(unicodeString));
}

std::string SDKTools::EncodeUrl(Text url) {
    std::string escaped;
    for (const char c : url) {
        // "100% a" becomes "100%25+a". Bytes above 0x7E are escaped one by one, so a character of
        // several bytes gives several escapes.
        if (NeedsEscape(c))
            escaped += '%' + ToHex({&c, 1});
        else
            escaped += c == ' ' ? '+' : c;
    }
    return escaped;
}

std::string SDKTools::DeCodeUrl(Text url) {
    Bytes bytes;
    while (!url.empty()) {
        const auto escaped = EscapedByte(url);
        // "%41+b%" gives "A b%": a "%" without two hex digits stays as it is.
        bytes += escaped.value_or(url.front() == '+' ? ' ' : url.front());
        url.remove_prefix(escaped ? 3 : 1);
    }
    // UTF-8 is checked only once all bytes are joined, since one character may span escapes, as in
    // "%C3%A9".
    return get_uft8(bytes);
}

std::string SDKTools::GetResVersion() {
    const std::string path = Config::persistentDataPath + "/v.version";
    if (!FileExists(path)) return "0.0";
    // A byte order mark would otherwise stand before the first number.
    return fmt::to_string(fmt::join(ParseVersion(path, SkipByteOrderMark(ReadFile(path))), "."));
}

bool SDKTools::OpenOrCloseLogMode() {
    return LogMode::Toggle(false);
}

void SDKTools::OpenOrCloseLogMode_self() {
    LogMode::Toggle(true);
}

void SDKTools::SetRoleOpenId(std::string text) {
    Service<Device>().SetClipboard(std::move(text));
}

bool SDKTools::HasUserAuthorizedPermission(Text permission) {
    return Service<Host>().HasPermission(permission);
}

void SDKTools::RequestUserPermission(Text permission) {
    Service<Host>().RequestPermission(permission);
}

}  // namespace tamrel
