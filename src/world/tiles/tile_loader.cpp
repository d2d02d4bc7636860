/*
 * Turns a map and a centre cell into lists of flat tiles on a worker thread. Request leaves one
 * wanted map and Take collects one finished plan, both under the mutex; a newer request or plan
 * replaces one not yet taken.
 */
#include "world/tiles/tile_loader.h"

#include <utility>

namespace tamrel {
namespace {

// Around row 50, small tiles come from rows 39 to 61 and ground from even rows 38 to 62.
constexpr int kRowsInView = 12;

TilePlan Plan(const TileMap& map, GridPoint centre) {
    TilePlan plan;
    TileWindow(map.size, centre).ForEachCell([&](int column, int row) {
        const int64_t rowsAway = std::abs(row - centre.y);
        if (rowsAway > kRowsInView) return;
        const TileRecord tile = map.At(column, row);
        const auto add = [&](std::vector<PlannedTile>& list, const TileRecord::Layer& layer) {
            if (layer.picture)
                list.push_back(
                    {layer.PackNumber(), *layer.picture, TileOrigin(map.size) + TileAnchor(column, row) * kPixelSize});
        };
        // A ground tile covers two cells each way, so just the cells with even column and row
        // supply one.
        if (column % 2 == 0 && row % 2 == 0) add(plan.ground, tile.ground);
        if (rowsAway < kRowsInView) add(plan.smallTiles, tile.smallTile);
    });
    return plan;
}

}  // namespace

void TileLoader::Request(std::shared_ptr<const TileMap> map, GridPoint centre) {
    const std::lock_guard lock(mutex);
    wantedMap = std::move(map);
    wantedCentre = centre;
    wake.notify_one();
}

std::optional<TilePlan> TileLoader::Take() {
    const std::lock_guard lock(mutex);
    return std::exchange(ready, std::nullopt);
}

void TileLoader::UpdateScene(const std::stop_token& stop) {
    std::unique_lock lock(mutex);
    while (wake.wait(lock, stop, [&] { return wantedMap != nullptr; })) {
        // Moving the pointer out leaves wantedMap null, so the loop sleeps until the next request.
        const std::shared_ptr<const TileMap> map = std::move(wantedMap);
        const GridPoint centre = wantedCentre;
        // Planning runs unlocked, so Request and Take on the main thread need not wait for it.
        lock.unlock();
        TilePlan plan = Plan(*map, centre);
        lock.lock();
        ready = std::move(plan);
    }
}

}  // namespace tamrel
