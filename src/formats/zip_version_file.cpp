#include "formats/zip_version_file.h"

#include "formats/byte_reader.h"
#include "formats/byte_writer.h"

namespace tamrel {
namespace {

ZipVersionFile::Records ReadRecords(ByteReader& reader) {
    constexpr size_t kLeastRecordSize = 3 + 2 * sizeof(int64_t);
    ZipVersionFile::Records records(reader.ReadCount(kLeastRecordSize));
    for (auto& record : records) {
        record.fileName = reader.ReadVarString();
        record.md5 = reader.ReadVarString();
        record.zipFileName = reader.ReadVarString();
        record.zipPosition = reader.Read<int64_t>();
        record.zipCount = reader.Read<int64_t>();
    }
    return records;
}

void WriteRecords(ByteWriter& writer, const ZipVersionFile::Records& records) {
    writer.WriteCount(records.size());
    for (const auto& record : records) {
        writer.WriteVarString(record.fileName).WriteVarString(record.md5).WriteVarString(record.zipFileName);
        writer.Write<int64_t>(record.zipPosition).Write<int64_t>(record.zipCount);
    }
}

}  // namespace

ZipVersionFile ZipVersionFile::LoadByByte(std::optional<ByteView> data) {
    ZipVersionFile table;
    if (data) table.D(*data);
    return table;
}

void ZipVersionFile::D(ByteView data) {
    ByteReader reader(data);
    ZipVersionFile read;
    read.versionV = reader.Read<int64_t>();
    read.list1 = ReadRecords(reader);
    read.zipList = ReadRecords(reader);
    read.GroupMembers();
    *this = std::move(read);
}

Bytes ZipVersionFile::S() const {
    ByteWriter writer;
    writer.Write<int64_t>(versionV);
    WriteRecords(writer, list1);
    WriteRecords(writer, zipList);
    return writer.Finish();
}

void ZipVersionFile::GroupMembers() {
    list1Values.clear();
    for (const auto& member : list1) list1Values[member.zipFileName].push_back(member);
}

}  // namespace tamrel
