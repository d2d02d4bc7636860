#pragma once

#include "devtools/editor/editable.h"
#include "devtools/preview/joy_stick_test.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/graphics/text.h"

namespace tamrel {

/// Runs the preview scene: a character under a follow camera, and a panel that swaps it, its effect and the scene.
class ViewControler : public Component, public RunsInEditMode {
public:
    Ref<SceneObject> joyStick;
    Ref<Camera> uiCamera;
    Ref<SceneObject> target;     ///< The character.
    Ref<SceneObject> operation;  ///< The panel.
    Ref<Text> message;           ///< Says why the last change was refused.
    float xOffset = 0, zOffset = -15, yOffset = 11.5f;
    float moveSpeed = 2.5f;
    float CharScale = 1;
    bool NavOn = false;

    void SetEnvent();

    // Each takes its id from the panel. An id that names nothing leaves all as it was.
    void ChangeCharModel();
    void ChangeEffect();
    void ChangeScene();

private:
    void Awake() override;
    void Tick(const Frame& frame) override;
    void OnDestroy() override { stick.reset(); }

    void SetNavOn(bool on) { NavOn = on; }
    void ForceScale() const;
    void TryChange(FunctionRef<void()> change) const;

    std::optional<JoyStickTest> stick;
    CamerFollowTest camerFollow;
    Ref<Transform> playerRoot, effectRoot;
    Ref<InputField> inputModelId, inputEffectlId, inputSceneId;
};

/// Gives the scenes of a stand-alone tool their build numbers in place of the game's, and adds the first of them.
class SceneList : public Component {
public:
    std::vector<std::string> scenes;

private:
    void Start() override;
};

}  // namespace tamrel
