/*
 * Reads and writes the pack of compressed pictures, the index of where each lies, and the list of
 * entries held so far. Writing a pack appends the entries in order of key and notes their places
 * on the way, then ends the index with a checksum. Reading an index checks each place against the
 * pack's length first and for overlaps after that, while an entry's header sets the size that its
 * pixels must unpack to.
 */
#include "formats/texture_pack.h"

#include "base/compression.h"
#include "base/digest.h"
#include "base/error.h"
#include "formats/byte_reader.h"
#include "formats/byte_writer.h"

namespace tamrel {
namespace {

// Five int32 fields and the int32 length of the compressed pixels: 6 x 4 bytes.
constexpr int32_t kEntryHeaderSize = 24;

size_t BytesPerPixel(int32_t format) {
    switch (format) {
        case 1: return 4;
        case 2: return 3;
        case 3: return 1;
        default: throw Error("{} is not a format of pixel data", format);
    }
}

// Walks the entries by position and compares each start with the end before it. After an entry at
// 0 of 30 bytes, one at 30 passes and one at 29 fails; gaps are allowed. A multimap keeps entries
// that share a position, so they are found too. The places must already be known to lie inside the
// pack, or the sum could overflow.
void RequireApart(const PackIndex& index) {
    std::multimap<int32_t, int32_t> keysByPosition;
    for (const auto& [key, place] : index.entries) keysByPosition.emplace(place.position, key);
    int32_t end = 0;
    for (const auto& [position, key] : keysByPosition) {
        if (position < end) throw Error("entry {} overlaps another", key);
        end = position + index.entries.at(key).count;
    }
}

}  // namespace

PackIndex PackIndex::Read(ByteView bytes) {
    constexpr size_t kRecordSize = 12;
    ByteReader reader(bytes);
    const size_t count = reader.ReadCount(kRecordSize);
    PackIndex index{reader.Read<int32_t>()};
    if (index.packLength < 0) throw Error("a pack cannot have {} bytes", index.packLength);
    for (size_t i = 0; i < count; ++i) {
        const auto position = reader.Read<int32_t>(), key = reader.Read<int32_t>(), length = reader.Read<int32_t>();
        // Subtracting from the pack length cannot overflow, as position + length could. The test
        // for a negative position must come first for that.
        if (position < 0 || length < kEntryHeaderSize || length > index.packLength - position)
            throw Error("entry {} cannot have {} bytes at {} in a pack of {}", key, length, position, index.packLength);
        if (!index.entries.emplace(key, MyFileInfo{position, length}).second) throw Error("entry {} comes twice", key);
    }
    RequireApart(index);
    return index;
}

Bytes PackIndex::Write() const {
    ByteWriter writer;
    writer.WriteCount(entries.size()).Write<int32_t>(packLength);
    for (const auto& [key, place] : entries)
        writer.Write<int32_t>(place.position).Write<int32_t>(key).Write<int32_t>(place.count);
    return writer.Finish();
}

PackEntry PackEntry::Of(const Picture& picture, int32_t offsetX, int32_t offsetY) {
    return {offsetX, offsetY, picture.width, picture.height, 1, Bytes(picture.View())};
}

PackEntry PackEntry::Read(ByteView bytes, int mostSide) {
    ByteReader reader(bytes);
    PackEntry entry;
    for (int32_t* field : {&entry.offsetX, &entry.offsetY, &entry.width, &entry.height, &entry.format})
        *field = reader.Read<int32_t>();
    // The size follows from the header before anything is unpacked: 64 x 32 in format 2 is 6144
    // bytes. It bounds the unpacking, and the check below catches pixels that fall short.
    const size_t size = AnnouncedPictureBytes(entry.width, entry.height, BytesPerPixel(entry.format), mostSide);
    entry.pixels = Decompress(reader.ReadInt32String(), size);
    if (entry.pixels.size() != size)
        throw Error("{}x{} pixels take {} bytes, got {}", entry.width, entry.height, size, entry.pixels.size());
    return entry;
}

Bytes PackEntry::Write() const {
    ByteWriter writer;
    for (const int32_t field : {offsetX, offsetY, width, height, format}) writer.Write<int32_t>(field);
    return writer.WriteInt32String(Compress(pixels)).Finish();
}

TexturePackFiles WriteTexturePack(const std::map<int32_t, PackEntry>& entries) {
    Bytes pack;
    PackIndex index;
    for (const auto& [key, entry] : entries) {
        pack += entry.Write();
        // Must come before the cast, since positions and lengths are stored as int32.
        if (pack.size() > INT32_MAX) throw Error("a texture pack holds at most {} bytes", INT32_MAX);
        const auto end = static_cast<int32_t>(pack.size());
        // Until it is moved on, packLength is still the end of the previous entry. Entries of 40
        // and 60 bytes get {0, 40} and {40, 60}, and the pack length ends at 100.
        index.entries[key] = {index.packLength, end - index.packLength};
        index.packLength = end;
    }
    // PackIndex::Read stops after the counted records, so the checksum behind them does not
    // disturb it.
    Bytes indexFile = ByteWriter().Append(index.Write()).Write<uint32_t>(Crc32(pack)).Finish();
    return {std::move(pack), std::move(indexFile)};
}

void ReadPackProgress(ByteView bytes, std::set<int32_t>& keys) {
    // An empty list, or one with no more than a count, holds no keys and is no failure.
    if (bytes.size() <= sizeof(int32_t)) return;
    ByteReader reader(bytes);
    for (auto left = reader.Read<int32_t>(); left > 0; --left) {
        const auto key = reader.Read<int32_t>();
        // Keys go straight into the caller's set, so those read before a failure stay. An entry
        // whose flag is false is skipped.
        if (reader.Read<bool>()) keys.insert(key);
    }
}

Bytes WritePackProgress(const std::set<int32_t>& keys) {
    ByteWriter writer;
    writer.WriteCount(keys.size());
    for (const int32_t key : keys) writer.Write<int32_t>(key).Write<uint8_t>(1);
    return writer.Finish();
}

}  // namespace tamrel
