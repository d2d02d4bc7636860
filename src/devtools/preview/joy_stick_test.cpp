/*
 * Turns drags and key presses into the offset of an on-screen knob, and walks the character by
 * that offset. The drag handlers and ReadKeys both write the knob's anchored position, and Update
 * reads it back, so walking does not depend on the source. A drag takes precedence, because the
 * keys are read only while none is under way.
 */
#include "devtools/preview/joy_stick_test.h"

#include "devtools/preview/event_trigger_assist_test.h"
#include "devtools/preview/required_part.h"
#include "engine/host/device.h"
#include "engine/render/camera.h"
#include "engine/scene/engine.h"

namespace tamrel {
namespace {

constexpr float kIdleAlpha = 0.5f;

struct WalkKey {
    Key key;
    float x, y;
};

// An entry's index here is also its bit in heldKeys.
constexpr WalkKey kWalkKeys[] = {{Key::W, 0, 1}, {Key::D, 1, 0}, {Key::S, 0, -1}, {Key::A, -1, 0}};

}  // namespace

JoyStickTest::JoyStickTest(SceneObject& root, Camera* uiCamera, SceneObject* character)
    : player(character),
      UICamera(uiCamera),
      contentTrans(RequiredPart<RectTransform>(root, "content")),
      bg(RequiredPart<RectTransform>(root, "content/bg")),
      finger(RequiredPart<RectTransform>(root, "content/finger")),
      canvasGroup(RequiredPart<CanvasGroup>(root, "content")),
      trigger(root.GetOrAddComponent<EventTrigger>()) {
    canvasGroup->SetAlpha(kIdleAlpha);
    EventTriggerAssistTest::SetEvent(root, EventType::PointerDown,
                                     [this](SceneObject& object) { OnBeginDrag(object); });
    EventTriggerAssistTest::SetEvent(root, EventType::Drag, [this](SceneObject& object) { OnDrag(object); });
    EventTriggerAssistTest::SetEvent(root, EventType::PointerUp, [this](SceneObject& object) { OnEndDrag(object); });
}

JoyStickTest::~JoyStickTest() {
    // Its entries point here.
    Destroy(trigger);
}

void JoyStickTest::Update() {
    if (isDrag)
        player.PlayAnim("Run1", false);
    else
        ReadKeys();
    const Vector2 knob = finger->AnchoredPosition();
    // The knob's y becomes the world's z. A centred knob must not reach Move, which needs a
    // direction to look in; the knob's distance does not affect the speed.
    if (knob != Vector2()) player.Move({knob.x, 0, knob.y}, moveSpeed);
}

void JoyStickTest::ReadKeys() {
    const Device& device = Service<Device>();
    Vector2 dir;
    for (size_t i = 0; i < heldKeys.size(); ++i) {
        const auto [key, x, y] = kWalkKeys[i];
        // Typing blocks new presses only; the release of a key already held still counts below.
        if (device.input.WasPressed(key) && !device.TypingArea()) {
            heldKeys.set(i);
            player.PlayAnim("Run1", true);
        }
        // Only the last release stops the run: with W and D held, letting go of W leaves D's bit
        // set, and letting go of D then plays "Stand".
        if (heldKeys[i] && !device.input.IsHeld(key) && heldKeys.reset(i).none()) player.PlayAnim("Stand", true);
        if (heldKeys[i]) dir += Vector2(x, y);
    }
    // With no key held the sum is zero, which puts the knob back in the centre.
    finger->SetAnchoredPosition(dir * JoyStickRadius);
}

void JoyStickTest::ResetTarget(SceneObject* character) {
    // A key still down must be pressed anew before it walks the new character.
    heldKeys.reset();
    player.ResetTarget(character);
}

void JoyStickTest::OnBeginDrag(SceneObject& root) {
    heldKeys.reset();
    isDrag = true;
    canvasGroup->SetAlpha(1);
    // Remembers the touch that started the drag, so that other fingers on the screen do not move
    // the knob.
    for (const Touch& touch : Service<Device>().input.Touches())
        if (touch.phase == TouchPhase::Began) drivingFinger = touch.finger;
    OnDrag(root);
}

void JoyStickTest::OnDrag(SceneObject&) {
    const std::optional<Vector2> point = contentTrans->ScreenToLocal(PointerPosition(), UICamera);
    // Limits the knob to the radius of 79: a point 158 away is halved, while one 40 away has a
    // factor of 1 and stays.
    if (point) finger->SetAnchoredPosition(*point * (JoyStickRadius / std::max(glm::length(*point), JoyStickRadius)));
}

void JoyStickTest::OnEndDrag(SceneObject&) {
    isDrag = false;
    drivingFinger.reset();
    canvasGroup->SetAlpha(kIdleAlpha);
    bg->SetLocalPosition({});
    finger->SetLocalPosition({});
    player.PlayAnim("Stand", true);
}

Vector2 JoyStickTest::PointerPosition() const {
    const Input& input = Service<Device>().input;
    // An empty drivingFinger equals no touch, so a mouse drag falls through to the pointer's
    // position.
    for (const Touch& touch : input.Touches())
        if (touch.finger == drivingFinger) return touch.position;
    return input.PointerPosition();
}

}  // namespace tamrel
