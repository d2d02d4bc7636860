/*
 * Holds pixels as tightly packed rows and records what has changed in them. SetPixel goes through
 * Write, and both Write and Reset end in MarkChanged, which raises the version and widens the
 * changed area. Sampling and ToPicture read through GetPixel, which wraps coordinates and expands
 * the format to four channels. A texture made without pixels refuses all of these.
 */
#include "engine/render/texture.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "base/error.h"
#include "engine/scene/engine.h"

namespace tamrel {
namespace {

constexpr int kPlainSide = 4;

struct PlainTextures {
    Ref<Texture> white, black, gray;
};

Texture& Plain(Ref<Texture> PlainTextures::*which, const char* name, Color32 color) {
    Ref<Texture>& texture = Service<PlainTextures>().*which;
    // Made on first use, and made again if it has been destroyed since.
    if (!texture) {
        texture = Create<Texture>(Picture(kPlainSide, kPlainSide, color));
        texture->name = name;
    }
    return *texture;
}

ByteView Enough(ByteView raw, int width, int height, PixelFormat format) {
    // Widening before the multiplication keeps large sizes from overflowing int. Surplus bytes are
    // cut off below, which SetPixel relies on.
    const size_t needed = size_t(width) * height * PixelSize(format);
    if (raw.size() < needed) throw Error("{}x{} pixels take {} bytes, got {}", width, height, needed, raw.size());
    return raw.substr(0, needed);
}

int Wrapped(int place, int size, Wrap wrap) {
    if (wrap == Wrap::Clamp) return std::clamp(place, 0, size - 1);
    const int period = wrap == Wrap::Mirror ? 2 * size : size;
    // Adding the period turns a negative remainder positive. With size 4, place -1 becomes 3 when
    // repeating. When mirroring, the period is 8, so -1 becomes 7 and then 0, and 5 becomes 2.
    place = (place % period + period) % period;
    return place < size ? place : period - 1 - place;
}

}  // namespace

size_t PixelSize(PixelFormat format) {
    switch (format) {
        case PixelFormat::Rgba8: return 4;
        case PixelFormat::Rgb8: return 3;
        case PixelFormat::Alpha8: return 1;
        case PixelFormat::Rg8: return 2;
        default: throw Error("{} is not a format of pixel data", int(format));
    }
}

// PixelSize is not asked here, so a render target can have a format that has no pixel data, such
// as depth.
Texture::Texture(int width, int height, PixelFormat format, WithoutPixels)
    : width(width), height(height), format(format) {
    RequirePictureSize(width, height);
}

Texture::Texture(int width, int height, PixelFormat format) : Texture(width, height, format, WithoutPixels()) {
    pixels.resize(size_t(width) * height * PixelSize(format));
}

Texture::Texture(int width, int height, PixelFormat format, ByteView raw)
    : Texture(width, height, format, WithoutPixels()) {
    pixels = Enough(raw, width, height, format);
}

Texture::Texture(const Picture& picture) : Texture(picture.width, picture.height, PixelFormat::Rgba8, picture.View()) {}

Texture& Texture::White() {
    return Plain(&PlainTextures::white, "white", {255, 255, 255, 255});
}

Texture& Texture::Black() {
    return Plain(&PlainTextures::black, "black", {0, 0, 0, 0});
}

Texture& Texture::Gray() {
    return Plain(&PlainTextures::gray, "gray", {128, 128, 128, 255});
}

void Texture::Reset(int newWidth, int newHeight) {
    RequirePixels();
    RequirePictureSize(newWidth, newHeight);
    pixels.assign(size_t(newWidth) * newHeight * PixelSize(format), '\0');
    width = newWidth;
    height = newHeight;
    // The old area may reach past the new size, so it is dropped before the whole texture is
    // marked.
    changed = {};
    MarkChanged({0, 0, width, height});
}

void Texture::Write(PixelRect area, ByteView raw) {
    RequirePixels();
    if (!area.FitsIn(width, height))
        throw Error("texture \"{}\": {}x{} pixels at ({}, {}) do not fit in {}x{}", name, area.width, area.height,
                    area.x, area.y, width, height);
    // An empty area leaves the version alone, and a height of zero must not reach the division
    // below.
    if (area.Empty()) return;

    raw = Within(name, [&] { return Enough(raw, area.width, area.height, format); });
    const size_t rowSize = raw.size() / area.height;
    for (int y = 0; y < area.height; ++y) raw.copy(&pixels[OffsetOf(area.x, area.y + y)], rowSize, y * rowSize);
    MarkChanged(area);
}

Color32 Texture::GetPixel(int x, int y) const {
    RequirePixels();
    // Channels that the format lacks read as 255, except blue in Rg8, which reads as 0. Alpha8
    // thus gives white with its own alpha.
    std::array<uint8_t, 4> channels{255, 255, 255, 255};
    if (format == PixelFormat::Rg8) channels[2] = 0;
    std::memcpy(&channels[format == PixelFormat::Alpha8 ? 3 : 0], &pixels[OffsetOf(x, y)], PixelSize(format));
    return {channels[0], channels[1], channels[2], channels[3]};
}

void Texture::SetPixel(int x, int y, Color32 color) {
    const ByteView channels(reinterpret_cast<const char*>(&color), sizeof(color));
    // Write refuses an area outside the texture, so the coordinates are wrapped first. For Alpha8
    // the data starts at the colour's fourth byte, its alpha.
    Write({Wrapped(x, width, wrap), Wrapped(y, height, wrap), 1, 1},
          channels.substr(format == PixelFormat::Alpha8 ? 3 : 0));
}

Color Texture::SampleBilinear(Vector2 uv) const {
    constexpr float kFar = 1e6f;
    // Pixel centres lie at halves: at width 4, u = 0.5 gives place 1.5, an equal mix of pixels 1
    // and 2.
    const Vector2 place = uv * Size() - 0.5f;
    // Converting a huge value or NaN to int is undefined, so such places give the first pixel. The
    // negated test is what catches NaN.
    if (!(std::abs(place.x) < kFar && std::abs(place.y) < kFar)) return ToColor(GetPixel(0, 0));

    const Vector2 share = glm::fract(place);
    const int x = int(std::floor(place.x)), y = int(std::floor(place.y));
    const auto alongRow = [&](int row) {
        return ToColor(GetPixel(x, row)) * (1 - share.x) + ToColor(GetPixel(x + 1, row)) * share.x;
    };
    return alongRow(y) * (1 - share.y) + alongRow(y + 1) * share.y;
}

Picture Texture::ToPicture() const {
    Picture picture(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) picture.At(x, y) = GetPixel(x, y);
    return picture;
}

void Texture::RequirePixels() const {
    if (pixels.empty()) throw Error("\"{}\" is a render target, whose pixels must be read back first", name);
}

size_t Texture::OffsetOf(int x, int y) const {
    return (size_t(Wrapped(y, height, wrap)) * width + Wrapped(x, width, wrap)) * PixelSize(format);
}

void Texture::MarkChanged(PixelRect area) {
    ++version;
    // Starting from the area itself keeps an empty rectangle at (0, 0) from stretching the union
    // to that corner.
    if (changed.Empty()) changed = area;
    // The far edges are worked out before x and y are overwritten. A 2x2 area at (2, 2) joined
    // with one pixel at (5, 1) has edges 6 and 4, which gives 4x3 at (2, 1).
    const int right = std::max(changed.x + changed.width, area.x + area.width);
    const int top = std::max(changed.y + changed.height, area.y + area.height);
    changed.x = std::min(changed.x, area.x);
    changed.y = std::min(changed.y, area.y);
    changed.width = right - changed.x;
    changed.height = top - changed.y;
}

}  // namespace tamrel
