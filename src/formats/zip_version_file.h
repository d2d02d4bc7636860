#pragma once

#include <cstdint>
#include <limits>
#include <optional>

#include "base/bytes.h"
#include "base/text.h"

namespace tamrel {

/// The table "z.png" of the packs that come with the app. A pack is its member files, one after another.
///
/// Little-endian: the int64 version, an int32 count and the members' records, an int32 count and the packs' records.
/// Strings are led by their length in groups of 7 bits.
struct ZipVersionFile {
    /// The fields are in their stored order. A pack's own record uses only its name.
    struct ZipVersionFileObject {
        std::string fileName;  ///< Relative to the platform folder, as is the pack's.
        std::string md5;
        std::string zipFileName;
        int64_t zipPosition = 0;
        int64_t zipCount = 0;

        bool operator==(const ZipVersionFileObject&) const = default;
    };
    using Records = std::vector<ZipVersionFileObject>;

    /// Without data the table is empty, and older than any other.
    static ZipVersionFile LoadByByte(std::optional<ByteView> data);

    /// Reads. Damaged data is an error that leaves the table as it was.
    void D(ByteView data);

    /// Writes.
    Bytes S() const;

    /// Fills `list1Values` from `list1`.
    void GroupMembers();

    int64_t versionV = std::numeric_limits<int64_t>::min();
    Records zipList;               ///< The packs.
    Records list1;                 ///< The members.
    TextMap<Records> list1Values;  ///< The members by the name of their pack.
};

}  // namespace tamrel
