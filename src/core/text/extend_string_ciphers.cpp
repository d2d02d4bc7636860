/*
 * Turns text from scripts into cipher input and back: encryption encodes the text to bytes, runs
 * them through a Cipher and writes the result as Base64 or hex, and decryption takes those steps
 * in reverse. The helpers build a cipher from the key's text and throw an Error for input that is
 * not in the expected notation. No state is kept between calls, but the AES and Triple DES paths
 * read the current Deployment, so both ends must use the same salt or IV.
 */
#include <algorithm>
#include <charconv>

#include "base/error.h"
#include "base/utf8.h"
#include "core/config/deployment.h"
#include "core/text/cipher.h"
#include "core/text/extend_string.h"

namespace tamrel {
namespace {

Bytes Ascii(std::string_view text) {
    return EncodeText(text, Encoding::ASCII);
}

Bytes RequireBase64(std::string_view text) {
    std::optional<Bytes> bytes = FromBase64(text);
    if (!bytes) throw Error("the text is not Base64");
    return std::move(*bytes);
}

std::string ToUpperHex(ByteView bytes) {
    std::string text = ToHex(bytes);
    // The digits 0 to 9 sort below "a", so only letters move: "b" becomes "B" and "7" stays.
    for (char& digit : text) digit = digit >= 'a' ? static_cast<char>(digit - 'a' + 'A') : digit;
    return text;
}

/// A last single digit is ignored.
Bytes RequireHex(std::string_view text) {
    Bytes bytes;
    for (; text.size() >= 2; text.remove_prefix(2)) {
        uint8_t byte = 0;
        // The parse stops at the first character that is not a hex digit, so "4G" ends one short
        // of the expected place and is refused. Both cases of letters pass.
        if (std::from_chars(text.data(), text.data() + 2, byte, 16).ptr != text.data() + 2)
            throw Error("the text is not hexadecimal");
        bytes += static_cast<char>(byte);
    }
    return bytes;
}

Cipher DesOf(std::string_view key, std::string_view iv) {
    return Cipher::Des(Ascii(key), Ascii(iv));
}

Cipher AesOf(std::string_view passPhrase) {
    // One derivation yields both parts: bytes 0 to 31 are the key and bytes 32 to 47 the IV.
    // Changing the count, the order or the iterations makes existing texts unreadable.
    const Bytes derived = DeriveKey(passPhrase, Deployment::Current().salt, 1000, 48);
    return Cipher::Aes256(derived.substr(0, 32), derived.substr(32));
}

Cipher TripleDesOf(std::string_view key) {
    return Cipher::TripleDes(Ascii(key), Deployment::Current().tripleDesIv);
}

}  // namespace

std::string ExtendString::Encrypt_Base64(Text content, Encoding encode) {
    return ToBase64(EncodeText(content, encode));
}

std::string ExtendString::Decrypt_Base64(Text content, Encoding encode) {
    return DecodeText(RequireBase64(content), encode);
}

std::string ExtendString::Encrypt_MD5(Text content, std::string& key) {
    key = DecodeText(RandomBytes(8), Encoding::ASCII);
    return ToUpperHex(DesOf(key, key).Encrypt(content));
}

std::string ExtendString::Decrypt_MD5(Text content, Text key) {
    return DesOf(key, key).Decrypt(RequireHex(content));
}

std::string ExtendString::Encrypt_DES(Text data, Text key, Text iv) {
    return ToBase64(DesOf(key, iv).Encrypt(data));
}

std::optional<std::string> ExtendString::Decrypt_DES(Text data, Text key, Text iv) {
    const std::optional<Bytes> secret = FromBase64(data);
    // This check comes before the cipher is made, so a malformed text gives nothing even when the
    // key is wrong too. Wrong lengths and bad padding still throw.
    if (!secret) return std::nullopt;
    return std::string(SkipByteOrderMark(DesOf(key, iv).Decrypt(*secret)));
}

std::string ExtendString::Encrypt_RFC(Text inText, Text key) {
    return ToBase64(AesOf(key).Encrypt(EncodeText(inText, Encoding::Unicode)));
}

std::string ExtendString::Decrypt_RFC(Text cryptTxt, Text key) {
    // A trip through a web address turns "+" into a blank.
    std::string text(cryptTxt);
    std::ranges::replace(text, ' ', '+');
    return DecodeText(AesOf(key).Decrypt(RequireBase64(text)), Encoding::Unicode);
}

std::string ExtendString::EncryptDES3(Text content, Text key) {
    return ToBase64(TripleDesOf(key).Encrypt(Ascii(content)));
}

std::string ExtendString::DecryptDES3(Text content, Text key) {
    // Made outside the try block, so a key of the wrong length throws to the caller instead of
    // coming back as an "Error: " text.
    const Cipher cipher = TripleDesOf(key);
    try {
        return DecodeText(cipher.Decrypt(RequireBase64(content)), Encoding::ASCII);
    } catch (const Error& failure) {
        return fmt::format("Error: {}", failure.what());
    }
}

}  // namespace tamrel
