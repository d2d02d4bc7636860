#include "resources/update/local_index.h"

namespace tamrel {

LocalIndex::LocalIndex(const VersionMap::Entries& all) {
    size_t length = 0;
    for (const auto& [name, record] : all) length += name.size() + (record ? record->md5.size() : 0);
    text.reserve(length);
    entries.reserve(all.size());
    slots.Reset(all.size());
    for (const auto& [name, record] : all)
        if (record) Add(name, *record);
}

void LocalIndex::Add(std::string_view name, const VersionFileObject& record) {
    slots.Add(NameSlots::HashOf(name), entries.size());
    entries.push_back({.nameAt = text.size(),
                       .nameSize = name.size(),
                       .md5Size = record.md5.size(),
                       .fileCount = record.fileCount,
                       .downVersion = record.downVersion,
                       .zipLoad = record.zipLoad});
    text.append(name).append(record.md5);
}

const LocalIndex::Entry* LocalIndex::Find(std::string_view name) const {
    const auto isIt = [&](size_t index) { return Text(entries[index].nameAt, entries[index].nameSize) == name; };
    const ptrdiff_t found = slots.Find(NameSlots::HashOf(name), isIt);
    return found < 0 ? nullptr : &entries[found];
}

}  // namespace tamrel
