#pragma once

#include <optional>

#include "core/text/text_encoding.h"

namespace tamrel {

/// Encodings, ciphers and checks of user input, for the scripts. Any thread may use it. A key of the wrong length and
/// a text that does not decode or decrypt are errors, except where it says otherwise.
class ExtendString {
public:
    using Text = std::string_view;

    static std::string Encrypt_Base64(Text content, Encoding encode = Encoding::UTF8);
    static std::string Decrypt_Base64(Text content, Encoding encode = Encoding::UTF8);

    /// In spite of its name: DES under a fresh random key, as upper-case hex.
    static std::string Encrypt_MD5(Text content, std::string& key);
    static std::string Decrypt_MD5(Text content, Text key);

    /// DES, as Base64. Decrypting gives nothing for a text that is not Base64.
    static std::string Encrypt_DES(Text data, Text key, Text iv);
    static std::optional<std::string> Decrypt_DES(Text data, Text key, Text iv);

    /// AES-256 of UTF-16, under a key made from a pass phrase and the deployment's salt, as Base64.
    static std::string Encrypt_RFC(Text inText, Text key);
    static std::string Decrypt_RFC(Text cryptTxt, Text key);

    /// Triple DES of ASCII, with the deployment's IV, as Base64. A text that does not decrypt gives "Error: " and why.
    static std::string EncryptDES3(Text content, Text key);
    static std::string DecryptDES3(Text content, Text key);

    /// Allows white space around it and commas between thousands. An empty text passes this check, and no other.
    static bool IsNumber(Text content);
    static bool IsUint(Text content);
    static bool IsInt(Text content);
    static bool IsUfloat(Text content);
    static bool IsFloat(Text content);
    static bool IsChatMsg(Text content);
    static bool IsEmail(Text content);
    static bool HasChinese(Text content);
    static bool IsTellPhone(Text content);
    static bool IsMobilePhone(Text content);
    static bool IsSend(Text content);
    static bool IsURL(Text content);
    static bool IsMoney(Text content);
};

}  // namespace tamrel
