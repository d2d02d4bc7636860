#pragma once

#include <string>
#include <vector>

#include "base/text.h"
#include "engine/io/job_pool.h"
#include "resources/update/name_slots.h"

namespace tamrel {

/// Which files lie under a folder. Each folder below it is listed once, beforehand or when it is first asked about, so
/// that a look at many files costs a call to the system for each folder rather than for each file.
class FolderListings {
public:
    explicit FolderListings(std::string root);

    /// Lists these folders at once, on the pool's threads.
    FolderListings(std::string root, const std::vector<std::string_view>& folders, JobPool& pool);
    ~FolderListings();
    FolderListings(const FolderListings&) = delete;
    FolderListings& operator=(const FolderListings&) = delete;

    /// The folder that `Holds` lists for a name.
    static std::string_view FolderOf(std::string_view name);

    /// Whether the name leads to a file inside the root; one that does not is logged.
    bool Admits(std::string_view name) const;

    /// Whether a regular file of that name is there.
    bool Holds(std::string_view name);

    /// Also of that size, which takes a look at the file itself.
    bool Holds(std::string_view name, int64_t size) const;

private:
    enum class Kind : uint8_t { File, Unsure };

    /// One folder's entries, by name.
    struct Listing {
        struct Entry {
            size_t at = 0, size = 0;  ///< In the text.
            Kind kind = Kind::File;
        };

        std::string text;
        std::vector<Entry> entries;
        NameSlots slots;

        void Add(std::string_view name, Kind kind);
        const Kind* Find(std::string_view name) const;
    };

    const Listing& ListingOf(std::string_view folder);
    Listing List(std::string_view folder) const;

    const std::string root;
    const int descriptor;  ///< -1 when the root is missing, and then so is every file.
    TextMap<Listing> listings;
    std::string lastFolder;
    const Listing* last = nullptr;
};

}  // namespace tamrel
