/*
 * Sets the main bars at once and lets the trailing one follow by a tween.
 */
#include "widgets/hud/player_hp_slider.h"

namespace tamrel {

void PlayerHpSlider::SetHp(float value) {
    if (!slider_hp) return;
    slider_hp->SetFillAmount(hp = value);
    if (!allowFade || !slider_fade) return;
    // An older fill still running would compete for the same bar.
    if (trail) trail->Kill();
    trail = Share(slider_fade->FillTo(value, fadeDuration));
}

void PlayerHpSlider::SetNg(float value) {
    if (slider_ng) slider_ng->SetFillAmount(ng = value);
}

}  // namespace tamrel
