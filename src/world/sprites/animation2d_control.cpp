/*
 * Steps one frame index by real time and sends it, with the animation's name, to each part that
 * has joined. Parts are made and found by type in `controllerDic`, but only those in `list` get
 * frames; a part enters it through `SetItemAnim`. `Tick` picks the next index, and the following
 * `Tick` has `ShowNewFrame` fit it to the main sprite's frame count and show it.
 */
#include "world/sprites/animation2d_control.h"

#include "base/clock.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"

namespace tamrel {

SpriteAnimController& Animation2dControl::CreateSpriteAnim(int type, bool effect, SceneObject* go) {
    // A reference into the map, so that setting `part` fills the entry for this type.
    Ref<SpriteAnimController>& part = controllerDic[type];
    if (!part) {
        SceneObject& object = go ? *go : SceneObject::New(std::to_string(type));
        part = effect ? object.AddComponent<SpriteEffectAnimController>() : object.AddComponent<SpriteAnimController>();
        part->animation2D = this;
    }
    return *part;
}

void Animation2dControl::SetItemAnim(SpriteAnimController& part) {
    // A part may report more than once and is listed once. It is then given the current frame,
    // which puts a latecomer in step with the others.
    if (std::ranges::find(list, &part, &Ref<SpriteAnimController>::Get) == list.end()) list.emplace_back(part);
    part.SetAnimByName(curAnimName, curAnimIndex);
}

void Animation2dControl::ChangeAnimation(const std::string& name, float norTime, bool isloopAnim) {
    isLoopAnim = isloopAnim;
    // The same name with a `norTime` of 0 plays on, with only the loop flag updated. Any other
    // value restarts from frame 0; the value itself is not used further.
    if (norTime == 0 && name == curAnimName) return;
    curAnimName = name;
    curAnimIndex = lastAnimIndex = 0;
    curAnimTime = Clock::Now();
    SetAnimByName(name, 0);
}

void Animation2dControl::SetAnimByName(std::string_view name, int index) const {
    for (SpriteAnimController* part : list)
        if (part) part->SetAnimByName(name, index);
}

void Animation2dControl::ChangeAnimationSpeedAll(float speed) {
    // Only 0 pauses this clock. Other speeds let it run at `animTime` and are passed on to the
    // parts.
    Speed = speed == 0;
    for (const SpriteAnimController* part : list)
        if (part) part->ChangeAnimationSpeed(speed);
}

void Animation2dControl::ChangeAnimationSpeed(int type, float speed) const {
    const auto found = controllerDic.find(type);
    if (found != controllerDic.end() && found->second) found->second->ChangeAnimationSpeed(speed);
}

void Animation2dControl::Tick(const Frame&) {
    if (curAnimName.empty() || !mainSprite) return;
    if (curAnimIndex != lastAnimIndex) ShowNewFrame();

    const double now = Clock::Now();
    if (now - curAnimTime <= animTime) return;
    curAnimTime = now;
    // Showing a paused frame again picks up a texture that has arrived since.
    if (Speed)
        SetAnimByName(curAnimName, curAnimIndex);
    else
        curAnimIndex = NextFrameIndex(curAnimIndex);
}

void Animation2dControl::ShowNewFrame() {
    lastAnimIndex = curAnimIndex;
    const int count = mainSprite->GetAnimCount(curAnimName);
    if (count == SpriteAnimController::kNoAnimation) return;
    // A loop starts again from the first frame even when the animation has none. A held last frame leaves
    // `lastAnimIndex` past the end, so that the frame is shown again at the next step.
    if (curAnimIndex >= count) {
        // With 8 frames, index 8 becomes 0 in a loop. Otherwise it becomes 7 while `lastAnimIndex`
        // stays 8, and that difference brings the next `Tick` back here.
        if (isLoopAnim)
            curAnimIndex = lastAnimIndex = 0;
        else
            curAnimIndex = count - 1;
    }
    SetAnimByName(curAnimName, curAnimIndex);
}

void AnimEvent::DestroyOwner() const {
    // Put off until later, because this component is itself part of the object that goes.
    DestroyLater(&Owner());
}

}  // namespace tamrel
