#pragma once

#include "engine/ui/graphics/image.h"

namespace tamrel {

/// Lets the filled image on its object trail behind another one when that falls, and keep up when it rises.
class FadeSlider : public Component {
public:
    Ref<Image> target;
    float factor = 0.2f;  ///< The share of the gap that it closes in a frame.

private:
    void Awake() override { m_slider = Owner().GetComponent<Image>(); }

    void Tick(const Frame&) override {
        if (!target || !m_slider) return;
        const float wanted = target->FillAmount(), gap = std::max(m_slider->FillAmount() - wanted, 0.f);
        m_slider->SetFillAmount(wanted + gap * (1 - glm::clamp(factor, 0.f, 1.f)));
    }

    Ref<Image> m_slider;
};

}  // namespace tamrel
