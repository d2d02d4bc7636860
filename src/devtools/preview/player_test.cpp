#include "devtools/preview/player_test.h"

#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"

namespace tamrel {
namespace {

constexpr float kFadeFraction = 0.3f;
constexpr float kTurnRate = 20;

int StateNumber(std::string_view name) {
    if (name == "Run1") return 1;
    if (name == "Stand") return 2;
    throw Error("the preview has no state \"{}\"", name);
}

}  // namespace

void PlayerTest::ResetTarget(SceneObject* character) {
    target = character ? &character->GetTransform() : nullptr;
    animator = character ? character->GetComponent<Animator>() : nullptr;
}

void PlayerTest::PlayAnim(std::string_view name, bool must) {
    const int state = StateNumber(name);
    if (!animator || (!must && animator->GetInteger("State") == state)) return;
    animator->SetInteger("State", state);
    animator->CrossFade(name, must ? kFadeFraction : 0);
}

void PlayerTest::Move(Vector3 direction, float speed) {
    if (!target) return;
    const float delta = CurrentFrame().delta;
    const float factor = std::clamp(delta * kTurnRate, 0.0f, 1.0f);
    const Quaternion from = target->Rotation(), to = LookRotation(direction);
    const float shortWay = glm::dot(from, to) < 0 ? -1 : 1;
    target->SetRotation(glm::normalize(from * (1 - factor) + to * (factor * shortWay)));
    target->SetPosition(target->Position() + target->Forward() * delta * speed);
}

void CamerFollowTest::TrackTarget() const {
    Camera* camera = Camera::Main();
    if (target && camera) camera->GetTransform().SetPosition(target->Position() + Vector3(xOffset, yOffset, zOffset));
}

}  // namespace tamrel
