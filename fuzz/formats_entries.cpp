#include <cstdlib>
#include <map>

#include "base/compression.h"
#include "base/digest.h"
#include "base/error.h"
#include "base/file.h"
#include "base/limits.h"
#include "formats/animation_clip_file.h"
#include "formats/bundle_file.h"
#include "formats/byte_reader.h"
#include "formats/byte_writer.h"
#include "formats/config_text.h"
#include "formats/dependency_table.h"
#include "formats/game_frame.h"
#include "formats/height_table.h"
#include "formats/library_manifest.h"
#include "formats/offset_table.h"
#include "formats/packed_mesh.h"
#include "formats/picture.h"
#include "formats/preference_file.h"
#include "formats/shader_file.h"
#include "formats/texture_pack.h"
#include "formats/tile_map_file.h"
#include "formats/version_records.h"
#include "formats/version_text.h"
#include "formats/visible_boxes.h"
#include "formats/walkability.h"
#include "formats/wav.h"
#include "formats/zip_version_file.h"
#include "fuzz/fuzz_entry.h"

namespace tamrel {
namespace {

/// The client's own limits, which settings.json may change.
const Limits kLimits;

/// A checksum that the input leads with is put right, so that the fuzzer reaches what it guards.
Bytes WithRightChecksum(ByteView input, size_t at, size_t from) {
    Bytes fixed(input);
    if (fixed.size() < at + sizeof(uint32_t) || fixed.size() < from) return fixed;
    const uint32_t checksum = Crc32(ByteView(fixed).substr(from));
    for (size_t i = 0; i < sizeof(checksum); ++i) fixed[at + i] = static_cast<char>(checksum >> (8 * i));
    return fixed;
}

/// What a reader gives, its writer must write as bytes that read back to the same: written twice, they are equal.
template <class Read, class Write>
void ReadAndWriteBack(ByteView input, Read read, Write write) {
    const Bytes once = write(read(input));
    if (write(read(once)) != once) std::abort();
}

void Bundle(ByteView input) {
    const Bytes fixed = WithRightChecksum(input, 8, BundleFile::kHeaderSize);
    const ByteView file = fixed, header = file.substr(0, BundleFile::kHeaderSize);
    if (BundleFile::BodySize(header) != file.size() - header.size()) return;
    BundleFile::Read(header, file.substr(header.size()));
}

/// Cuts the frames as a link does whose bytes arrive in pieces of the size that the first byte gives, and checks that
/// each is handed over as it came.
void GameFrames(ByteView input) {
    const size_t piece = TakeChoice(input) + 1;
    FrameCutter cutter;
    const auto take = [](const GameFrame& frame, ByteView asReceived) {
        if (WriteFrame(frame) != asReceived) std::abort();
    };
    for (size_t at = 0; at < input.size(); at += piece) cutter.Feed(input.substr(at, piece), take);
    for (ByteView rest = input; TakeFrame(rest);) {
    }
}

/// The fuzzer's bytes after a header of so many, compressed as a file holds them. A stream that the fuzzer wrote itself
/// would almost never pass its checksum, and the reader behind it would see only the seeds' bytes.
Bytes CompressedAfter(ByteView input, size_t header) {
    if (input.size() < header) return Bytes(input);
    return Bytes(input.substr(0, header)) + Compress(input.substr(header), 1);
}

/// Pictures are written as PNG, which keeps every pixel.
void PictureFile(ByteView input) {
    const auto read = [](ByteView file) { return DecodePicture(file, kLimits.pictureSide); };
    ReadAndWriteBack(input, read, [](const Picture& picture) { return EncodePng(picture); });
}

void Preferences(ByteView input) {
    ReadAndWriteBack(WithRightChecksum(input, 0, sizeof(uint32_t)), &ReadPreferenceFile, &WritePreferenceFile);
}

/// The shared files that shaders include in the client, and one that includes itself.
std::string ReadShaderInclude(std::string_view name) {
    static const std::map<std::string, Bytes, std::less<>> files = [] {
        std::map<std::string, Bytes, std::less<>> read{{"itself.glsl", "@include itself.glsl\n"}};
        for (const std::string& file : ListFiles(TAMREL_FUZZ_SHADER_INCLUDES))
            read[file] = ReadFile(fmt::format("{}/{}", TAMREL_FUZZ_SHADER_INCLUDES, file));
        return read;
    }();
    const auto found = files.find(name);
    if (found == files.end()) throw Error("there is no shared file \"{}\"", name);
    return found->second;
}

void Shader(ByteView input) {
    ParseShaderFile("fuzz.shader", input, &ReadShaderInclude);
}

/// An entry's header and its pixels unpacked: the entry is written with their compressed length and stream.
Bytes PackEntryOf(ByteView input) {
    constexpr size_t kHeaderFields = 20;
    if (input.size() < kHeaderFields) return Bytes(input);
    const Bytes compressed = Compress(input.substr(kHeaderFields), 1);
    return ByteWriter().Append(input.substr(0, kHeaderFields)).WriteInt32String(compressed).Finish();
}

/// The three files of a texture pack, and what the client does with each.
void TexturePack(ByteView input) {
    switch (TakeChoice(input) % 3) {
        case 0: PackIndex::Read(input); break;
        case 1: PackEntry::Read(PackEntryOf(input), kLimits.pictureSide); break;
        default: {
            std::set<int32_t> keys;
            ReadPackProgress(input, keys);
        }
    }
}

/// The header, then the records unpacked.
void TileMapFile(ByteView input) {
    const auto read = [](ByteView file) {
        const TileMap map(file, kLimits.unpackedBytes);
        std::vector<TileRecord> records;
        for (int column = 0; column < map.size.width; ++column)
            for (int row = 0; row < map.size.height; ++row) records.push_back(map.At(column, row));
        return std::pair(map.size, records);
    };
    ReadAndWriteBack(CompressedAfter(input, sizeof(uint16_t) * 2), read,
                     [](const auto& map) { return TileMap::Write(map.first, map.second); });
}

/// The server's list, or the local table in either layout.
void VersionRecords(ByteView input) {
    const uint8_t choice = TakeChoice(input) % 3;
    if (choice == 0) return ReadVersionList(input, [](VersionRecord&) {});
    ByteReader reader(input);
    const auto layout = choice == 1 ? VersionTableHeader::Layout::Old : VersionTableHeader::Layout::Current;
    const VersionTableHeader header = VersionTableHeader::Read(reader, layout);
    VersionRecord record;
    for (int32_t i = 0; i < header.count; ++i) record.D(reader, true);
}

/// A map's width and height in pixels as uint16 and int16 (0 or less: not known), then its cells unpacked. What
/// unpacks must be those cells.
void Walkability(ByteView input) {
    ByteReader reader(input);
    const int width = reader.Read<uint16_t>(), height = reader.Read<int16_t>();
    const ByteView cells = input.substr(sizeof(uint16_t) * 2);
    if (UnpackWalkability(Compress(cells, 1), width, height, kLimits.unpackedBytes) != cells) std::abort();
}

const FuzzEntry kEntries[] = {
    {"animation_clip",
     [](ByteView input) { ReadAndWriteBack(input, &ReadAnimationClipFile, &WriteAnimationClipFile); }},
    {"bundle", &Bundle},
    {"config_text", [](ByteView input) { ReadConfigText(input); }},
    {"dependency_table",
     [](ByteView input) {
         TextMap<std::vector<std::string>> table;
         ReadDependencyTable(input, table);
     }},
    {"game_frame", &GameFrames},
    {"height_table", [](ByteView input) { ReadAndWriteBack(input, &ReadHeightTable, &WriteHeightTable); }},
    {"library_manifest",
     [](ByteView input) {
         ReadAndWriteBack(input, &LibraryManifest::ByteToDic, [](const LibraryManifest& read) { return read.Write(); });
     }},
    {"offset_table", [](ByteView input) { ReadAndWriteBack(input, &ReadOffsetTable, &WriteOffsetTable); }},
    {"packed_mesh", [](ByteView input) { ReadAndWriteBack(input, &ReadPackedMesh, &WritePackedMesh); }},
    {"picture", &PictureFile},
    {"preference_file", &Preferences},
    {"shader_file", &Shader},
    {"texture_pack", &TexturePack},
    {"tile_map", &TileMapFile},
    {"version_records", &VersionRecords},
    {"version_text", [](ByteView input) { ParseVersion("fuzz", input); }},
    {"visible_boxes", [](ByteView input) { ReadAndWriteBack(input, &ReadVisibleBoxes, &WriteVisibleBoxes); }},
    {"walkability", &Walkability},
    {"wav", [](ByteView input) { ReadAndWriteBack(input, &ReadWav, &WriteWav); }},
    {"zip_version_file",
     [](ByteView input) {
         const auto read = [](ByteView file) {
             ZipVersionFile table = ZipVersionFile::LoadByByte(file);
             table.GroupMembers();
             return table;
         };
         ReadAndWriteBack(input, read, [](const ZipVersionFile& table) { return table.S(); });
     }},
};

}  // namespace

std::span<const FuzzEntry> FormatsFuzzEntries() {
    return kEntries;
}

}  // namespace tamrel
