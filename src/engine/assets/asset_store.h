#pragma once

#include <map>

#include "base/text.h"
#include "engine/scene/asset_source.h"
#include "engine/scene/scenes.h"
#include "formats/bundle_file.h"

namespace tamrel {

struct AssetLoader;

/// Turns entries into objects on first use, and owns those objects. Bundles and the built-in resources are both this.
/// A name is matched without regard to case, and may have its format on the end or leave its folders off.
class AssetStore final : public AssetLinks {
public:
    /// `origin` goes in front of an entry's file name in messages. The entries' bytes must outlive the store.
    AssetStore(std::string origin, std::vector<BundleEntry> entries);

    const std::vector<BundleEntry>& Entries() const { return entries; }

    /// The same object each time, until it is destroyed. Null when no entry of this name loads as such a class; an
    /// error that names the file when the entry is malformed.
    Object* Load(std::string_view name, const TypeInfo& type);

    template <class T>
    T* Load(std::string_view name) {
        return static_cast<T*>(Load(name, kValueType<T*>.Registered()));
    }

    /// The entry of this name and format, for one that is not loaded as an object.
    const BundleEntry* FindEntry(std::string_view name, std::string_view format) const;

    /// New trees from the entry of this name with the format "scene.json".
    std::optional<Scenes::Trees> ReadScene(std::string_view name);

    /// Lets the objects that were loaded live on without the store.
    void Abandon();

    Object& Resolve(std::string_view reference, const TypeInfo& type) override;

    /// What messages call the entry's file: "ui/Hello.json".
    std::string FileOf(const BundleEntry& entry) const;

private:
    struct Loaded {
        Owned<Object> object;
        bool inProgress = false;
    };

    Object& Load(const BundleEntry& entry, const AssetLoader& loader);
    std::span<const BundleEntry* const> Named(std::string_view name) const;

    std::string origin;
    std::vector<BundleEntry> entries;
    TextMap<std::vector<const BundleEntry*>> byName;
    std::map<std::pair<const BundleEntry*, const AssetLoader*>, Loaded> loaded;
};

}  // namespace tamrel
