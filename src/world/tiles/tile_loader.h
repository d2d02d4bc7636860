#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>

#include "world/tiles/tile_window.h"

namespace tamrel {

struct PlannedTile {
    int pack, picture;
    Vector3 position;
};

/// What the two flat layers show around one place.
struct TilePlan {
    std::vector<PlannedTile> ground, smallTiles;
};

/// Works out the flat layers on a thread of its own, which sleeps while nothing is asked and ends with the loader.
class TileLoader {
public:
    /// Takes the place of a request that has not been started on.
    void Request(std::shared_ptr<const TileMap> map, GridPoint centre);

    /// The newest plan that is ready, once.
    std::optional<TilePlan> Take();

private:
    void UpdateScene(const std::stop_token& stop);

    std::mutex mutex;
    std::condition_variable_any wake;
    std::shared_ptr<const TileMap> wantedMap;
    GridPoint wantedCentre;
    std::optional<TilePlan> ready;
    std::jthread thread{[this](const std::stop_token& stop) { UpdateScene(stop); }};
};

}  // namespace tamrel
