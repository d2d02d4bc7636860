#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "resources/update/name_slots.h"
#include "resources/update/version_map.h"

namespace tamrel {

/// What the start-up check needs of the local records, copied into flat tables. Comparing a long list with it takes no
/// lock and follows no pointer. Any thread may read it.
class LocalIndex {
public:
    struct Entry {
        size_t nameAt = 0, nameSize = 0, md5Size = 0;  ///< The digest follows the name.
        int64_t fileCount = 0, downVersion = 0;
        bool zipLoad = false;
    };

    LocalIndex() = default;
    explicit LocalIndex(const VersionMap::Entries& all);

    /// Adds a record by its own name, which the index must not have yet. Only before the index is shared.
    void Add(const VersionFileObject& record) { Add(record.fileName, record); }

    /// Null when the table has no record of that name.
    const Entry* Find(std::string_view name) const;

    /// The same, for names met in about the order of the index: the entry after `previous` is tried first, and only
    /// a name found elsewhere costs a search. The first search makes the table that it takes.
    const Entry* FindAfter(const Entry* previous, std::string_view name) const;

    std::string_view Md5Of(const Entry& entry) const { return Text(entry.nameAt + entry.nameSize, entry.md5Size); }

    template <class Visit>
    void ForEachName(Visit visit) const {
        for (const Entry& entry : entries) visit(NameOf(entry));
    }

private:
    std::string_view Text(size_t at, size_t size) const { return std::string_view(text).substr(at, size); }
    std::string_view NameOf(const Entry& entry) const { return Text(entry.nameAt, entry.nameSize); }
    void Add(std::string_view name, const VersionFileObject& record);
    const NameSlots& Slots() const;

    std::string text;  ///< Each name, followed by its digest.
    std::vector<Entry> entries;
    mutable std::once_flag slotsMade;
    mutable NameSlots slots;
};

}  // namespace tamrel
