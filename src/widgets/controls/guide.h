#pragma once

#include "engine/scene/component.h"
#include "engine/ui/events/event_data.h"

namespace tamrel {

class Image;
class Material;
class RectTransform;

/// The tutorial's spotlight, on an image that covers the screen. A step sets `target`, and calls `Init`, `AnimCircle`
/// and `PlayEffect`. Lengths are in the units of the UI canvas.
class GuideMask final : public Component {
public:
    Ref<Image> target;
    float speed = 10;

    // For the scripts.
    float outAlphaSpeed = 20;
    int totalCount = -1;
    int curCount = 0;  ///< How often it has played.

    Ref<Material> material;
    float diameter = 0;  ///< The radius at which the circle ends: half the target's diagonal.
    float origin = 0;    ///< The radius at which it starts, around the whole canvas.
    std::vector<Vector3> corners{4};
    bool playing = false, exiting = false;

    /// Gives the next click, wherever it is, to the callback; one beside the target also plays the effect again. An
    /// image that has no material of its own gets the built-in spotlight.
    void Init(Action callback);

    /// Measures the target and the canvas.
    void AnimCircle();

    /// Shrinks the circle while its rim lights up, and then lets the rim fade.
    void PlayEffect();
    void Clean() { target = nullptr; }

private:
    void Tick(const Frame& frame) override;
    void OnClick(const PointerData& data, const Action& callback);
    RectTransform& CanvasRect() const;
    void Write(const char* name, float value) const;

    Vector2 center;
    float slider = 0, alpha = 0;
};

/// Makes its object known to the scripts' tutorial manager, the global table "LuaGuideNode", for as long as it lives.
class GuideNode final : public Component {
public:
    int step_id = -1, pos = -1;
    std::string luaFileName = "UI/Common/LuaGuideNode";  ///< Run by the first node, to define the manager.

    void SetTable();
    void SetStepID(int id);

private:
    void Awake() override { SetTable(); }
    void OnDestroy() override;
};

}  // namespace tamrel
