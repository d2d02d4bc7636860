#pragma once

#include <cstdint>
#include <vector>

#include "base/bytes.h"

namespace tamrel {

constexpr std::string_view kBundleExtension = ".tamrel";

/// One asset, still in the bytes of its format. The views point into the bundle's bytes.
struct BundleEntry {
    std::string_view name;    ///< "icons/sword"
    std::string_view format;  ///< "png", "material.json"
    ByteView bytes;
};

/// Splits "icons/sword.png" into name and format, at the first dot of its file name.
BundleEntry EntryOfFile(std::string_view path, ByteView bytes);

/// A bundle is a header of fixed size and a body:
///   header  "TMRB", uint32 version, uint32 CRC-32 of the body, uint64 size of the body
///   body    path, int32 count, that many {name, format, uint64 size}, then the entries' bytes in the same order
/// Numbers are little-endian and strings are led by a 7-bit length. Nothing refers to a position in the file, so a
/// bundle can lie anywhere inside a larger one.
struct BundleFile {
    static constexpr size_t kHeaderSize = 20;

    std::string_view path;  ///< By which other bundles refer to this one: lower case, without the extension.
    std::vector<BundleEntry> entries;

    /// The size of the body that follows this header.
    static uint64_t BodySize(ByteView header);
    static BundleFile Read(ByteView header, ByteView body);

    Bytes Write() const;
};

/// The path of a bundle as `BundleFile::path` has it.
std::string NormalBundlePath(std::string_view path);

}  // namespace tamrel
