/*
 * Reads and writes bundles of assets. A reader passes the header to BodySize to learn how much
 * follows, then gives both parts to Read, which checks the body against the checksum before
 * parsing it. Entries are views, so the bytes behind them must outlive the BundleFile.
 */
#include "formats/bundle_file.h"

#include "base/digest.h"
#include "base/error.h"
#include "base/text.h"
#include "formats/byte_reader.h"
#include "formats/byte_writer.h"

namespace tamrel {
namespace {

constexpr ByteView kMagic = "TMRB";
constexpr uint32_t kVersion = 1;
// Two empty strings of one length byte each and a size of eight bytes.
constexpr size_t kLeastIndexRecord = 10;

struct Header {
    uint32_t checksum;
    uint64_t bodySize;
};

Header ReadHeader(ByteView bytes) {
    ByteReader reader(bytes);
    if (reader.Take(kMagic.size()) != kMagic) throw Error("it is not a bundle");
    if (const auto version = reader.Read<uint32_t>(); version != kVersion)
        throw Error("it is a bundle of version {}, and this client reads version {}", version, kVersion);
    // The reads must stay in this order, which the braces guarantee. Together with the signature
    // and version they make up the 20 bytes of kHeaderSize.
    return {reader.Read<uint32_t>(), reader.Read<uint64_t>()};
}

}  // namespace

BundleEntry EntryOfFile(std::string_view path, ByteView bytes) {
    // Without a slash, rfind gives npos, and adding 1 wraps it to 0. "a.b/icon.tar.gz" splits into
    // "a.b/icon" and "tar.gz"; a name without a dot gets an empty format.
    const size_t dot = path.find('.', path.rfind('/') + 1);
    return {path.substr(0, dot), dot == path.npos ? "" : path.substr(dot + 1), bytes};
}

uint64_t BundleFile::BodySize(ByteView header) {
    return ReadHeader(header).bodySize;
}

BundleFile BundleFile::Read(ByteView header, ByteView body) {
    if (ReadHeader(header).checksum != Crc32(body)) throw Error("the bundle is damaged: its checksum is wrong");
    ByteReader reader(body);
    BundleFile file{reader.ReadVarString()};
    // The sizes wait here because the whole index comes before the first entry's bytes.
    std::vector<uint64_t> sizes(reader.ReadCount(kLeastIndexRecord));
    for (uint64_t& size : sizes) {
        file.entries.push_back({reader.ReadVarString(), reader.ReadVarString()});
        size = reader.Read<uint64_t>();
    }
    for (size_t i = 0; i < sizes.size(); ++i) file.entries[i].bytes = reader.Take(sizes[i]);
    return file;
}

Bytes BundleFile::Write() const {
    // The body is built first, as the header needs its size and checksum.
    ByteWriter body;
    body.WriteVarString(path).WriteCount(entries.size());
    for (const BundleEntry& entry : entries)
        body.WriteVarString(entry.name).WriteVarString(entry.format).Write<uint64_t>(entry.bytes.size());
    for (const BundleEntry& entry : entries) body.Append(entry.bytes);

    ByteWriter file;
    file.Append(kMagic).Write<uint32_t>(kVersion).Write<uint32_t>(Crc32(body.View())).Write<uint64_t>(body.Size());
    return file.Append(body.View()).Finish();
}

std::string NormalBundlePath(std::string_view path) {
    std::string lower = ToLower(path);
    // Lowering comes first, so the extension is found in any case: "UI/Icons.TAMREL" becomes
    // "ui/icons".
    if (lower.ends_with(kBundleExtension)) lower.resize(lower.size() - kBundleExtension.size());
    return lower;
}

}  // namespace tamrel
