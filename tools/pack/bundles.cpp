#include "pack/bundles.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "base/error.h"
#include "base/path.h"
#include "base/text.h"
#include "formats/bundle_file.h"

namespace tamrel {
namespace {

constexpr std::string_view kFolderMark = ".bundle/";

struct SourceFile {
    std::string name;  ///< Inside its bundle.
    std::string path;
    Bytes bytes;
};

void ImportJson(const SourceFile& file, FileSet& entries) {
    // Only the client knows the classes, but a slip in the syntax need not wait for it.
    [[maybe_unused]] const auto parsed = nlohmann::json::parse(file.bytes, nullptr, true, true);
    AddFile(entries, file.name, file.bytes);
}

/// Sources that are checked or converted, by the end of their name. Any other file goes in as it is.
constexpr std::pair<std::string_view, void (*)(const SourceFile&, FileSet&)> kImporters[] = {
    {".json", ImportJson},
};

void Import(const SourceFile& file, FileSet& entries) {
    for (const auto& [ending, import] : kImporters)
        if (ToLower(file.name).ends_with(ending)) return import(file, entries);
    AddFile(entries, file.name, file.bytes);
}

Bytes WriteBundle(std::string_view path, const FileSet& entries) {
    BundleFile bundle{path};
    for (const auto& [name, bytes] : entries) bundle.entries.push_back(EntryOfFile(name, bytes));
    // Whoever asks for a bundle's first asset means the one that it is named after.
    std::ranges::stable_partition(bundle.entries,
                                  [&](const auto& entry) { return EqualsIgnoringCase(entry.name, FileNameOf(path)); });
    return bundle.Write();
}

}  // namespace

void PackBundles(const std::string& folder, FileSet& resources) {
    std::map<std::string, FileSet> bundles;
    for (auto& [name, bytes] : ReadFolder(folder)) {
        const size_t mark = name.find(kFolderMark);
        const bool alone = mark == name.npos;
        const std::string path = NormalBundlePath(alone ? EntryOfFile(name, {}).name : name.substr(0, mark));
        const SourceFile file{alone ? std::string(FileNameOf(name)) : name.substr(mark + kFolderMark.size()),
                              PathUnder(folder, name), std::move(bytes)};
        Within(file.path, [&] { Import(file, bundles[path]); });
    }
    for (const auto& [path, entries] : bundles)
        AddFile(resources, path + std::string(kBundleExtension), WriteBundle(path, entries));
}

}  // namespace tamrel
