#pragma once

#include "engine/animation/tween.h"
#include "engine/ui/graphics/image.h"

namespace tamrel {

/// A bar of hit points with another trailing behind it, and a bar of energy. A value is kept only if it has a bar.
class PlayerHpSlider : public Component {
public:
    bool allowFade = true;
    float fadeDuration = 0.2f;
    Ref<Image> slider_hp, slider_fade, slider_ng;

    float HP() const { return hp; }
    float NG() const { return ng; }
    void SetHp(float value);
    void SetNg(float value);

private:
    float hp = 1, ng = 1;
    std::shared_ptr<Tween> trail;
};

}  // namespace tamrel
