#pragma once

#include "engine/ui/graphics/graphic.h"
#include "engine/ui/graphics/image_shapes.h"
#include "engine/ui/layout/layout.h"

namespace tamrel {

class Sprite;

enum class ImageType { Simple, Sliced, Tiled, Filled };

/// Shows a sprite. Without one it shows nothing, though it is still hit, so that a picture on its way leaves no blank
/// box; for a plain colour use the built-in sprite "sprites/white", or a `RawImage`.
class Image : public Graphic, public SizeSource {
public:
    /// A sprite with this many pixels to its unit has one pixel to a layout unit.
    static constexpr float kReferencePixelsPerUnit = 100;

    /// What a higher layer keeps for as long as the image lives, such as its hold on the sprite's bundle.
    struct Attachment {
        virtual ~Attachment() = default;
    };
    std::unique_ptr<Attachment> attachment;

    Sprite* GetSprite() const;
    void SetSprite(Sprite* to);

    /// Shown in place of the sprite while it is set, as by a pressed button.
    Sprite* OverrideSprite() const;
    void SetOverrideSprite(Sprite* to);

    ImageType GetImageType() const { return imageType; }
    void SetImageType(ImageType to) { Restyle(imageType, to); }

    /// For the simple and the filled type.
    bool PreservesAspect() const { return preserveAspect; }
    void SetPreservesAspect(bool on) { Restyle(preserveAspect, on); }

    /// For the sliced and the tiled type.
    bool FillsCenter() const { return fillCenter; }
    void SetFillsCenter(bool on) { Restyle(fillCenter, on); }

    const Fill& GetFill() const { return fill; }
    void SetFill(Fill to);
    float FillAmount() const { return fill.amount; }
    void SetFillAmount(float to) { SetFill({fill.method, fill.origin, fill.clockwise, to}); }
    Tween& FillTo(float amount, float seconds);

    Texture& MainTexture() const override;
    void SetNativeSize() override;
    SizeWish Measure(Axis axis) override;

protected:
    void PopulateMesh(MeshBuilder& mesh) override;

private:
    template <class Value>
    void Restyle(Value& field, Value value) {
        if (Change(field, value)) SetVerticesDirty();
    }

    Sprite* ShownSprite() const;
    void Replace(Ref<Sprite>& slot, Sprite* to);
    ImageSource Source() const;
    void OnSpriteBound();

    Ref<Sprite> sprite, overrideSprite;
    ImageType imageType = ImageType::Simple;
    bool preserveAspect = false;
    bool fillCenter = true;
    Fill fill;
    bool wantsNativeSize = false;  ///< Asked for while the sprite's atlas had yet to arrive.
};

/// Shows any texture, or a part of it. Without one, a rectangle of its colour.
class RawImage : public Graphic {
public:
    Texture* GetTexture() const;
    void SetTexture(Texture* to);

    Rect UvRect() const { return uvRect; }
    void SetUvRect(Rect to);

    Texture& MainTexture() const override;
    void SetNativeSize() override;

protected:
    void PopulateMesh(MeshBuilder& mesh) override;

private:
    Ref<Texture> texture;
    Rect uvRect{0, 0, 1, 1};
};

}  // namespace tamrel
