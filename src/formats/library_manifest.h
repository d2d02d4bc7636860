#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include "base/bytes.h"

namespace tamrel {

constexpr std::string_view kLibraryManifestName = "so.v";

/// The server's folder of the manifest and of everything that it lists.
constexpr std::string_view kLibraryFolder = "lib/";

/// The one file in the manifest that is the same for every processor.
constexpr std::string_view kRuntimeMetadataName = "runtime-metadata.dat";

/// One library, which the server stores compressed.
struct MyDownLoadFileInfo {
    std::string fileName;  ///< "lib/arm64-v8a/libgame.so"
    std::string md5;       ///< Of the compressed file.
    std::string unMd5;     ///< Of the unpacked file, in lower case.
    int32_t count = 0;     ///< The size of the compressed file.

    bool operator==(const MyDownLoadFileInfo&) const = default;
};

/// Little-endian: the int64 version, an int32 count and the entries, whose strings are led by an int32 length.
struct LibraryManifest {
    int64_t version = std::numeric_limits<int64_t>::min();  ///< Older than any, until one is read.
    std::vector<MyDownLoadFileInfo> entries;

    /// A count below 1 means no entries.
    static LibraryManifest ByteToDic(ByteView data);

    /// Reads no further than the version, so that a manifest which is not newer need not be sound beyond it.
    static int64_t VersionOf(ByteView data);
    Bytes Write() const;

    const MyDownLoadFileInfo* Find(std::string_view fileName) const;

    /// Replaces the entry of the same name in its place, or else joins at the end.
    void Put(MyDownLoadFileInfo entry);
};

}  // namespace tamrel
