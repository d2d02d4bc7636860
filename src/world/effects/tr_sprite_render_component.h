#pragma once

#include "engine/render/renderers/renderer.h"
#include "engine/render/sprite.h"

namespace tamrel {

/// Feeds the renderer of its object with a fill level and the sprites to show it with, for the shader
/// "Tamrel/FillSprite". All three sprites lie in one texture.
class TRSpriteRenderComponent : public Component {
public:
    /// Whether values go to each renderer's own material, or else to its property block.
    static inline bool useMaterialProperty = true;

    Ref<Sprite> sprite, spriteBack, spriteFade;
    Color color;
    float percent = 1;

    void InitOffset();

    /// Writes the colour and the level to the material.
    void ApplyProperty() const;

    /// Writes everything to the property block.
    void Apply() const;

    void SetColor(Color c);
    void SetPercent(float p);

private:
    void OnEnable() override { Init(); }
    void Start() override { Init(); }

    void Init();
    void Refresh() const { useMaterialProperty ? ApplyProperty() : Apply(); }
    void WriteSprites(PropertyBlock& values) const;
    void WriteLevel(PropertyBlock& values) const;

    Ref<Renderer> render;
    Vector4 offset, offsetBack, offsetFade;
};

}  // namespace tamrel
