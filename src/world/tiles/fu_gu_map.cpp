/*
 * Keeps the tiles around the main player on show while the player moves and maps change. LoadMap
 * starts a load, whose end calls UpdateBG; after that, UpdateBG runs whenever the player enters
 * another cell. It asks the loader thread for a plan of the flat layers, which a later Tick takes
 * and draws, and moves the window of cell holders at once.
 */
#include "world/tiles/fu_gu_map.h"

#include "base/log.h"
#include "core/game_root.h"
#include "engine/object/bind.h"
#include "resources/models/model_system.h"

namespace tamrel {

FuGuMap& FuGuMap::Instance() {
    if (!_instance) {
        // The static reference can outlive the map component, so a root left from before goes
        // first, with the holders under it.
        Destroy(sceneRoot);
        sceneRoot = SceneObject::New("FuGuMapRoot");
        _instance = SceneObject::New("").AddComponent<FuGuMap>();
    }
    return *_instance;
}

void FuGuMap::LoadMap(int mapID) {
    Guarded([&] {
        ModelSystem::Instance();
        if (!background) background.emplace();
        if (std::exchange(mapid, mapID) != mapID) {
            // Empties the window while the old map is still current. Otherwise cells in both the
            // old and new windows would count as filled and keep the old map's objects.
            MoveWindow({});
            curInfo->LoadMap2(mapID, Bind(this, &FuGuMap::UpdateBG));
        }
        sceneRoot->GetTransform().SetLocalScale(Vector3(kPixelSize));
        sceneRoot->GetTransform().SetPosition(TileOrigin(curInfo->Size()));
    });
}

void FuGuMap::Tick(const Frame&) {
    if (!background) return;
    FollowPlayer();
    DrawBackground();
}

void FuGuMap::FollowPlayer() {
    if (!GameRoot::maiPlayer) return;
    const Vector2 place = MapGrid::Instance().Vector3ToGrid(GameRoot::maiPlayer->Position());
    const GridPoint cell{Truncate(place.x), Truncate(place.y)};
    // The cell is stored even while tiles are still loading, so the UpdateBG at the end of the
    // load starts from where the player is by then.
    if (std::exchange(lastItem, cell) != cell) UpdateBG();
}

void FuGuMap::DrawBackground() {
    ModelSystem& models = ModelSystem::Instance();
    // Most frames have no new plan, and the layers then draw what they were last shown.
    if (const std::optional<TilePlan> plan = background->loader.Take()) {
        background->ground.Show(plan->ground, [&](int pack) { return models.packs->GetTextureItemTile(pack); });
        background->smallTiles.Show(plan->smallTiles,
                                    [&](int pack) { return models.packs->GetTextureItemSMTile(pack); });
    }
    background->ground.Draw(*ModelSystem::TransparentMat1);
    background->smallTiles.Draw(*ModelSystem::TransparentMat2);
}

void FuGuMap::UpdateBG() {
    if (!curInfo->Tiles()) return;
    background->loader.Request(curInfo->Tiles(), lastItem);
    // The window is cut to the map: at column 10, row 5 of a 100 by 100 map it covers columns 0 to
    // 24 and rows 0 to 34.
    MoveWindow(TileWindow(curInfo->Size(), lastItem));
}

void FuGuMap::MoveWindow(TileWindow next) {
    // Parking comes before filling, so the holders just given up serve the cells just reached.
    std::erase_if(holders, [&](const auto& entry) {
        const auto& [cell, holder] = entry;
        if (next.Contains(cell.first, cell.second)) return false;
        if (holder) poolList.emplace_back(holder)->ClearTexture();
        return true;
    });
    const TileWindow previous = std::exchange(window, next);
    window.ForEachCell([&](int column, int row) {
        if (previous.Contains(column, row)) return;
        const TileRecord tile = curInfo->Tiles()->At(column, row);
        if (!tile.Empty()) (holders[{column, row}] = CreateGO())->LoadTileByRunTime(tile, column, row);
    });
}

FuGuTileInfoMono& FuGuMap::CreateGO() {
    // A parked holder may have been destroyed in the meantime, which leaves a null reference to
    // pass over.
    while (!poolList.empty()) {
        FuGuTileInfoMono* parked = poolList.back();
        poolList.pop_back();
        if (parked) return *parked;
    }
    return SceneObject::New("", &sceneRoot->GetTransform()).AddComponent<FuGuTileInfoMono>();
}

void FuGuMap::OnDestroy() {
    MoveWindow({});
    background.reset();
}

}  // namespace tamrel
