#pragma once

#include "engine/assets/asset_store.h"
#include "engine/assets/load_request.h"

namespace tamrel {

/// A bundle file in memory. Destroying it destroys the assets that were loaded from it.
class Bundle final : public Asset {
public:
    struct Contents;

    explicit Bundle(std::shared_ptr<const Contents> contents);
    ~Bundle() override;

    /// Reads the bundle that starts at `offset` of the file. A missing or damaged one is an error that names the file.
    static Bundle& Load(const std::string& file, uint64_t offset = 0);

    /// Reads a whole bundle file held in memory.
    static Bundle& Read(ByteView bytes);

    /// Reads and checks the file on a worker thread. The request's result is the bundle.
    static std::shared_ptr<LoadRequest> LoadAsync(std::string file, uint64_t offset = 0);

    /// The newest loaded bundle with this path.
    static Bundle* Find(std::string_view path);

    /// Newest first.
    static std::vector<Bundle*> All();

    AssetStore& Assets();

    /// Loads the asset at the start of the next frame, unless the bundle has been unloaded by then.
    std::shared_ptr<LoadRequest> LoadAssetAsync(std::string assetName, const TypeInfo& type);

    /// In the bundle's order, which the packer starts with the asset that is named like the bundle.
    std::vector<std::string> AssetNames();

    void Unload(bool withLoadedObjects);

private:
    void Dispose() override;

    std::shared_ptr<const Contents> contents;
    std::unique_ptr<AssetStore> store;
};

}  // namespace tamrel
