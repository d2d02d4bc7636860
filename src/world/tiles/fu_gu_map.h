#pragma once

#include <map>

#include "engine/scene/scene_object.h"
#include "world/tiles/flat_layer.h"
#include "world/tiles/fu_gu_map_info.h"
#include "world/tiles/fu_gu_texture_engine.h"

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
        // Not member initializers: clang judges the optional below before it has read them.
        Background() : ground(2), smallTiles(1) {}

        FlatLayer ground, smallTiles;
        TileLoader loader;
    };

    void Tick(const Frame& frame) override;
    void OnDestroy() override;

    void FollowPlayer();
    void DrawBackground();
    void UpdateBG();

    /// Parks the objects that the window has left, and shows those that it has reached.
    void MoveWindow(TileWindow next);
    FuGuTextureEngine& CreateGO();

    static inline Ref<FuGuMap> _instance;
    static inline Ref<SceneObject> sceneRoot;

    std::shared_ptr<FuGuMapInfo> curInfo = std::make_shared<FuGuMapInfo>();
    std::optional<Background> background;
    int mapid = 0;
    GridPoint lastItem;  ///< The player's cell.
    TileWindow window;
    std::map<std::pair<int, int>, Ref<FuGuTextureEngine>> objects;  ///< By column and row.
    std::vector<Ref<FuGuTextureEngine>> poolList;
};

}  // namespace tamrel
