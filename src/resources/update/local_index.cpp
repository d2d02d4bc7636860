#include "resources/update/local_index.h"

namespace tamrel {

LocalIndex::LocalIndex(const VersionMap::Entries& all) {
    size_t length = 0;
    for (const auto& [name, record] : all) length += name.size() + (record ? record->md5.size() : 0);
    text.reserve(length);
    entries.reserve(all.size());
    for (const auto& [name, record] : all)
        if (record) Add(name, *record);
}

void LocalIndex::Add(std::string_view name, const VersionFileObject& record) {
    entries.push_back({.nameAt = text.size(),
                       .nameSize = name.size(),
                       .md5Size = record.md5.size(),
                       .fileCount = record.fileCount,
                       .downVersion = record.downVersion,
                       .zipLoad = record.zipLoad});
    text.append(name).append(record.md5);
}

const NameSlots& LocalIndex::Slots() const {
    std::call_once(slotsMade, [&] {
        slots.Reset(entries.size());
        for (size_t i = 0; i < entries.size(); ++i) slots.Add(NameSlots::HashOf(NameOf(entries[i])), i);
    });
    return slots;
}

const LocalIndex::Entry* LocalIndex::Find(std::string_view name) const {
    const auto isIt = [&](size_t index) { return NameOf(entries[index]) == name; };
    const ptrdiff_t found = Slots().Find(NameSlots::HashOf(name), isIt);
    return found < 0 ? nullptr : &entries[found];
}

const LocalIndex::Entry* LocalIndex::FindAfter(const Entry* previous, std::string_view name) const {
    const Entry* next = previous ? previous + 1 : entries.data();
    if (next < entries.data() + entries.size() && NameOf(*next) == name) return next;
    return Find(name);
}

}  // namespace tamrel
