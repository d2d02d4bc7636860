#pragma once

#include <atomic>

#include "base/text.h"
#include "resources/update/version_file_object.h"

namespace tamrel {

using VersionRef = std::shared_ptr<VersionFileObject>;

/// Records by file name, for any number of threads.
class VersionMap : public Shared {
public:
    using Entries = TextMap<VersionRef>;

    /// Null when there is none.
    VersionRef Get(std::string_view name) const {
        const std::lock_guard lock(mutex);
        const auto found = entries.find(name);
        return found == entries.end() ? nullptr : found->second;
    }

    /// A null record is ignored.
    void Set(const std::string& name, VersionRef record) {
        const std::lock_guard lock(mutex);
        if (record) entries[name] = std::move(record);
        ++changes;
    }

    bool Remove(const std::string& name) {
        const std::lock_guard lock(mutex);
        ++changes;
        return entries.erase(name) > 0;
    }

    void Replace(Entries others) {
        const std::lock_guard lock(mutex);
        entries.swap(others);
        ++changes;
    }

    /// Gives what `look` makes of the entries, which nobody changes meanwhile.
    template <class Look>
    auto With(Look look) const {
        const std::lock_guard lock(mutex);
        return look(entries);
    }

    size_t Count() const {
        return With([](const Entries& all) { return all.size(); });
    }

    /// Goes up whenever an entry is set or removed.
    uint64_t Changes() const { return changes; }

private:
    mutable std::mutex mutex;
    Entries entries;
    std::atomic<uint64_t> changes = 0;
};

}  // namespace tamrel
