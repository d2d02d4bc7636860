#pragma once

#include "engine/host/device.h"
#include "engine/ui/canvas/canvas.h"
#include "support/pixels.h"
#include "support/test_engine.h"

namespace tamrel {

/// An overlay canvas, one unit to a pixel, which a test works as a player would. Every action posts
/// the device events that a window would, and runs the frames that they take. Points are pixels from the bottom left.
class TestScreen {
protected:
    explicit TestScreen(TestEngine& test) : test(test) {}

    /// Clones a template into the canvas and runs a frame.
    SceneObject& Show(std::string_view json, TestEngine::Files files = {});

    /// Makes an object with a rectangle, measured from the bottom left of its parent, which is the canvas by default.
    SceneObject& AddRect(std::string name, Rect area, SceneObject* parent = nullptr);

    /// The same with a plain colour on it.
    SceneObject& AddPanel(std::string name, Rect area, Color32 color = {}, SceneObject* parent = nullptr);

    /// The object at a path under the canvas, or its component. Fails when there is none.
    SceneObject& Find(std::string_view path) const;

    template <class T>
    T& Find(std::string_view path) const {
        return *Ref<T>(Find(path).GetComponent<T>());
    }

    /// Where an object's rectangle is on the screen.
    static Rect ScreenRect(const SceneObject& object);
    Vector2 CenterOf(std::string_view path) const { return ScreenRect(Find(path)).Center(); }

    void MoveTo(Vector2 point, int pointer = kMouseLeft);
    void Press(Vector2 point, int pointer = kMouseLeft);
    void Release(Vector2 point, int pointer = kMouseLeft);
    void Click(Vector2 point, int pointer = kMouseLeft);

    /// Presses, moves in even steps of a frame each, and lets go.
    void Drag(Vector2 from, Vector2 to, int steps = 5, int pointer = kMouseLeft);
    void Wheel(Vector2 point, Vector2 notches);

    void PressKey(Key key, std::initializer_list<Key> modifiers = {});
    void Type(std::string text);
    void Compose(std::string text);

    /// Posts the event and runs a frame.
    void Send(DeviceEvent event);

    Device& device = Service<Device>();
    Canvas& canvas = SceneObject::New("Canvas").AddComponent<Canvas>();

private:
    TestEngine& test;
};

class TestUI : public TestEngine, public TestScreen {
protected:
    explicit TestUI(glm::ivec2 screenSize = {400, 300})
        : TestEngine({.width = screenSize.x, .height = screenSize.y}), TestScreen(static_cast<TestEngine&>(*this)) {}
};

}  // namespace tamrel
