/*
 * Compares a scene's boxes with a box around the player on a background thread and gathers the
 * indices whose state flips. `Publish` swaps in the boxes, `Tick` moves the player's box, `Watch`
 * does the comparing and `TakeResult` empties the gathered set. The data belongs to the file and
 * not to a component, so the static calls work on the same state as the thread.
 */
#include "world/scenes/scene_bounds_cheaker.h"

#include <condition_variable>
#include <mutex>
#include <set>

#include <glm/vector_relational.hpp>

#include "base/log.h"
#include "core/game_root.h"
#include "engine/scene/transform.h"

namespace tamrel {
namespace {

// All guarded by the mutex.
std::mutex mutex;
std::vector<Bounds> boundsArray;
// Parallel to `boundsArray`; both change under one lock, so an index valid in one is valid in the
// other.
std::vector<bool> lastBoolList;
std::set<int> result;  // A set, so that it stays small when nobody takes it.
Bounds mainPlayerBounds{{}, {16, 10, 25}};

bool Touch(const Bounds& a, const Bounds& b) {
    // Extents are half sizes: on x, 16 and 4 touch up to a centre distance of 20, edge included.
    return glm::all(glm::lessThanEqual(glm::abs(a.center - b.center), a.extents + b.extents));
}

void Watch(const std::stop_token& stop) {
    std::condition_variable_any pause;
    std::unique_lock lock(mutex);
    // The wait gives up the mutex while it sleeps, which lets the other calls in between passes,
    // and a stop request ends it early.
    while (!pause.wait_for(lock, stop, std::chrono::milliseconds(50), [&] { return stop.stop_requested(); })) {
        for (size_t i = 0; i < boundsArray.size(); ++i) {
            const bool touches = Touch(boundsArray[i], mainPlayerBounds);
            if (touches != lastBoolList[i]) result.insert(static_cast<int>(i));
            lastBoolList[i] = touches;
        }
    }
}

}  // namespace

void SceneBoundsCheaker::Publish(std::vector<Bounds> boxes) {
    if (boxes.size() > kMostBoxes) {
        LogError("the scene has {} mesh boxes, and only the first {} are checked", boxes.size(), kMostBoxes);
        boxes.resize(kMostBoxes);
    }
    const std::lock_guard lock(mutex);
    boundsArray = std::move(boxes);
    lastBoolList.assign(boundsArray.size(), false);
    result.clear();
}

std::vector<int> SceneBoundsCheaker::TakeResult() {
    const std::lock_guard lock(mutex);
    // An index says that the state has changed at least once, not what it is now.
    const std::set<int> changed = std::exchange(result, {});
    return {changed.begin(), changed.end()};
}

void SceneBoundsCheaker::Start() {
    thread = std::jthread(Watch);
}

void SceneBoundsCheaker::Tick(const Frame&) {
    if (!GameRoot::maiPlayer) return;
    const std::lock_guard lock(mutex);
    mainPlayerBounds.center = GameRoot::maiPlayer->Position();
}

}  // namespace tamrel
