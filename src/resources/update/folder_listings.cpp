#include "resources/update/folder_listings.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/log.h"
#include "base/path.h"

namespace tamrel {
namespace {

/// The name as seen from the root: its leading slashes mean nothing there.
std::string_view Relative(std::string_view name) {
    const size_t start = name.find_first_not_of('/');
    return start == name.npos ? std::string_view() : name.substr(start);
}

}  // namespace

FolderListings::FolderListings(std::string root)
    : root(std::move(root)), descriptor(open(this->root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {}

FolderListings::FolderListings(std::string root, const std::vector<std::string_view>& folders, JobPool& pool)
    : FolderListings(std::move(root)) {
    std::vector<Listing> listed(folders.size());
    pool.ParallelFor(folders.size(), [&](size_t index) { listed[index] = List(folders[index]); });
    for (size_t index = 0; index < folders.size(); ++index) listings.emplace(folders[index], std::move(listed[index]));
}

FolderListings::~FolderListings() {
    if (descriptor >= 0) close(descriptor);
}

bool FolderListings::Admits(std::string_view name) const {
    // Most names plainly stay inside, and only the others are given to the full check.
    const bool plain =
        !name.empty() && !name.starts_with('/') && name.find("..") == name.npos && name.find('\0') == name.npos;
    return plain || Guarded([&] { PathUnder(root, name); });
}

std::string_view FolderListings::FolderOf(std::string_view name) {
    name = Relative(name);
    const size_t slash = name.rfind('/');
    return slash == name.npos ? std::string_view() : name.substr(0, slash);
}

bool FolderListings::Holds(std::string_view name) {
    name = Relative(name);
    const size_t slash = name.rfind('/');
    const std::string_view file = slash == name.npos ? name : name.substr(slash + 1);
    if (file.empty()) return false;
    const Kind* kind = ListingOf(FolderOf(name)).Find(file);
    if (!kind || *kind == Kind::File) return kind != nullptr;
    struct stat found {};
    return fstatat(descriptor, std::string(name).c_str(), &found, 0) == 0 && S_ISREG(found.st_mode);
}

bool FolderListings::Holds(std::string_view name, int64_t size) const {
    name = Relative(name);
    struct stat found {};
    return !name.empty() && fstatat(descriptor, std::string(name).c_str(), &found, 0) == 0 && S_ISREG(found.st_mode) &&
           found.st_size == size;
}

const FolderListings::Listing& FolderListings::ListingOf(std::string_view folder) {
    // Lists mostly keep the files of a folder together.
    if (last && folder == lastFolder) return *last;
    auto found = listings.find(folder);
    if (found == listings.end()) found = listings.emplace(folder, List(folder)).first;
    lastFolder = folder;
    return *(last = &found->second);
}

FolderListings::Listing FolderListings::List(std::string_view folder) const {
    Listing listing;
    const int opened = descriptor < 0 ? -1
                                      : openat(descriptor, folder.empty() ? "." : std::string(folder).c_str(),
                                               O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* const entries = opened < 0 ? nullptr : fdopendir(opened);
    if (!entries) {
        if (opened >= 0) close(opened);
        return listing;
    }
    while (const dirent* entry = readdir(entries)) {
        // Only a plain file counts, and a link or an entry of unknown kind is looked at when asked about.
        if (entry->d_type == DT_REG || entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN)
            listing.Add(entry->d_name, entry->d_type == DT_REG ? Kind::File : Kind::Unsure);
    }
    closedir(entries);
    return listing;
}

void FolderListings::Listing::Add(std::string_view name, Kind kind) {
    slots.Add(NameSlots::HashOf(name), entries.size());
    entries.push_back({text.size(), name.size(), kind});
    text.append(name);
}

const FolderListings::Kind* FolderListings::Listing::Find(std::string_view name) const {
    const auto isIt = [&](size_t index) {
        return std::string_view(text).substr(entries[index].at, entries[index].size) == name;
    };
    const ptrdiff_t found = slots.Find(NameSlots::HashOf(name), isIt);
    return found < 0 ? nullptr : &entries[found].kind;
}

}  // namespace tamrel
