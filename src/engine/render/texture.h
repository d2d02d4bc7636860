#pragma once

#include "base/geometry.h"
#include "engine/object/object.h"
#include "engine/render/pixel_format.h"
#include "formats/picture.h"

namespace tamrel {

/// Pixels that shaders sample. They are kept in memory, and what has changed goes to the device when it is next drawn.
class Texture : public Asset {
public:
    /// Every channel starts as zero.
    Texture(int width, int height, PixelFormat format = PixelFormat::Rgba8);

    /// Fails when there are fewer bytes than the size and format take. More are ignored.
    Texture(int width, int height, PixelFormat format, ByteView raw);
    explicit Texture(const Picture& picture);

    // Small textures of one colour, shared by all.
    static Texture& White();
    static Texture& Black();  ///< Its alpha is zero too.
    static Texture& Gray();

    Filter filter = Filter::Bilinear;
    Wrap wrap = Wrap::Clamp;
    bool mipmaps = false;

    int Width() const { return width; }
    int Height() const { return height; }
    Vector2 Size() const { return {width, height}; }
    PixelFormat Format() const { return format; }

    /// Takes another size, with every channel zero.
    void Reset(int newWidth, int newHeight);

    /// Overwrites an area with rows in the texture's own format.
    void Write(PixelRect area, ByteView raw);

    /// Empty for a render target, whose pixels only the device has; the functions below fail for one.
    ByteView Raw() const { return pixels; }

    /// A place outside the texture wraps as sampling does.
    Color32 GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color32 color);
    Color SampleBilinear(Vector2 uv) const;
    Picture ToPicture() const;

    /// Goes up with every change to the pixels.
    uint64_t Version() const { return version; }

    /// For the device: the area that has changed since it last asked.
    PixelRect TakeChangedArea() const { return std::exchange(changed, {}); }

protected:
    struct WithoutPixels {};
    Texture(int width, int height, PixelFormat format, WithoutPixels);

private:
    void RequirePixels() const;
    size_t OffsetOf(int x, int y) const;
    void MarkChanged(PixelRect area);

    int width, height;
    PixelFormat format;
    Bytes pixels;
    uint64_t version = 1;
    mutable PixelRect changed;
};

/// The bytes of one pixel. Fails for a format that cannot be held in memory.
size_t PixelSize(PixelFormat format);

}  // namespace tamrel
