#pragma once

#include "resources/update/local_index.h"

namespace tamrel {

/// Which version of each resource file is on this device, in memory and in a file. A kill at any moment leaves a file
/// that can be read. Any thread may use it.
class VersionTable : public Shared {
public:
    /// The `versionStr` of the layout that is written.
    static constexpr std::string_view kCurrentLayout = "1.1";

    const std::shared_ptr<VersionMap> list = std::make_shared<VersionMap>();
    std::atomic<int64_t> versionvalue = 0;  ///< The version of the packaged resources that the table is based on.
    std::atomic<int64_t> checkVersion = 0;  ///< The server's version at the last completed update.
    std::string v;                          ///< The scripts' own.

    std::string SavePath() const;
    void SetSavePath(std::string path);

    /// An empty path means the table of the platform folder. A damaged file is logged and removed, and the records
    /// before the damage are kept. Tells whether the file was there and read whole.
    bool LoadToLocalPath(std::string path, std::string_view versionStr);

    /// Writes one record for each file, but never an empty table over an existing file. A failure is logged.
    void SaveFile();

    /// Records a finished download, in memory and at the end of the file. A failure to write is logged.
    void AddVersion(const VersionRef& record);

    /// In memory only.
    void AddDicObject(const VersionRef& record);

    VersionRef GetObject(std::string_view fileName) const { return fileName.empty() ? nullptr : list->Get(fileName); }
    void Delete() { list->Replace({}); }

    /// The records as they are now, kept until one is set or removed. Made while the records are fresh in memory, it
    /// spares the check a walk through all of them when it matters most.
    std::shared_ptr<const LocalIndex> Index() const;

    /// For a change to a record in place.
    void ForgetIndex();

private:
    /// How far the file's counted records reach.
    struct Extent {
        int32_t count = 0;
        uint64_t end = 0;
    };

    static std::optional<Extent> Measure(ByteView bytes);
    void Read(ByteView bytes, VersionTableHeader::Layout layout);
    void KeepIndex(std::shared_ptr<const LocalIndex> made) const;
    void WriteAll();
    bool Append(const VersionRecord& record);

    mutable std::mutex fileMutex;  ///< Taken before the list's.
    mutable std::mutex indexMutex;
    mutable std::shared_ptr<const LocalIndex> index;
    mutable uint64_t indexedAt = 0;  ///< The list's changes when the index was made.
    std::string savePath;
    std::optional<Extent> written;  ///< As this table last left the file.
};

}  // namespace tamrel
