/*
 * Drives a character's transform and animator for the preview, and places the main camera relative
 * to a target. Without a target or animator the matching calls do nothing, so a preview without a
 * character still runs.
 */
#include "devtools/preview/player_test.h"

#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"

namespace tamrel {
namespace {

constexpr float kFadeFraction = 0.3f;
constexpr float kTurnRate = 20;

}  // namespace

void PlayerTest::ResetTarget(SceneObject* character) {
    target = character ? &character->GetTransform() : nullptr;
    animator = character ? character->GetComponent<Animator>() : nullptr;
}

void PlayerTest::PlayAnim(std::string_view name, bool must) {
    const auto known = state_dic.find(name);
    if (known == state_dic.end()) throw Error("the preview has no state \"{}\"", name);
    const int state = known->second;
    // Lets Update ask for "Run1" each frame without restarting it; `must` skips that check.
    if (!animator || (!must && animator->GetInteger("State") == state)) return;
    animator->SetInteger("State", state);
    animator->CrossFade(name, must ? kFadeFraction : 0);
}

void PlayerTest::Move(Vector3 direction, float speed) {
    if (!target) return;
    const float delta = CurrentFrame().delta;
    // At 0.02 seconds a frame the factor is 0.4 of the remaining turn; from 0.05 seconds up it is
    // 1, and the turn completes at once.
    const float factor = std::clamp(delta * kTurnRate, 0.0f, 1.0f);
    const Quaternion from = target->Rotation(), to = LookRotation(direction);
    // A quaternion and its negative are the same rotation, so flipping the sign makes the blend
    // take the shorter arc.
    const float shortWay = glm::dot(from, to) < 0 ? -1 : 1;
    target->SetRotation(glm::normalize(from * (1 - factor) + to * (factor * shortWay)));
    // Steps along the facing just set, not along `direction`, so the character walks in a curve
    // while it turns.
    target->SetPosition(target->Position() + target->Forward() * delta * speed);
}

void CamerFollowTest::TrackTarget() {
    Camera* camera = Camera::Main();
    if (!target || !camera) return;
    velocity = target->Position() + Vector3(xOffset, yOffset, zOffset);
    camera->GetTransform().SetPosition(velocity);
}

}  // namespace tamrel
