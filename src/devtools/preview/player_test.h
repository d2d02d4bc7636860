#pragma once

#include <map>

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
    /// The values of the animator's "State" that the character templates give their two states.
    const std::map<std::string, int, std::less<>> state_dic{{"Run1", 1}, {"Stand", 2}};

    Ref<Animator> animator;
    Ref<Transform> target;
};

/// Holds the main camera at an offset from its target.
struct CamerFollowTest {
    float xOffset = 0, zOffset = -7.5f, yOffset = 5.75f;
    Ref<Transform> target;
    Vector3 velocity{};  ///< In spite of its name, where the camera was put last.

    void TrackTarget();
};

}  // namespace tamrel
