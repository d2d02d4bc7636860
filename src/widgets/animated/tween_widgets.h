#pragma once

#include "engine/animation/tween.h"
#include "engine/scene/component.h"
#include "engine/ui/events/handlers.h"

namespace tamrel {

/// Pulses the alpha of its object's image while it is enabled.
class ImageFadeTween : public Component {
private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    std::shared_ptr<Tween> M_Tweener;
};

/// Scales its object from 1 to `Scale` again and again while it is enabled, in unscaled time.
class TweenDoScale : public Component {
public:
    Ease ease = Ease::Unset;
    LoopKind loop = LoopKind::Restart;
    UpdateKind update = UpdateKind::Normal;

    float Scale() const { return scale; }
    void SetScale(float to) { scale = std::max(0.f, to); }
    float Duration() const { return duration; }
    void SetDuration(float to) { duration = std::max(0.f, to); }

private:
    void OnEnable() override;
    void OnDisable() override { tween->Kill(); }

    float scale = 2, duration = 2;
    std::shared_ptr<Tween> tween;
};

/// Shrinks its object while it is pressed, and lets it grow back to the scale that it had at the first press.
class TweenScale : public Component, public PointerDownHandler, public PointerUpHandler {
public:
    float endScale = 0.8f, duration = 0.2f;
    std::shared_ptr<Tween> tw;

    void Press();
    void Release();

private:
    void OnPointerDown(PointerData&) override { Press(); }
    void OnPointerUp(PointerData&) override { Release(); }
};

/// Shrinks a button a little while it is pressed, and lets it grow back to scale 1.
class ButtonTween : public Component, public PointerDownHandler, public PointerUpHandler {
public:
    float downEndScale = 0.95f;

    void Press() { GoTo(downEndScale); }
    void Release() { GoTo(1); }

private:
    void OnPointerDown(PointerData&) override { Press(); }
    void OnPointerUp(PointerData&) override { Release(); }
    void GoTo(float scale);

    std::shared_ptr<Tween> tweener;
};

}  // namespace tamrel
