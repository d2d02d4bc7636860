#pragma once

#include <string>
#include <vector>

#include "resources/update/name_slots.h"
#include "resources/update/version_map.h"

namespace tamrel {

/// What the start-up check needs of the local records, copied into flat tables. Comparing a long list with it takes no
/// lock and follows no pointer.
class LocalIndex {
public:
    struct Entry {
        size_t nameAt = 0, nameSize = 0, md5Size = 0;  ///< The digest follows the name.
        int64_t fileCount = 0, downVersion = 0;
        bool zipLoad = false;
    };

    explicit LocalIndex(const VersionMap::Entries& all);

    /// Null when the table has no record of that name.
    const Entry* Find(std::string_view name) const;

    std::string_view Md5Of(const Entry& entry) const { return Text(entry.nameAt + entry.nameSize, entry.md5Size); }

    template <class Visit>
    void ForEachName(Visit visit) const {
        for (const Entry& entry : entries) visit(Text(entry.nameAt, entry.nameSize));
    }

private:
    std::string_view Text(size_t at, size_t size) const { return std::string_view(text).substr(at, size); }
    void Add(std::string_view name, const VersionFileObject& record);

    std::string text;  ///< Each name, followed by its digest.
    std::vector<Entry> entries;
    NameSlots slots;
};

}  // namespace tamrel
