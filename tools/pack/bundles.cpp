#include "pack/bundles.h"

#include <algorithm>
#include <set>
#include <span>

#include <nlohmann/json.hpp>

#include "base/embedded_file.h"
#include "base/error.h"
#include "base/file.h"
#include "base/path.h"
#include "base/text.h"
#include "formats/bundle_file.h"
#include "pack/model/model_import.h"

namespace tamrel {

std::span<const EmbeddedFile> BuiltInShaders();

namespace {

constexpr std::string_view kFolderMark = ".bundle/";

struct SourceFile {
    std::string name;  ///< Inside its bundle.
    std::string path;
    Bytes bytes;
};

void ImportJson(const SourceFile& file, FileSet& entries) {
    // Only the client knows the classes, but a slip in the syntax need not wait for it.
    [[maybe_unused]] const auto parsed = ReadSourceJson(file.bytes);
    AddFile(entries, file.name, file.bytes);
}

void ImportGltf(const SourceFile& file, FileSet& entries) {
    const std::string templatePath = std::string(EntryOfFile(file.path, {}).name) + ".json";
    const Bytes amendments = FileExists(templatePath) ? ReadFile(templatePath) : "";
    const std::string folder = file.path.substr(0, file.path.rfind('/'));
    const auto readBeside = [&](std::string_view name) { return ReadFile(PathUnder(folder, name)); };
    for (ImportedAsset& asset : ImportModel(EntryOfFile(file.name, {}).name, file.bytes, amendments, readBeside))
        AddFile(entries, asset.name + "." + asset.format, std::move(asset.bytes));
}

/// A model's buffer and its amendments go into what is made of the model.
bool IsPartOfModel(const SourceFile& file) {
    const BundleEntry entry = EntryOfFile(file.path, {});
    const std::string model(entry.name);
    return (entry.format == "bin" || entry.format == "json") &&
           (FileExists(model + ".gltf") || FileExists(model + ".glb"));
}

/// Sources that are checked or converted, by the end of their name. Any other file goes in as it is.
constexpr std::pair<std::string_view, void (*)(const SourceFile&, FileSet&)> kImporters[] = {
    {".json", ImportJson},
    {".gltf", ImportGltf},
    {".glb", ImportGltf},
};

void Import(const SourceFile& file, FileSet& entries) {
    if (IsPartOfModel(file)) return;
    for (const auto& [ending, import] : kImporters)
        if (ToLower(file.name).ends_with(ending)) return import(file, entries);
    AddFile(entries, file.name, file.bytes);
}

std::set<std::string> NamesOf(const FileSet& files) {
    std::set<std::string> names;
    for (const auto& [name, unused] : files) names.insert(name);
    return names;
}

Bytes WriteBundle(std::string_view path, const FileSet& entries) {
    BundleFile bundle{path};
    for (const auto& [name, bytes] : entries) bundle.entries.push_back(EntryOfFile(name, bytes));
    // Whoever asks for a bundle's first asset means the one that it is named after.
    std::stable_partition(bundle.entries.begin(), bundle.entries.end(),
                          [&](const auto& entry) { return EqualsIgnoringCase(entry.name, FileNameOf(path)); });
    return bundle.Write();
}

/// The render pipeline loads these two from bundles, so that a game can replace them. Most games keep ours.
void AddPipelineShaders(std::map<std::string, FileSet>& bundles) {
    for (const auto& [path, bytes] : BuiltInShaders())
        if (path == "CB_Renderer.shader" || path == "Shadowmapping.shader")
            bundles.try_emplace(NormalBundlePath("shader/" + std::string(EntryOfFile(path, {}).name)),
                                FileSet{{std::string(path), Bytes(bytes)}});
}

}  // namespace

void AddBundle(FileSet& resources, std::string_view path, const FileSet& entries) {
    const std::string normal = NormalBundlePath(path);
    AddFile(resources, normal + std::string(kBundleExtension), WriteBundle(normal, entries));
}

void PackBundles(const std::string& folder, FileSet& resources, Sources& sources, Mistakes& mistakes) {
    std::map<std::string, FileSet> bundles;
    for (auto& [name, bytes] : ReadFolder(folder)) {
        const size_t mark = name.find(kFolderMark);
        const bool alone = mark == name.npos;
        const std::string path = NormalBundlePath(alone ? EntryOfFile(name, {}).name : name.substr(0, mark));
        const SourceFile file{alone ? std::string(FileNameOf(name)) : name.substr(mark + kFolderMark.size()),
                              PathUnder(folder, name), std::move(bytes)};
        FileSet& entries = bundles[path];
        const std::set<std::string> before = NamesOf(entries);
        try {
            Import(file, entries);
        } catch (const std::exception& failure) {
            mistakes.push_back(MistakeIn("bundles/" + name, failure));
        }
        for (const auto& [entry, unused] : entries)
            if (!before.contains(entry)) sources[{path + std::string(kBundleExtension), entry}] = "bundles/" + name;
    }
    AddPipelineShaders(bundles);
    for (const auto& [path, entries] : bundles) AddBundle(resources, path, entries);
}

}  // namespace tamrel
