#pragma once

#include <atomic>
#include <vector>

#include "base/function_ref.h"
#include "formats/byte_reader.h"
#include "formats/byte_writer.h"

namespace tamrel {

/// The server's list is published under this name followed by the resource version.
constexpr std::string_view kVersionListName = "v.vip";
constexpr std::string_view kVersionTableName = "v.vipqd2";
constexpr std::string_view kPackTableName = "z.png";

/// A bool that one thread may set while another reads it, and that is copied with its owner.
struct AtomicBool : std::atomic<bool> {
    AtomicBool(bool value = false) : atomic(value) {}
    AtomicBool(const AtomicBool& other) : atomic(other.load()) {}

    AtomicBool& operator=(const AtomicBool& other) {
        store(other.load());
        return *this;
    }
};

/// What is known of one resource file. The fields are in their stored order: little-endian, with strings led by their
/// length in groups of 7 bits.
struct VersionRecord {
    // The remote form.
    std::string md5;
    std::string fileName;     ///< Relative to the platform folder.
    int64_t fileCount = 0;    ///< Its size.
    bool needFile = false;    ///< Must be current before the game starts; otherwise it is fetched on first use.
    int64_t downVersion = 0;  ///< Follows the name in its address.

    // What the local form adds: the file's place in a packaged pack, and whether it is still read from there.
    int64_t zipPosition = 0;
    std::string zipFileName;
    std::string zipFileMd5;
    AtomicBool zipLoad;
    int64_t zipCount = 0;

    void S(ByteWriter& writer, bool local) const;
    void D(ByteReader& reader, bool local);

    /// The local form.
    Bytes ToByte() const;
};

/// The server's list: an int32 count, and that many records in the remote form. `take` may move from its argument.
void ReadVersionList(ByteView bytes, FunctionRef<void(VersionRecord&)> take);
Bytes WriteVersionList(const std::vector<VersionRecord>& records);

/// The head of the local table, which `count` records in the local form follow. Of several records for one file the
/// last one holds, and whatever lies behind the counted ones is ignored.
struct VersionTableHeader {
    /// The current layout has an int32 1 between the two versions. The old one has neither that nor `checkVersion`.
    enum class Layout { Old, Current };
    static constexpr size_t kCountOffset = 20;

    int64_t versionvalue = 0;
    int64_t checkVersion = 0;
    int32_t count = 0;

    static VersionTableHeader Read(ByteReader& reader, Layout layout);
    void Write(ByteWriter& writer) const;
};

}  // namespace tamrel
