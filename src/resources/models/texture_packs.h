#pragma once

#include <map>

#include "resources/models/texture_item_engine.h"

namespace tamrel {

/// The texture packs of the tile maps, by kind and number. Any thread may ask for one, also after the model system has
/// gone: its packs then serve nothing.
class TexturePacks {
public:
    using Pack = std::shared_ptr<TextureItemEngine>;

    /// A frame stops destroying textures once this much real time has gone into it.
    static constexpr double kReleaseBudgetSeconds = 0.003;

    TexturePacks();
    ~TexturePacks();

    Pack GetTextureItemSMTile(int number) { return Get("SmTiles", number, Filter::Point); }
    Pack GetTextureItemTile(int number) { return Get("Tiles", number, Filter::Point); }
    Pack GetTextureItemObject(int number) { return Get("Objects", number, Filter::Trilinear); }

    /// Each frame, on the main thread: opens the packs that are new, and releases idle textures.
    void Tick();

    /// On the main thread: breaks off the transfers, saves the progress, and destroys every texture.
    void Close();

private:
    Pack Get(std::string_view kind, int number, Filter mode);
    std::vector<Pack> TakeNewPacks();
    void ReleaseTextures();

    std::mutex mutex;
    std::unique_ptr<JobPool> reader;
    std::map<std::pair<std::string_view, int>, Pack> registry;
    std::vector<Pack> newPacks;

    // The main thread's own.
    std::vector<Pack> openPacks;
    std::deque<TextureItemEngine::Entry> removeList;
    double nextScan = 0;
};

}  // namespace tamrel
