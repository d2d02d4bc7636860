/*
 * Encrypts and decrypts bytes with OpenSSL and supplies random bytes and derived keys. The factory
 * functions bring a key to the length of their algorithm, and the constructor checks key and IV
 * once more. Run can then be called repeatedly, as each call sets up its own context. Failures of
 * the library surface as exceptions.
 */
#include "core/text/cipher.h"

#include <memory>

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include "base/error.h"

namespace tamrel {
namespace {

int SizeOf(ByteView bytes) {
    return static_cast<int>(bytes.size());
}

// The OpenSSL calls used here return 1 for success, so any other result becomes an error.
void Require(int result, const char* failure) {
    if (result == 1) return;
    // What stays in the thread's queue would be blamed on its next TLS connection.
    ERR_clear_error();
    throw Error("{}", failure);
}

void RequireLength(const char* what, ByteView bytes, int length) {
    if (SizeOf(bytes) != length) throw Error("the {} must be {} bytes long, got {}", what, length, bytes.size());
}

}  // namespace

Cipher::Cipher(const EVP_CIPHER* algorithm, Bytes key, ByteView iv)
    : algorithm(algorithm), key(std::move(key)), iv(iv) {
    // Checks the member, since the parameter of the same name has been moved from.
    RequireLength("key", this->key, EVP_CIPHER_get_key_length(algorithm));
    RequireLength("IV", iv, EVP_CIPHER_get_iv_length(algorithm));
}

Cipher Cipher::Des(ByteView key, ByteView iv) {
    // Triple DES with one key three times is single DES, which the library has only in its legacy provider.
    RequireLength("key", key, 8);
    // Two copies make 16 bytes, and TripleDes adds the first 8 again. With three equal keys the
    // middle decryption undoes the first encryption, which leaves one DES pass.
    return TripleDes(Bytes(key).append(key), iv);
}

Cipher Cipher::TripleDes(ByteView key, ByteView iv) {
    // This test also protects the next line, where a key over 24 bytes would make `24 -
    // key.size()` wrap around.
    if (key.size() != 16 && key.size() != 24) throw Error("the key must be 16 or 24 bytes long, got {}", key.size());
    // A 16-byte key gets its first 8 bytes appended, so the third key equals the first; a 24-byte
    // key gets nothing.
    return {EVP_des_ede3_cbc(), Bytes(key).append(key.substr(0, 24 - key.size())), iv};
}

Cipher Cipher::Aes256(ByteView key, ByteView iv) {
    return {EVP_aes_256_cbc(), Bytes(key), iv};
}

Bytes Cipher::Run(ByteView input, bool encrypt) const {
    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    // Padding can add up to one block, so the buffer starts larger than the input and is cut down
    // at the end.
    Bytes output(input.size() + EVP_MAX_BLOCK_LENGTH, '\0');
    int body = 0, tail = 0;
    Require(EVP_CipherInit_ex(context.get(), algorithm, nullptr, UnsignedBytes(key), UnsignedBytes(iv), encrypt),
            "the cipher is missing");
    Require(EVP_CipherUpdate(context.get(), UnsignedBytes(output), &body, UnsignedBytes(input), SizeOf(input)),
            "the text is too long");
    // Writes behind what the update produced. Encrypting 20 bytes with AES gives a body of 16 and
    // a tail of 16, 32 in all. When decrypting, this step checks and removes the padding.
    Require(EVP_CipherFinal_ex(context.get(), UnsignedBytes(output) + body, &tail),
            "the padding does not check out: the key is wrong or the text is damaged");
    output.resize(body + tail);
    return output;
}

Bytes RandomBytes(size_t count) {
    Bytes bytes(count, '\0');
    Require(RAND_bytes(UnsignedBytes(bytes), SizeOf(bytes)), "the system has no random numbers");
    return bytes;
}

Bytes DeriveKey(ByteView passPhrase, ByteView salt, int iterations, size_t count) {
    Bytes key(count, '\0');
    // The same pass phrase, salt, iteration count and length give the same key again, so whoever
    // decrypts needs all four.
    Require(PKCS5_PBKDF2_HMAC_SHA1(passPhrase.data(), SizeOf(passPhrase), UnsignedBytes(salt), SizeOf(salt), iterations,
                                   SizeOf(key), UnsignedBytes(key)),
            "no key can be derived from the pass phrase");
    return key;
}

}  // namespace tamrel
