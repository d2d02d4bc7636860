/*
 * Turns up to three sprites, a colour and a level into shader values. Init runs on enabling and on
 * start, and Refresh then picks the target by `useMaterialProperty`. A material gets its sprites
 * in Init and only colour and level afterwards, while a property block gets everything each time.
 */
#include "world/effects/tr_sprite_render_component.h"

#include "engine/scene/scene_object.h"

namespace tamrel {
namespace {

/// The shader draws nothing of an empty rectangle.
Vector4 RectangleOf(const Sprite* sprite) {
    const Rect uv = sprite && sprite->GetTexture() ? sprite->Uv() : Rect();
    // Corner first, then size: a sprite from (0.25, 0.5) to (0.5, 1) gives {0.25, 0.5, 0.25, 0.5}.
    return {uv.Min(), uv.Size()};
}

}  // namespace

void TRSpriteRenderComponent::Init() {
    render = Owner().GetComponent<Renderer>();
    InitOffset();
    if (Material* material = useMaterialProperty && render ? render->OwnMaterial() : nullptr) WriteSprites(*material);
    Refresh();
}

void TRSpriteRenderComponent::InitOffset() {
    offset = RectangleOf(sprite);
    // Back and fade count only beside a main sprite, whose texture is the one handed over.
    offsetBack = RectangleOf(sprite ? spriteBack : nullptr);
    offsetFade = RectangleOf(sprite ? spriteFade : nullptr);
}

void TRSpriteRenderComponent::WriteSprites(PropertyBlock& values) const {
    values.SetTexture(ShaderName::MainTexture(), sprite ? sprite->GetTexture() : nullptr);
    values.SetVector("_Offset", offset);
    values.SetVector("_OffsetBack", offsetBack);
    if (spriteFade) values.SetVector("_OffsetFade", offsetFade);
}

void TRSpriteRenderComponent::WriteLevel(PropertyBlock& values) const {
    values.SetColor("_Color", color);
    // Centres the level on zero: 1 becomes 0.5, and 0.25 becomes -0.25.
    values.SetFloat("_Percent", percent - 0.5f);
}

void TRSpriteRenderComponent::ApplyProperty() const {
    if (Material* material = render ? render->OwnMaterial() : nullptr) WriteLevel(*material);
}

void TRSpriteRenderComponent::Apply() const {
    if (!render) return;
    WriteSprites(render->properties);
    WriteLevel(render->properties);
}

void TRSpriteRenderComponent::SetColor(Color c) {
    color = c;
    Refresh();
}

void TRSpriteRenderComponent::SetPercent(float p) {
    // Stores the new level and compares the old one, so an unchanged level writes nothing.
    if (std::exchange(percent, p) != p) Refresh();
}

}  // namespace tamrel
