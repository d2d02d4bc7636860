/*
 * Looks up bundle entries by name and turns each into an object on first request. The constructor
 * builds an index of lower-case names; Load pairs an entry with a loader that fits its format and
 * the wanted class, and keeps the result under that pair. Loaders receive the store itself as
 * their links, so an asset that refers to others comes back in through Resolve and Load
 * recursively. The checks on progress and depth end such recursion when it goes in a circle or too
 * deep.
 */
#include "engine/assets/asset_store.h"

#include "base/path.h"
#include "base/scope_exit.h"
#include "engine/assets/built_in.h"
#include "engine/assets/bundle.h"
#include "engine/object/registry.h"
#include "engine/scene/template_reader.h"

namespace tamrel {
namespace {

// Assets that need each other in a longer chain than this would use up the stack.
constexpr int kMaxLoadDepth = 32;
// Shared by all stores, because a chain of assets can cross from one store to another. It has no
// lock, so loading must stay on one thread.
int loadDepth = 0;

// The loader's class may be the wanted one or derived from it. The first match in registry order
// wins, and null means that no class fits.
const AssetLoader* FindLoader(std::string_view format, const TypeInfo& wanted) {
    for (const auto& type : Registry::Current().All()) {
        for (const AssetLoader& loader : type->loaders)
            if (type->IsA(wanted) &&
                std::ranges::any_of(loader.formats, [&](auto& own) { return EqualsIgnoringCase(own, format); }))
                return &loader;
    }
    return nullptr;
}

}  // namespace

AssetStore::AssetStore(std::string origin, std::vector<BundleEntry> entries)
    : origin(std::move(origin)), entries(std::move(entries)) {
    // The index holds pointers into the member `entries`, which therefore must not change after
    // this. The parameter of the same name has already been moved from. An entry "ui/Hello" of
    // format "json" is found as "ui/hello", "ui/hello.json" and, from the second loop, "hello".
    for (const BundleEntry& entry : this->entries) {
        byName[ToLower(entry.name)].push_back(&entry);
        byName[ToLower(fmt::format("{}.{}", entry.name, entry.format))].push_back(&entry);
    }
    // Afterwards, so that a full name always wins over a short one.
    for (const BundleEntry& entry : this->entries)
        if (FileNameOf(entry.name) != entry.name) byName[ToLower(FileNameOf(entry.name))].push_back(&entry);
}

std::span<const BundleEntry* const> AssetStore::Named(std::string_view name) const {
    const auto found = byName.find(ToLower(name));
    return found == byName.end() ? std::span<const BundleEntry* const>() : found->second;
}

std::string AssetStore::FileOf(const BundleEntry& entry) const {
    return fmt::format("{}{}.{}", origin, entry.name, entry.format);
}

const BundleEntry* AssetStore::FindEntry(std::string_view name, std::string_view format) const {
    for (const BundleEntry* entry : Named(name))
        if (EqualsIgnoringCase(entry->format, format)) return entry;
    return nullptr;
}

Object* AssetStore::Load(std::string_view name, const TypeInfo& type) {
    // Entries of different formats can share a name, so those without a loader for the wanted
    // class are passed over.
    for (const BundleEntry* entry : Named(name))
        if (const AssetLoader* loader = FindLoader(entry->format, type)) return &Load(*entry, *loader);
    return nullptr;
}

Object& AssetStore::Load(const BundleEntry& entry, const AssetLoader& loader) {
    // This reference stays valid while nested loads add slots, because std::map does not move its
    // elements.
    Loaded& slot = loaded[{&entry, &loader}];
    if (slot.object) return *slot.object;
    // If A needs B and B needs A, the second request for A finds its slot in progress. The depth
    // limit also stops a long chain without a circle: with 32 loads running, the next one throws.
    if (slot.inProgress || loadDepth >= kMaxLoadDepth) throw Error("{} needs itself to be loaded", FileOf(entry));

    slot.inProgress = true;
    ++loadDepth;
    // Runs on an exception too, so a failed load leaves an empty slot that can be tried again.
    const ScopeExit done([&] {
        slot.inProgress = false;
        --loadDepth;
    });
    slot.object = *Within(FileOf(entry), [&] { return loader.load({entry.name, entry.format, entry.bytes, *this}); });
    if (auto* asset = dynamic_cast<Asset*>(slot.object.Get()); asset && asset->name.empty())
        asset->name = FileNameOf(entry.name);
    return *slot.object;
}

std::optional<Scenes::Trees> AssetStore::ReadScene(std::string_view name) {
    const BundleEntry* entry = FindEntry(name, "scene.json");
    if (!entry) return std::nullopt;
    return Within(FileOf(*entry), [&] { return ReadSceneTrees({entry->name, entry->format, entry->bytes, *this}); });
}

void AssetStore::Abandon() {
    for (auto& [key, slot] : loaded) slot.object.Release();
}

Object& AssetStore::Resolve(std::string_view reference, const TypeInfo& type) {
    // The bool counts as 0 or 1, which drops one leading "@" if there is one.
    std::string_view name = reference.substr(reference.starts_with('@'));
    Object* asset = nullptr;
    // "maps/town#door" asks only the bundle "maps/town" for "door". A name without "#" is tried in
    // this store first and then among the built-in resources.
    if (const size_t hash = name.find('#'); hash != name.npos) {
        Bundle* bundle = Bundle::Find(name.substr(0, hash));
        if (!bundle) throw Error("the bundle \"{}\" is not loaded", name.substr(0, hash));
        asset = bundle->Assets().Load(name.substr(hash + 1), type);
    } else if (asset = Load(name, type); !asset) {
        asset = BuiltInResources().Load(name, type);
    }
    if (!asset) throw Error("there is no {} \"{}\"", type.name, reference);
    return *asset;
}

}  // namespace tamrel
