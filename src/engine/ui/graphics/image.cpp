/*
 * Turns a sprite, a texture or a plain colour into the mesh of one graphic. The setters of Image
 * compare before they mark anything dirty, and the mesh is built later in PopulateMesh, which
 * reduces the shown sprite to an ImageSource and passes that to the shape functions. A sprite may
 * be set before its texture is there; mesh and native size then wait for the sprite's bound event,
 * and OnSpriteBound takes both up again. RawImage skips all that and lays one quad over its
 * rectangle.
 */
#include "engine/ui/graphics/image.h"

#include "engine/animation/tweens.h"
#include "engine/object/bind.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/ui/graphics/masks.h"

namespace tamrel {
namespace {

/// The largest rectangle of that shape inside the area, placed by the pivot.
Rect FitInto(Rect area, Vector2 shape, Vector2 pivot) {
    // The smaller ratio wins, so the shape fills one axis and leaves slack on the other. A 50 by
    // 100 shape in a 200 by 100 area gets min(4, 1) = 1, and a pivot of 0.5 puts it 75 from the
    // left.
    const Vector2 size = shape * std::min(area.width / shape.x, area.height / shape.y);
    const Vector2 corner = area.Min() + (area.Size() - size) * pivot;
    return Rect::Between(corner, corner + size);
}

}  // namespace

Sprite* Image::GetSprite() const {
    return sprite;
}
Sprite* Image::OverrideSprite() const {
    return overrideSprite;
}
Sprite* Image::ShownSprite() const {
    return overrideSprite ? overrideSprite : sprite;
}

void Image::SetSprite(Sprite* to) {
    Replace(sprite, to);
}
void Image::SetOverrideSprite(Sprite* to) {
    Replace(overrideSprite, to);
}

void Image::Replace(Ref<Sprite>& slot, Sprite* to) {
    // Setting the same sprite again must neither rebuild the graphic nor drop a native size that
    // is still awaited.
    const Handle before = std::exchange(slot, to).GetHandle();
    if (before == slot.GetHandle()) return;
    // The wish was made for the former sprite, so a late bound event must not resize the graphic
    // for this one.
    wantsNativeSize = false;
    SetAllDirty();
}

void Image::SetFill(Fill to) {
    // Clamped before the comparison, so 1.5 on an already full image counts as no change.
    to.amount = std::clamp(to.amount, 0.0f, 1.0f);
    Restyle(fill, to);
}

Tween& Image::FillTo(float amount, float seconds) {
    return Animate(*this, &Image::FillAmount, &Image::SetFillAmount, amount, seconds);
}

Texture& Image::MainTexture() const {
    const Sprite* shown = ShownSprite();
    Texture* texture = shown ? shown->GetTexture() : GetMaterial().FindTexture(ShaderName::MainTexture());
    if (texture) return *texture;
    // Black is also the sign by which PopulateMesh draws nothing. Beside a StencilMask the answer
    // is white, so the plain rectangle is still built and can serve as the mask's shape.
    return Owner().GetComponent<StencilMask>() ? Texture::White() : Texture::Black();
}

ImageSource Image::Source() const {
    const Sprite* shown = ShownSprite();
    if (!shown || !shown->GetTexture()) return {.color = ToColor32(GetColor())};
    // At 200 pixels per unit the factor is 100 / 200 = 0.5, so a sprite 64 pixels wide measures 32
    // layout units, and its border shrinks alike.
    const float units = kReferencePixelsPerUnit / shown->pixelsPerUnit;
    return {shown->Uv(), shown->rect.Size() * units, shown->border * units, ToColor32(GetColor())};
}

void Image::SetNativeSize() {
    Sprite* shown = ShownSprite();
    // Without a texture the size is put off until OnSpriteBound calls this method again; the flag
    // is decided anew on every call.
    wantsNativeSize = shown && !shown->GetTexture();
    if (wantsNativeSize) shown->bound.AddOnce(Bind(this, &Image::OnSpriteBound));
    if (shown && !wantsNativeSize) SetFixedSize(Source().size);
}

void Image::OnSpriteBound() {
    if (wantsNativeSize) SetNativeSize();
    SetAllDirty();
}

SizeWish Image::Measure(Axis axis) {
    if (!ShownSprite()) return {};
    const ImageSource source = Source();
    const bool stretches = imageType == ImageType::Sliced || imageType == ImageType::Tiled;
    // A picture that stretches or repeats needs room only for its two borders on this axis; the
    // others ask for the whole sprite.
    return {.preferred = stretches ? source.border[axis] + source.border[axis + 2] : source.size[axis]};
}

void Image::PopulateMesh(MeshBuilder& mesh) {
    Sprite* shown = ShownSprite();
    if (shown && !shown->GetTexture()) return shown->bound.AddOnce(Bind(this, &Image::OnSpriteBound));
    // A material of its own may draw something without a texture, so only the default one is
    // skipped.
    if (&MainTexture() == &Texture::Black() && &GetMaterial() == &DefaultMaterial()) return;

    const ImageSource source = Source();
    const RectTransform& rect = GetRectTransform();
    if (shown && imageType == ImageType::Sliced) return AddSliced(mesh, rect.LocalRect(), source, fillCenter);
    if (shown && imageType == ImageType::Tiled) return AddTiled(mesh, rect.LocalRect(), source, fillCenter);
    const Rect area = shown && preserveAspect ? FitInto(rect.LocalRect(), source.size, rect.Pivot()) : rect.LocalRect();
    // A fresh Fill has an amount of 1, which AddFilled turns into a single full quad.
    AddFilled(mesh, area, source, imageType == ImageType::Filled ? fill : Fill());
}

Texture* RawImage::GetTexture() const {
    return texture;
}

void RawImage::SetTexture(Texture* to) {
    texture = to;
    SetMaterialDirty();
}

void RawImage::SetUvRect(Rect to) {
    if (Change(uvRect, to)) SetVerticesDirty();
}

Texture& RawImage::MainTexture() const {
    return texture ? *texture : Graphic::MainTexture();
}

void RawImage::SetNativeSize() {
    // A mirrored uvRect has a negative size, hence the absolute value: a uv width of -0.5 on a 256
    // pixel texture gives 128.
    if (texture) SetFixedSize(glm::round(texture->Size() * glm::abs(uvRect.Size())));
}

void RawImage::PopulateMesh(MeshBuilder& mesh) {
    mesh.AddQuad(GetRectTransform().LocalRect(), uvRect, ToColor32(GetColor()));
}

}  // namespace tamrel
