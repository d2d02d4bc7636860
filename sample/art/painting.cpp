/*
 * Implements the paints, the repeatable randomness and the canvas that the drawing code shares. A
 * Paint is a function from a point to a colour, and gradients are built by nesting such functions.
 * Fill samples shape and paint at pixel centres, and both it and Stamp go through Cover, which
 * keeps pixels multiplied by alpha. ToPicture undoes that multiplication before Save encodes the
 * PNG.
 */
#include "art/painting.h"

#include <algorithm>

#include "base/file.h"

namespace tamrel::art {
namespace {

Paint Blend(Paint a, Paint b, std::function<float(Vector2)> shareAt) {
    return Paint([a = std::move(a), b = std::move(b), shareAt = std::move(shareAt)](Vector2 point) {
        // Clamped, so beyond its ends a gradient continues in the plain end paint.
        const float share = std::clamp(shareAt(point), 0.f, 1.f);
        return a.at(point) * (1 - share) + b.at(point) * share;
    });
}

}  // namespace

Paint::Paint(Color color) : at([=](Vector2) { return color; }) {}

// Text that is not a colour makes value() throw.
Paint::Paint(const char* color) : Paint(ParseColor(color).value()) {}

Paint Linear(Vector2 from, Paint atFrom, Vector2 to, Paint atTo) {
    // Dividing by the squared length makes the dot product run from 0 to 1 between the points.
    // From y = 3 to y = 46, y = 24.5 gives 0.5. The two points must differ.
    const Vector2 along = (to - from) / glm::dot(to - from, to - from);
    return Blend(std::move(atFrom), std::move(atTo), [=](Vector2 point) { return glm::dot(point - from, along); });
}

Paint Vertical(float bottom, Paint atBottom, float top, Paint atTop) {
    return Linear({0, bottom}, std::move(atBottom), {0, top}, std::move(atTop));
}

Paint Radial(Vector2 center, float radius, Paint inner, Paint outer) {
    return Blend(std::move(inner), std::move(outer), [=](Vector2 at) { return glm::distance(at, center) / radius; });
}

float Scatter(int a, int b) {
    // Unsigned arithmetic wraps harmlessly. The added 1 keeps the pair 0, 0 from staying 0 through
    // the multiplications.
    uint32_t bits = uint32_t(a) * 0x9E3779B1u + uint32_t(b) * 0x85EBCA77u + 1;
    for (const uint32_t factor : {0x7FEB352Du, 0x846CA68Bu}) bits = (bits ^ bits >> 15) * factor;
    // The upper 24 bits fit a float exactly, so the result stays below 1.
    return float(bits >> 8) / (1 << 24);
}

float Noise(Vector2 point, int seed) {
    // The smoothed share flattens at whole numbers, which hides the grid. Seeds read the same grid
    // 1013 cells apart.
    const Vector2 cell = glm::floor(point), share = glm::smoothstep(0.f, 1.f, point - cell);
    const auto corner = [&](int x, int y) { return Scatter(int(cell.x) + x + seed * 1013, int(cell.y) + y); };
    return glm::mix(glm::mix(corner(0, 0), corner(1, 0), share.x), glm::mix(corner(0, 1), corner(1, 1), share.x),
                    share.y);
}

Painting::Painting(int width, int height)
    : width(width), height(height), pixels(size_t(width) * height, Color{0, 0, 0, 0}) {}

// Does no bounds check; Fill and Stamp clip first. Half-transparent white over opaque black gives
// 0.5 grey with alpha 0.5 + 1 * 0.5 = 1.
void Painting::Cover(int x, int y, Color premultiplied) {
    Color& pixel = pixels[size_t(y) * width + x];
    pixel = premultiplied + pixel * (1 - premultiplied.a);
}

Painting& Painting::Fill(const Shape& shape, const Paint& paint, float softness) {
    // Clipped to the painting, so a shape wholly outside draws nothing. The margin of one softness
    // exceeds the 0.6 over which coverage fades.
    const Vector2 low = glm::max(shape.bounds.Min() - softness, 0.f);
    const Vector2 high = glm::min(shape.bounds.Max() + softness + 1.f, Area().Size());
    for (int y = int(low.y); y < int(high.y); ++y) {
        for (int x = int(low.x); x < int(high.x); ++x) {
            const Vector2 point = Vector2(x, y) + 0.5f;
            // Distance is negative inside. At the default softness coverage is 0.5 on the outline
            // and full from 0.6 pixels inside; softness must be above 0.
            const float coverage = glm::smoothstep(-0.6f * softness, 0.6f * softness, -shape.distance(point));
            if (coverage <= 0) continue;
            const Color color = paint.at(point);
            Cover(x, y, Color{color.r, color.g, color.b, 1} * (color.a * coverage));
        }
    }
    return *this;
}

Painting& Painting::Stroke(const Shape& shape, float lineWidth, const Paint& paint) {
    return Fill(Edge(shape, lineWidth), paint);
}

Painting& Painting::Stamp(const Painting& other, int x, int y) {
    // Starting at -y skips rows that would fall below the painting; columns work the same way.
    for (int row = std::max(0, -y); row < std::min(other.height, height - y); ++row)
        for (int column = std::max(0, -x); column < std::min(other.width, width - x); ++column)
            Cover(x + column, y + row, other.pixels[size_t(row) * other.width + column]);
    return *this;
}

Picture Painting::ToPicture() const {
    Picture picture(width, height);
    std::ranges::transform(pixels, picture.pixels.begin(), [](Color pixel) {
        // Clear pixels skip the division, which would be by 0.
        return ToColor32(pixel.a > 0 ? Color{pixel.r / pixel.a, pixel.g / pixel.a, pixel.b / pixel.a, pixel.a} : pixel);
    });
    return picture;
}

void Painting::Save(const std::string& path) const {
    WriteFile(path, EncodePng(ToPicture()));
}

}  // namespace tamrel::art
