/*
 * Places a cell's holder on the map and passes the cell's object to a child engine made in Awake.
 * The same holder serves many cells in turn, so each load sets the place again and either replaces
 * or clears the object.
 */
#include "world/tiles/fu_gu_tile_info_mono.h"

#include "engine/scene/scene_object.h"
#include "world/tiles/tile_window.h"

namespace tamrel {

void FuGuTileInfoMono::Awake() {
    engine = SceneObject::New("", &GetTransform()).AddComponent<FuGuTextureEngine>();
}

void FuGuTileInfoMono::LoadTileByRunTime(const TileRecord& tile, int column, int row) {
    GetTransform().SetLocalPosition(TileAnchor(column, row));
    if (!engine) return;
    if (tile.object.picture)
        engine->LoadTileByRunTime(tile, row);
    else
        engine->RemoveLast();
}

void FuGuTileInfoMono::ClearTexture() {
    if (engine) engine->RemoveLast();
}

}  // namespace tamrel
