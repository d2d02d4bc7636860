#pragma once

#include "base/callback.h"
#include "engine/object/reflected.h"
#include "formats/tile_map_file.h"

namespace tamrel {

/// Loads a map's tile file, and unpacks it on a worker.
class FuGuMapInfo : public Shared {
public:
    /// `loadFinish` runs on the main thread, unless the file is missing or damaged, or another load has begun.
    void LoadMap2(int mapId, Action loadFinish);

    /// Known as soon as the load has begun.
    TileMap::Size Size() const { return size; }

    /// Null until the load is done. It never changes, so any thread may read it for as long as it likes.
    const std::shared_ptr<const TileMap>& Tiles() const { return tiles; }

private:
    void Arrive(int load, std::shared_ptr<const TileMap> loaded);

    TileMap::Size size;
    std::shared_ptr<const TileMap> tiles;
    Action loadFinish;
    int loads = 0;
};

}  // namespace tamrel
