#pragma once

#include <map>

#include "engine/scene/scene_object.h"
#include "world/tiles/flat_layer.h"
#include "world/tiles/fu_gu_map_info.h"
#include "world/tiles/fu_gu_tile_info_mono.h"

namespace tamrel {

/// Shows the tiles of the current map in a window around the main player, so a frame costs the same on any map.
class FuGuMap : public Component {
public:
    /// Made on first use in the active scene, and gone with it.
    static FuGuMap& Instance();

    /// The old map's objects go at once; its ground stays until the new one is ready.
    void LoadMap(int mapID);

private:
    /// What the first map brings with it.
    struct Background {
        // A constructor, not member initialisers: a nested type's initialisers count only once the enclosing class is
        // complete, which is too late for the optional below to see that it can be made.
        Background() : ground(2), smallTiles(1) {}

        FlatLayer ground, smallTiles;
        TileLoader loader;
    };

    void Tick(const Frame& frame) override;
    void OnDestroy() override;

    void FollowPlayer();
    void DrawBackground();
    void UpdateBG();

    /// Parks the holders of the cells that the window has left, and fills holders for those that it has reached.
    void MoveWindow(TileWindow next);
    FuGuTileInfoMono& CreateGO();

    static inline Ref<FuGuMap> _instance;
    static inline Ref<SceneObject> sceneRoot;

    std::shared_ptr<FuGuMapInfo> curInfo = std::make_shared<FuGuMapInfo>();
    std::optional<Background> background;
    int mapid = 0;
    GridPoint lastItem;  ///< The player's cell.
    TileWindow window;
    std::map<std::pair<int, int>, Ref<FuGuTileInfoMono>> holders;  ///< By column and row.
    std::vector<Ref<FuGuTileInfoMono>> poolList;
};

}  // namespace tamrel
