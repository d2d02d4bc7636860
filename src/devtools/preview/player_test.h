#pragma once

#include "engine/animation/animator.h"
#include "engine/scene/transform.h"

namespace tamrel {

/// Turns, walks and animates the previewed character.
class PlayerTest {
public:
    explicit PlayerTest(SceneObject* character) { ResetTarget(character); }

    void ResetTarget(SceneObject* character);

    /// "Run1" or "Stand". With `must` it fades in; without, it starts at once unless it is the state already.
    void PlayAnim(std::string_view name, bool must);

    void Move(Vector3 direction, float speed);

private:
    Ref<Animator> animator;
    Ref<Transform> target;
};

/// Holds the main camera at an offset from its target.
struct CamerFollowTest {
    float xOffset = 0, zOffset = -7.5f, yOffset = 5.75f;
    Ref<Transform> target;

    void TrackTarget() const;
};

}  // namespace tamrel
