/*
 * Puts objects on a test canvas and plays user input to them. Input functions build device events
 * and pass them to Send, which posts one and steps a frame, so its effects can be checked on
 * return. Events posted directly to the device wait for the next Send and share its frame. AddRect
 * and AddPanel run no frame themselves, whereas Show does.
 */
#include "support/test_ui.h"

#include "engine/ui/graphics/image.h"

namespace tamrel {

using Kind = DeviceEvent::Kind;

SceneObject& TestScreen::Show(std::string_view json, TestEngine::Files files) {
    SceneObject& object = test.Spawn(json, &canvas.GetTransform(), std::move(files));
    test.Step();
    return object;
}

SceneObject& TestScreen::AddRect(std::string name, Rect area, SceneObject* parent) {
    SceneObject& object = SceneObject::New(std::move(name), parent ? &parent->GetTransform() : &canvas.GetTransform());
    RectTransform& rect = object.AddComponent<RectTransform>();
    // Both anchors sit in the parent's lower left corner, so the area is measured from there and
    // does not stretch with the parent.
    rect.SetAnchors({0, 0}, {0, 0});
    rect.SetOffsets(area.Min(), area.Max());
    return object;
}

SceneObject& TestScreen::AddPanel(std::string name, Rect area, Color32 color, SceneObject* parent) {
    SceneObject& object = AddRect(std::move(name), area, parent);
    object.AddComponent<RawImage>().SetColor(ToColor(color));
    return object;
}

SceneObject& TestScreen::Find(std::string_view path) const {
    const Transform* found = canvas.GetTransform().Find(path);
    if (!found) throw Error("there is no \"{}\" under the canvas", path);
    return found->Owner();
}

Rect TestScreen::ScreenRect(const SceneObject& object) {
    Canvas* around = Canvas::Around(object);
    // The camera stays null when no canvas surrounds the object, or when its canvas has none.
    const Camera* camera = around ? around->EventCamera() : nullptr;
    const auto corners = Ref<RectTransform>(RectTransform::Of(object))->WorldCorners();
    // Corners 0 and 2 lie diagonally opposite, which is enough to span the rectangle.
    return Rect::Between(WorldToScreen(corners[0], camera), WorldToScreen(corners[2], camera));
}

void TestScreen::MoveTo(Vector2 point, int pointer) {
    Send({Kind::PointerMove, pointer, point});
}
void TestScreen::Press(Vector2 point, int pointer) {
    Send({Kind::PointerDown, pointer, point});
}
void TestScreen::Release(Vector2 point, int pointer) {
    Send({Kind::PointerUp, pointer, point});
}

void TestScreen::Click(Vector2 point, int pointer) {
    // Press and release each run a frame, so a click takes two.
    Press(point, pointer);
    Release(point, pointer);
}

void TestScreen::Drag(Vector2 from, Vector2 to, int steps, int pointer) {
    Press(from, pointer);
    // Moves in equal parts and ends exactly on the target: from x = 0 to 100 in 4 steps it visits
    // 25, 50, 75 and 100. With the press and the release that makes 6 frames. With no steps the
    // pointer is released at the target without a move.
    for (int step = 1; step <= steps; ++step) MoveTo(from + (to - from) * float(step) / float(steps), pointer);
    Release(to, pointer);
}

void TestScreen::Wheel(Vector2 point, Vector2 notches) {
    // The wheel event carries no position, so the pointer is moved first, within the same frame.
    device.Post({Kind::PointerMove, kMouseLeft, point});
    Send({.kind = Kind::Wheel, .amount = {notches, 0}});
}

void TestScreen::PressKey(Key key, std::initializer_list<Key> modifiers) {
    // Modifiers are queued ahead of the key, so they are already down when it arrives, all in one
    // frame. The releases share the next frame.
    for (Key modifier : modifiers) device.Post({.kind = Kind::KeyDown, .key = modifier});
    Send({.kind = Kind::KeyDown, .key = key});
    for (Key modifier : modifiers) device.Post({.kind = Kind::KeyUp, .key = modifier});
    Send({.kind = Kind::KeyUp, .key = key});
}

void TestScreen::Type(std::string text) {
    Send({.kind = Kind::Text, .text = std::move(text)});
}
void TestScreen::Compose(std::string text) {
    Send({.kind = Kind::Composition, .text = std::move(text)});
}

void TestScreen::Send(DeviceEvent event) {
    device.Post(std::move(event));
    test.Step();
}

}  // namespace tamrel
