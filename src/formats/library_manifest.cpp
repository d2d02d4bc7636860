/*
 * Reads, searches and writes the list of libraries. Reading adds entries through `Put`, so a name
 * that comes twice keeps its first place and takes the later data.
 */
#include "formats/library_manifest.h"

#include <algorithm>

#include "formats/byte_reader.h"
#include "formats/byte_writer.h"

namespace tamrel {

LibraryManifest LibraryManifest::ByteToDic(ByteView data) {
    ByteReader reader(data);
    LibraryManifest manifest{.version = reader.Read<int64_t>()};
    // Nothing is reserved from this count, so one that is too large fails when the data runs out,
    // not in an allocation.
    for (auto left = reader.Read<int32_t>(); left > 0; --left) {
        MyDownLoadFileInfo entry;
        entry.fileName = reader.ReadInt32String();
        entry.md5 = reader.ReadInt32String();
        entry.unMd5 = reader.ReadInt32String();
        entry.count = reader.Read<int32_t>();
        manifest.Put(std::move(entry));
    }
    return manifest;
}

int64_t LibraryManifest::VersionOf(ByteView data) {
    return ByteReader(data).Read<int64_t>();
}

Bytes LibraryManifest::Write() const {
    ByteWriter writer;
    writer.Write<int64_t>(version).WriteCount(entries.size());
    for (const MyDownLoadFileInfo& entry : entries) {
        writer.WriteInt32String(entry.fileName).WriteInt32String(entry.md5).WriteInt32String(entry.unMd5);
        writer.Write<int32_t>(entry.count);
    }
    return writer.Finish();
}

// The pointer is into `entries`, and a `Put` that appends may leave it dangling.
const MyDownLoadFileInfo* LibraryManifest::Find(std::string_view fileName) const {
    const auto found = std::ranges::find(entries, fileName, &MyDownLoadFileInfo::fileName);
    return found == entries.end() ? nullptr : &*found;
}

void LibraryManifest::Put(MyDownLoadFileInfo entry) {
    // The search is linear, so reading many entries takes time that grows with the square of their
    // number.
    const auto found = std::ranges::find(entries, entry.fileName, &MyDownLoadFileInfo::fileName);
    (found == entries.end() ? entries.emplace_back() : *found) = std::move(entry);
}

}  // namespace tamrel
