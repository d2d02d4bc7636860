/*
 * Reads and writes the records of resource files, in a short remote form and a longer local one,
 * and the header of the local table. Both forms share one pair of methods, in which a flag adds
 * the local fields at the end. Each writer and its reader must name the fields in the same order,
 * since nothing in the bytes marks them.
 */
#include "formats/version_records.h"

#include "base/error.h"

namespace tamrel {

void VersionRecord::S(ByteWriter& writer, bool local) const {
    writer.WriteVarString(md5).WriteVarString(fileName);
    writer.Write<int64_t>(fileCount).Write<bool>(needFile).Write<int64_t>(downVersion);
    if (!local) return;
    writer.Write<int64_t>(zipPosition).WriteVarString(zipFileName).WriteVarString(zipFileMd5);
    writer.Write<bool>(zipLoad).Write<int64_t>(zipCount);
}

// Without the local form, the zip fields keep the values they had.
void VersionRecord::D(ByteReader& reader, bool local) {
    md5 = reader.ReadVarString();
    fileName = reader.ReadVarString();
    fileCount = reader.Read<int64_t>();
    needFile = reader.Read<bool>();
    downVersion = reader.Read<int64_t>();
    if (!local) return;
    zipPosition = reader.Read<int64_t>();
    zipFileName = reader.ReadVarString();
    zipFileMd5 = reader.ReadVarString();
    zipLoad = reader.Read<bool>();
    zipCount = reader.Read<int64_t>();
}

Bytes VersionRecord::ToByte() const {
    ByteWriter writer;
    S(writer, true);
    return writer.Finish();
}

void ReadVersionList(ByteView bytes, FunctionRef<void(VersionRecord&)> take) {
    // Two empty strings of 1 byte each, a bool and two int64: 19 bytes.
    constexpr size_t kLeastRecordSize = 3 + 2 * sizeof(int64_t);
    ByteReader reader(bytes);
    // One record serves the whole list. D assigns every remote field anew, so it does not matter
    // if `take` moved the strings away.
    VersionRecord record;
    for (size_t left = reader.ReadCount(kLeastRecordSize); left > 0; --left) {
        record.D(reader, false);
        take(record);
    }
}

Bytes WriteVersionList(const std::vector<VersionRecord>& records) {
    ByteWriter writer;
    writer.WriteCount(records.size());
    for (const VersionRecord& record : records) record.S(writer, false);
    return writer.Finish();
}

VersionTableHeader VersionTableHeader::Read(ByteReader& reader, Layout layout) {
    VersionTableHeader header{.versionvalue = reader.Read<int64_t>()};
    if (layout == Layout::Current) {
        // Read only to step over it; its value is not checked.
        reader.Read<int32_t>();
        header.checkVersion = reader.Read<int64_t>();
    }
    header.count = reader.Read<int32_t>();
    if (header.count < 0) throw Error("the record count {} is negative", header.count);
    return header;
}

// Writes the current layout alone. The count lands at 8 + 4 + 8 = 20, which is kCountOffset, so
// the two must change together.
void VersionTableHeader::Write(ByteWriter& writer) const {
    writer.Write<int64_t>(versionvalue).Write<int32_t>(1).Write<int64_t>(checkVersion).Write<int32_t>(count);
}

}  // namespace tamrel
