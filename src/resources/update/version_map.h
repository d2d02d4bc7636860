#pragma once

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
    }

    bool Remove(const std::string& name) {
        const std::lock_guard lock(mutex);
        return entries.erase(name) > 0;
    }

    void Replace(Entries others) {
        const std::lock_guard lock(mutex);
        entries.swap(others);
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

private:
    mutable std::mutex mutex;
    Entries entries;
};

}  // namespace tamrel
