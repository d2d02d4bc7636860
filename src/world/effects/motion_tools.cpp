/*
 * Moves things by the frame: one component pins a line's first two points to two transforms, the
 * other animates its own transform.
 */
#include "world/effects/motion_tools.h"

#include <cmath>

#include "engine/scene/scene_object.h"

namespace tamrel {
namespace {

// Compares the squared length, so a vector shorter than 0.00001 counts as unset.
bool IsSet(Vector3 vector) {
    return glm::dot(vector, vector) >= 1e-10f;
}

}  // namespace

void DrawLineMgr::Start() {
    line = Owner().GetComponent<LineRenderer>();
}

void DrawLineMgr::Tick(const Frame&) {
    if (!line || !p1 || line->points.size() < 2) return;
    line->points[0] = GetTransform().Position();
    line->points[1] = p1->Position();
}

void MotionTransform::Tick(const Frame& frame) {
    Transform& own = GetTransform();
    if (IsSet(moveSpeed)) own.SetPosition(own.Position() + own.Rotation() * moveSpeed * frame.delta);
    if (IsSet(rotateSpeed)) own.SetLocalRotation(own.LocalRotation() * FromEuler(rotateSpeed * frame.delta));
    // Replaces the local position, swinging about the parent's origin, so it comes after the
    // drift.
    if (IsSet(sinRange)) own.SetLocalPosition(sinRange * static_cast<float>(std::sin(frame.time * frequency)));
}

}  // namespace tamrel
