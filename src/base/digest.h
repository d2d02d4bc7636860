#pragma once

#include <cstdint>
#include <memory>

#include "base/bytes.h"

struct evp_md_ctx_st;

namespace tamrel {

/// An MD5 digest of data that arrives in pieces.
class Md5 {
public:
    Md5();

    void Add(ByteView bytes);

    /// 32 lower-case hex digits. Nothing may be added afterwards.
    std::string Finish();

private:
    std::unique_ptr<evp_md_ctx_st, void (*)(evp_md_ctx_st*)> context;
};

std::string Md5Of(ByteView bytes);

/// Reads the file in pieces, so memory does not grow with its size.
std::string Md5OfFile(const std::string& path);

uint32_t Crc32(ByteView bytes);

}  // namespace tamrel
