#pragma once

#include "engine/render/renderers/line_renderer.h"
#include "engine/scene/transform.h"

namespace tamrel {

/// Stretches the line renderer of its object from there to another transform.
class DrawLineMgr : public Component {
public:
    Ref<Transform> p1;

private:
    void Start() override;
    void Tick(const Frame& frame) override;

    Ref<LineRenderer> line;
};

/// Drifts, spins or swings its object. A swing overrides a drift.
class MotionTransform : public Component {
public:
    Vector3 moveSpeed;    ///< Along its own axes.
    Vector3 rotateSpeed;  ///< Degrees a second about its own axes.
    Vector3 sinRange;
    float frequency = 5;  ///< Radians a second.

private:
    void Tick(const Frame& frame) override;
};

}  // namespace tamrel
