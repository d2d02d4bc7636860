#pragma once

#include <map>
#include <set>

#include "base/bytes.h"
#include "formats/picture.h"

namespace tamrel {

// A texture pack is three files of one name. All their numbers are little-endian int32.
constexpr std::string_view kPackExtension = ".zip";            ///< The entries, one after another. No zip archive.
constexpr std::string_view kPackIndexExtension = ".byteszip";  ///< Where each entry lies.
constexpr std::string_view kPackProgressExtension = ".list";   ///< Which entries the client's copy holds so far.

/// Where an entry lies in its pack, header included.
struct MyFileInfo {
    int32_t position = 0, count = 0;
};

/// The number of entries, the length of the pack, and then position, key and length of each entry. Whatever follows
/// is ignored.
struct PackIndex {
    int32_t packLength = 0;
    std::map<int32_t, MyFileInfo> entries;

    /// Fails unless each key comes once, and each entry lies inside the pack and apart from the others.
    static PackIndex Read(ByteView bytes);
    Bytes Write() const;
};

/// The two offsets, width, height, format, the length of the compressed pixels, and those.
struct PackEntry {
    int32_t offsetX = 0, offsetY = 0;
    int32_t width = 0, height = 0;
    int32_t format = 1;  ///< 1 is RGBA, 2 RGB and 3 alpha alone, at 8 bits a channel.
    Bytes pixels;        ///< Unpacked, in rows from the bottom up.

    static PackEntry Of(const Picture& picture, int32_t offsetX = 0, int32_t offsetY = 0);

    /// Fails unless there are exactly as many pixels as the header says, with no side longer than `mostSide`.
    static PackEntry Read(ByteView bytes, int mostSide);
    Bytes Write() const;
};

struct TexturePackFiles {
    Bytes pack, index;
};

/// The index ends in a checksum of the pack, so that it changes whenever the pack does: only a new index makes clients
/// drop the entries that they hold.
TexturePackFiles WriteTexturePack(const std::map<int32_t, PackEntry>& entries);

/// A count, and for each entry its key and a byte 1. When the list ends early, `keys` has those before the failure.
void ReadPackProgress(ByteView bytes, std::set<int32_t>& keys);
Bytes WritePackProgress(const std::set<int32_t>& keys);

}  // namespace tamrel
