#pragma once

#include <thread>
#include <vector>

#include "engine/render/bounds.h"
#include "engine/scene/component.h"

namespace tamrel {

/// Finds out on a thread of its own, every 50 ms, which of a scene's mesh boxes the player's box enters and leaves.
class SceneBoundsCheaker : public Component {
public:
    static constexpr size_t kMostBoxes = 8000;

    /// Starts over with these boxes, none of which counts as touched.
    static void Publish(std::vector<Bounds> boxes);

    /// The indices of the boxes whose state has changed since the last call.
    static std::vector<int> TakeResult();

private:
    void Start() override;
    void Tick(const Frame& frame) override;
    void OnDestroy() override { thread = {}; }

    std::jthread thread;
};

/// Marks water for authoring tools.
class SceneTerrainWaterPainter : public Component {};

}  // namespace tamrel
