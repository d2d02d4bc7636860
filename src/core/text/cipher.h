#pragma once

#include "base/bytes.h"

struct evp_cipher_st;

namespace tamrel {

/// A block cipher in CBC mode with PKCS#7 padding. A key or an IV of the wrong length is an error when it is made.
class Cipher {
public:
    static Cipher Des(ByteView key, ByteView iv);
    static Cipher TripleDes(ByteView key, ByteView iv);
    static Cipher Aes256(ByteView key, ByteView iv);

    Bytes Encrypt(ByteView plain) const { return Run(plain, true); }

    /// Fails when the padding does not check out.
    Bytes Decrypt(ByteView secret) const { return Run(secret, false); }

private:
    Cipher(const evp_cipher_st* algorithm, Bytes key, ByteView iv);

    Bytes Run(ByteView input, bool encrypt) const;

    const evp_cipher_st* algorithm;
    Bytes key, iv;
};

/// Fit for keys.
Bytes RandomBytes(size_t count);

/// PBKDF2 with HMAC-SHA1.
Bytes DeriveKey(ByteView passPhrase, ByteView salt, int iterations, size_t count);

}  // namespace tamrel
