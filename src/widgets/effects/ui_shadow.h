#pragma once

#include "engine/ui/graphics/graphic.h"

namespace tamrel {

enum class ShadowStyle { None, Shadow, Outline, Outline8, Shadow3 };

/// Gives a graphic a drop shadow or an outline: shifted copies of its triangles, in one colour, under it. A text takes
/// an outline into its glyphs instead, which shows the same.
class UIShadow : public MeshModifier {
public:
    static constexpr float kMaxEffectDistance = 600;
    static constexpr Color kDefaultColor{32 / 255.f, 32 / 255.f, 30 / 255.f, 128 / 255.f};

    struct AdditionalShadow {
        float blur = 0.25f;
        ShadowStyle style = ShadowStyle::Shadow;
        Color effectColor = kDefaultColor;
        Vector2 effectDistance{1, -1};
        bool useGraphicAlpha = true;
    };

    // After a change of one of these, call `SetVerticesDirty`.
    ShadowStyle m_Style = ShadowStyle::Shadow;
    Color m_EffectColor = kDefaultColor;
    bool m_UseGraphicAlpha = true;

    /// Templates carry these, like the blur factor, but they are not drawn.
    std::vector<AdditionalShadow> m_AdditionalShadows;

    Vector2 EffectDistance() const { return m_EffectDistance; }
    void SetEffectDistance(Vector2 to);
    float BlurFactor() const { return m_BlurFactor; }
    void SetBlurFactor(float to) { m_BlurFactor = glm::clamp(to, 0.f, 2.f); }

    void ModifyMesh(MeshBuilder& mesh) override;

    /// A text draws the outlines in its glyphs: one quad a glyph instead of five or nine.
    std::optional<GlyphOutlineWish> OutlineForGlyphs() const override;

private:
    void Awake() override;

    Vector2 m_EffectDistance{1, -1};
    float m_BlurFactor = 1;
};

}  // namespace tamrel
