/*
 * Computes MD5 through an OpenSSL context and CRC-32 through libdeflate. The two MD5 helpers both
 * construct an Md5, add their data and finish it, the file one piece by piece.
 */
#include "base/digest.h"

#include <libdeflate.h>
#include <openssl/evp.h>

#include "base/error.h"
#include "base/file.h"

namespace tamrel {

Md5::Md5() : context(EVP_MD_CTX_new(), EVP_MD_CTX_free) {
    if (!context || !EVP_DigestInit_ex(context.get(), EVP_md5(), nullptr)) throw Error("MD5 is not available");
}

void Md5::Add(ByteView bytes) {
    EVP_DigestUpdate(context.get(), bytes.data(), bytes.size());
}

std::string Md5::Finish() {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned size = 0;
    EVP_DigestFinal_ex(context.get(), digest, &size);
    // The buffer has room for OpenSSL's largest digest; size says how much MD5 filled, 16 bytes,
    // hence 32 digits.
    return ToHex({reinterpret_cast<const char*>(digest), size});
}

std::string Md5Of(ByteView bytes) {
    Md5 md5;
    md5.Add(bytes);
    return md5.Finish();
}

std::string Md5OfFile(const std::string& path) {
    const File file(path, File::Mode::Read);
    Md5 md5;
    file.ReadInPieces(0, file.Size(), [&](ByteView piece) { md5.Add(piece); });
    return md5.Finish();
}

uint32_t Crc32(ByteView bytes) {
    return libdeflate_crc32(0, bytes.data(), bytes.size());
}

}  // namespace tamrel
