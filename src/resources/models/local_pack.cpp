/*
 * Keeps a partly filled pack file beside its index and a list of the keys whose bytes have
 * arrived. Opening reads the index, then the list, and drops the keys that the file is too short
 * to hold. Write and Forget change the set in memory, and SaveList brings it to disk. One mutex
 * guards the set, and another keeps saves apart.
 */
#include "resources/models/local_pack.h"

#include "base/error.h"
#include "base/log.h"

namespace tamrel {
namespace {

PackIndex ReadIndex(const std::string& path) {
    const Bytes bytes = ReadFile(path);
    return Within(path, [&] { return PackIndex::Read(bytes); });
}

}  // namespace

LocalPack::LocalPack(const std::string& base)
    : listPath(base + std::string(kPackProgressExtension)),
      index(ReadIndex(base + std::string(kPackIndexExtension))),
      file(base + std::string(kPackExtension), File::Mode::Update) {
    if (FileExists(listPath)) Guarded([&] { ReadList(); });
    const auto length = static_cast<int64_t>(file.Size());
    // Must come before the resize, which would hide that the file was cut off: with 1000 bytes on
    // disk, an entry of 200 bytes at 900 ends at 1100 and is dropped.
    changed = 0 < std::erase_if(held, [&](int32_t key) {
                  const MyFileInfo* place = Find(key);
                  return !place || place->position + place->count > length;
              });
    if (length != index.packLength) file.Resize(index.packLength);
}

void LocalPack::ReadList() {
    const Bytes bytes = ReadFile(listPath);
    Within(listPath, [&] { ReadPackProgress(bytes, held); });
}

const MyFileInfo* LocalPack::Find(int key) const {
    const auto found = index.entries.find(key);
    return found == index.entries.end() ? nullptr : &found->second;
}

bool LocalPack::Holds(int key) const {
    const std::lock_guard lock(mutex);
    return held.contains(key);
}

Bytes LocalPack::Read(int key) const {
    const MyFileInfo& place = index.entries.at(key);
    return file.ReadAt(place.position, place.count);
}

void LocalPack::Write(int key, ByteView bytes) {
    // The bytes go in before the key, so an entry that Holds reports can already be read.
    file.WriteAt(index.entries.at(key).position, bytes);
    const std::lock_guard lock(mutex);
    held.insert(key);
    changed = true;
}

void LocalPack::Forget(int key) {
    const std::lock_guard lock(mutex);
    held.erase(key);
    changed = true;
}

bool LocalPack::SaveList() {
    const std::lock_guard oneAtATime(saving);
    std::unique_lock lock(mutex);
    const bool complete = held.size() == index.entries.size();
    // Cleared under the same lock that copies the set, so a Write during the slow disk work marks
    // it as changed again.
    if (!std::exchange(changed, false)) return complete;
    const Bytes list = WritePackProgress(held);
    lock.unlock();
    // The entries first: after a power cut, the list must not name one that never reached the disk.
    file.Sync();
    WriteFile(listPath, list);
    return complete;
}

}  // namespace tamrel
