/*
 * Drives small scale and alpha effects with tweens that the components hold on to. Two of them
 * follow enabling and disabling, and two follow presses. They differ in whether one tween is kept
 * and steered, or a new one is made each time.
 */
#include "widgets/animated/tween_widgets.h"

#include "engine/animation/tweens.h"
#include "engine/ui/graphics/image.h"

namespace tamrel {

// The tween is made paused and kept for the component's life, so disabling halts the pulse and
// enabling takes it up again.
void ImageFadeTween::Awake() {
    if (auto* image = Owner().GetComponent<Image>())
        M_Tweener =
            Share(image->FadeTo(0.4f, 0.8f).WithEase(Ease::Linear).WithLoops(Tween::kForever, LoopKind::Yoyo).Pause());
}

void ImageFadeTween::OnEnable() {
    if (M_Tweener) M_Tweener->Play();
}

void ImageFadeTween::OnDisable() {
    if (M_Tweener) M_Tweener->Pause();
}

void TweenDoScale::OnEnable() {
    // The last run may have been killed halfway, so the scale is put back before the new tween
    // starts from it.
    GetTransform().SetLocalScale(Vector3(1));
    tween = Share(ScaleTo(GetTransform(), Vector3(scale), duration));
    tween->WithEase(ease).WithLoops(Tween::kForever, loop).WithUpdate(update).InUnscaledTime();
}

void TweenScale::Press() {
    // One tween serves both ways and is kept when done, so that `Release` can play it backward.
    // `endScale` and `duration` are read when it is made, and later changes do not reach a living
    // one.
    if (!tw || !tw->Alive())
        tw = Share(ScaleTo(GetTransform(), Vector3(endScale), duration).WithEase(Ease::Linear).KeepWhenDone());
    tw->PlayForward();
}

void TweenScale::Release() {
    if (tw) tw->PlayBackward();
}

void ButtonTween::GoTo(float scale) {
    // Without this, a quick press and release would leave two tweens writing the same scale.
    if (tweener) tweener->Kill();
    tweener = Share(ScaleTo(GetTransform(), Vector3(scale), 0.2f));
}

}  // namespace tamrel
