/*
 * Turns bytes into hex and Base64 text and back from Base64, leaving the Base64 digits to OpenSSL
 * and working out sizes and padding here.
 */
#include "base/bytes.h"

#include <algorithm>

#include <openssl/evp.h>

#include "base/text.h"

namespace tamrel {
std::string ToHex(ByteView bytes) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string text;
    text.reserve(bytes.size() * 2);
    for (const unsigned char byte : bytes) {
        text += kDigits[byte >> 4];
        text += kDigits[byte & 15];
    }
    return text;
}

std::string ToBase64(ByteView bytes) {
    // Each started group of three bytes takes four digits: 4 bytes give (4 + 2) / 3 * 4 = 8.
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(UnsignedBytes(text), UnsignedBytes(bytes), static_cast<int>(bytes.size()));
    return text;
}

std::optional<Bytes> FromBase64(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, IsSpace);
    // Without any '=', find gives npos, which min turns into the length, so the padding is 0.
    const size_t padding = digits.size() - std::min(digits.find('='), digits.size());
    if (digits.size() % 4 != 0 || padding > 2 || (padding > 0 && digits.back() != '=')) return std::nullopt;

    Bytes bytes(digits.size() / 4 * 3, '\0');
    if (EVP_DecodeBlock(UnsignedBytes(bytes), UnsignedBytes(digits), static_cast<int>(digits.size())) !=
        std::ssize(bytes))
        return std::nullopt;
    // OpenSSL counts padding as zero bytes: "QQ==" decodes to 3 bytes, of which 2 are dropped.
    bytes.resize(bytes.size() - padding);
    return bytes;
}

}  // namespace tamrel
