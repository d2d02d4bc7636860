#include "resources/update/version_table.h"

#include "base/log.h"
#include "base/path.h"
#include "base/scope_exit.h"
#include "core/config/config.h"

namespace tamrel {

using Layout = VersionTableHeader::Layout;

std::string VersionTable::SavePath() const {
    const std::lock_guard lock(fileMutex);
    return savePath;
}

void VersionTable::SetSavePath(std::string path) {
    const std::lock_guard lock(fileMutex);
    savePath = std::move(path);
    written.reset();
}

bool VersionTable::LoadToLocalPath(std::string path, std::string_view versionStr) {
    if (path.empty()) path = PathUnder(Config::PlatformFolder(), kVersionTableName);
    SetSavePath(path);
    if (!FileExists(path)) return false;
    const Bytes bytes = ReadFile(path);
    if (bytes.size() < sizeof(int32_t)) return false;
    const auto read = [&] { Read(bytes, versionStr == kCurrentLayout ? Layout::Current : Layout::Old); };
    if (Guarded([&] { Within(path, read); })) return true;
    RemoveFile(path);
    return false;
}

void VersionTable::Read(ByteView bytes, Layout layout) {
    constexpr size_t kUsualRecordSize = 64;
    ByteReader reader(bytes);
    const auto header = VersionTableHeader::Read(reader, layout);
    versionvalue = header.versionvalue;
    checkVersion = header.checkVersion;

    VersionMap::Entries entries(bytes.size() / kUsualRecordSize);
    const ScopeExit keepWhatWasRead([&] { list->Replace(std::move(entries)); });
    for (int32_t i = 0; i < header.count; ++i) {
        auto record = std::make_shared<VersionFileObject>();
        record->D(reader, true);
        VersionRef& place = entries[record->fileName];
        place = std::move(record);
    }
}

void VersionTable::SaveFile() {
    const std::lock_guard lock(fileMutex);
    if (list->Count() == 0 && FileExists(savePath)) return LogInfo("0   --- ");
    Guarded([&] { WriteAll(); });
}

void VersionTable::WriteAll() {
    ByteWriter writer;
    const int32_t count = list->With([&](const VersionMap::Entries& entries) {
        const VersionTableHeader header{versionvalue, checkVersion, static_cast<int32_t>(entries.size())};
        header.Write(writer);
        for (const auto& [name, record] : entries) record->S(writer, true);
        return header.count;
    });
    FileReplacement file(savePath);
    file.Append(writer.View());
    // After a power cut an empty table would stand for an empty device, and everything would be fetched again.
    file.Sync();
    file.Commit();
    written = Extent{count, writer.Size()};
}

std::shared_ptr<const LocalIndex> VersionTable::Index() const {
    const std::lock_guard lock(indexMutex);
    if (!index || indexedAt != list->Changes()) {
        indexedAt = list->Changes();
        index = list->With([](const VersionMap::Entries& all) { return std::make_shared<const LocalIndex>(all); });
    }
    return index;
}

void VersionTable::ForgetIndex() {
    const std::lock_guard lock(indexMutex);
    index.reset();
}

void VersionTable::AddDicObject(const VersionRef& record) {
    if (record) list->Set(record->fileName, record);
}

void VersionTable::AddVersion(const VersionRef& record) {
    if (!record) return;
    const std::lock_guard lock(fileMutex);
    AddDicObject(record);
    Guarded([&] {
        if (!Append(*record)) WriteAll();
    });
}

/// Tells false when the file is no table that could be added to.
bool VersionTable::Append(const VersionRecord& record) {
    File file(savePath, File::Mode::Update);
    if (const uint64_t size = file.Size(); !written || written->end != size) {
        written = Measure(file.ReadAt(0, size));
        if (!written) return false;
        file.Resize(written->end);
    }

    // Append first: a crash between the two writes then loses a record, never the table.
    const Extent before = *std::exchange(written, std::nullopt);
    const Bytes bytes = record.ToByte();
    file.WriteAt(before.end, bytes);
    file.WriteAt(VersionTableHeader::kCountOffset, ByteWriter().Write<int32_t>(before.count + 1).View());
    written = Extent{before.count + 1, before.end + bytes.size()};
    return true;
}

std::optional<VersionTable::Extent> VersionTable::Measure(ByteView bytes) {
    try {
        ByteReader reader(bytes);
        const int32_t count = VersionTableHeader::Read(reader, Layout::Current).count;
        VersionRecord skipped;
        for (int32_t i = 0; i < count; ++i) skipped.D(reader, true);
        return Extent{count, reader.Position()};
    } catch (const Error&) {
        return std::nullopt;
    }
}

}  // namespace tamrel
