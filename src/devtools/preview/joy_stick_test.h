#pragma once

#include <bitset>
#include <memory>

#include "devtools/preview/player_test.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/layout/rect_transform.h"

namespace tamrel {

/// Walks a character by an on-screen stick, or by W, A, S and D while the stick is idle.
class JoyStickTest {
public:
    static constexpr float JoyStickRadius = 79;

    JoyStickTest(SceneObject& root, Camera* uiCamera, SceneObject* character);
    JoyStickTest(const JoyStickTest&) = delete;
    JoyStickTest& operator=(const JoyStickTest&) = delete;
    ~JoyStickTest();

    float moveSpeed = 0;

    void Update();
    void ResetTarget(SceneObject* character);

    void OnBeginDrag(SceneObject& root);
    void OnDrag(SceneObject& root);
    void OnEndDrag(SceneObject& root);

private:
    void ReadKeys();
    Vector2 PointerPosition() const;

    PlayerTest player;
    Ref<Camera> UICamera;
    Ref<RectTransform> contentTrans, bg, finger;
    Ref<CanvasGroup> canvasGroup;
    Ref<Component> trigger;
    std::optional<int> drivingFinger;  ///< None for the mouse.
    std::bitset<4> heldKeys;           ///< Those whose press was seen; only their releases count.
    bool isDrag = false;
};

}  // namespace tamrel
