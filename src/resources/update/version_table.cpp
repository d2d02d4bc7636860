#include "resources/update/version_table.h"

#include <algorithm>

#include "base/log.h"
#include "base/path.h"
#include "base/scope_exit.h"
#include "core/config/config.h"

namespace tamrel {

using Layout = VersionTableHeader::Layout;

namespace {

/// The order of the server's list, which the packer writes by name.
std::vector<const VersionFileObject*> ByName(const VersionMap::Entries& entries) {
    std::vector<const VersionMap::Entries::value_type*> sorted;
    sorted.reserve(entries.size());
    for (const auto& entry : entries) sorted.push_back(&entry);
    std::ranges::sort(sorted, {}, [](const auto* entry) -> std::string_view { return entry->first; });
    std::vector<const VersionFileObject*> records;
    records.reserve(sorted.size());
    for (const auto* entry : sorted) records.push_back(entry->second.get());
    return records;
}

}  // namespace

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
    // The file is written in the order of the server's list, so the index that the start-up check walks beside the
    // list is made in the order of the file, while each record is at hand.
    auto inFileOrder = std::make_shared<LocalIndex>();
    {
        const ScopeExit keepWhatWasRead([&] { list->Replace(std::move(entries)); });
        // A record appended for a name that the file has already replaces the earlier one, and then the index is
        // made from the map when it is first asked for.
        bool replaced = false;
        for (int32_t i = 0; i < header.count; ++i) {
            auto record = std::make_shared<VersionFileObject>();
            record->D(reader, true);
            VersionRef& place = entries[record->fileName];
            replaced = replaced || place;
            if (!replaced) inFileOrder->Add(*record);
            place = std::move(record);
        }
        if (replaced) inFileOrder.reset();
    }
    if (inFileOrder) KeepIndex(std::move(inFileOrder));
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
        for (const VersionFileObject* record : ByName(entries)) record->S(writer, true);
        return header.count;
    });
    FileReplacement file(savePath);
    file.Append(writer.View());
    // After a power cut an empty table would stand for an empty device, and everything would be fetched again.
    file.Sync();
    file.Commit();
    written = Extent{count, writer.Size()};
}

void VersionTable::KeepIndex(std::shared_ptr<const LocalIndex> made) const {
    const std::lock_guard lock(indexMutex);
    indexedAt = list->Changes();
    index = std::move(made);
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
