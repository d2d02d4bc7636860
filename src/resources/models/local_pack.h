#pragma once

#include <mutex>

#include "base/file.h"
#include "formats/texture_pack.h"

namespace tamrel {

/// The data folder's sparse copy of a texture pack, with its index and the list of the entries that it holds.
/// Any thread may use it.
class LocalPack {
public:
    /// `base` is the files' path without an extension. A malformed index is an error that names the file.
    explicit LocalPack(const std::string& base);

    /// Null for a key that the index lacks.
    const MyFileInfo* Find(int key) const;

    bool Holds(int key) const;
    Bytes Read(int key) const;
    void Write(int key, ByteView bytes);
    void Forget(int key);

    /// Replaces the list on disk, if it has changed. Tells whether the list there names every entry.
    bool SaveList();

private:
    void ReadList();

    const std::string listPath;
    const PackIndex index;
    File file;

    std::mutex saving;
    mutable std::mutex mutex;
    std::set<int32_t> held;
    bool changed = false;
};

}  // namespace tamrel
