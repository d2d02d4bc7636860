/*
 * Works out where the copies that form a glyph's outline lie, and bakes glyph and outline into one
 * image. `Of` stores the reach in sixteenths; `Margin` and `Offsets` both derive from that stored
 * reach, so the copies stay within the enlarged image. `Outlined` samples the glyph through
 * `Coverage` at every offset and writes the glyph to the first byte of a pixel and the merged
 * copies to the second.
 */
#include "engine/text/glyph_outline.h"

#include <algorithm>
#include <cmath>

#include "engine/text/typeface.h"

namespace tamrel {
namespace {

constexpr float kSixteenths = 16;
constexpr size_t kRingCopies = 8;

int16_t InSixteenths(float pixels) {
    // `std::min` returns its first argument when that is NaN, so NaN lasts until the check below.
    // The sign can go, since the shapes are symmetric. 1.3 pixels become 21 sixteenths, and the
    // cap of 128 gives 2048, which fits 16 bits.
    const float reach = std::min(std::abs(pixels), GlyphOutline::kLongestReach);
    return static_cast<int16_t>(std::lround(std::isnan(reach) ? 0 : reach * kSixteenths));
}

/// The glyph's coverage between its pixels' centres, as a texture's filtering reads it: none outside the glyph.
class Coverage {
public:
    explicit Coverage(const GlyphImage& glyph) : glyph(glyph) {}

    float At(Vector2 place) const {
        // Rounding down, not towards zero, keeps the share right to the left of the glyph: -0.25
        // lies between pixels -1 and 0 with a share of 0.75.
        const Vector2 start = glm::floor(place), share = place - start;
        const int x = int(start.x), y = int(start.y);
        const auto alongRow = [&](int row) { return Pixel(x, row) * (1 - share.x) + Pixel(x + 1, row) * share.x; };
        return alongRow(y) * (1 - share.y) + alongRow(y + 1) * share.y;
    }

    float Pixel(int x, int y) const {
        if (x < 0 || y < 0 || x >= glyph.width || y >= glyph.height) return 0;
        // Goes through `uint8_t` because a plain `char` may be signed and would turn 200 into -56.
        return static_cast<uint8_t>(glyph.coverage[size_t(y) * glyph.width + x]) / 255.0f;
    }

private:
    const GlyphImage& glyph;
};

char ToByte(float coverage) {
    return static_cast<char>(std::lround(std::clamp(coverage, 0.0f, 1.0f) * 255));
}

}  // namespace

GlyphOutline GlyphOutline::Of(OutlineShape shape, Vector2 reach, uint8_t opacity) {
    return {shape, InSixteenths(reach.x), InSixteenths(reach.y), opacity};
}

Vector2 GlyphOutline::Margin() const {
    return glm::ceil(Reach());
}

std::vector<Vector2> GlyphOutline::Offsets() const {
    const Vector2 reach = Reach();
    switch (shape) {
        case OutlineShape::None: return {};
        case OutlineShape::Ring8: {
            std::vector<Vector2> ring;
            for (size_t k = 0; k < kRingCopies; ++k) {
                // The angle as the world's names have always been outlined.
                const float angle = float(k) * 45 * 0.01745328f;
                // The first copy lies straight up and the next ones follow clockwise. An uneven
                // reach makes the ring an ellipse.
                ring.push_back(Vector2(std::sin(angle), std::cos(angle)) * reach);
            }
            return ring;
        }
        case OutlineShape::Box8:
            return {{reach.x, reach.y}, {reach.x, -reach.y}, {-reach.x, reach.y}, {-reach.x, -reach.y},
                    {-reach.x, 0},      {0, -reach.y},       {reach.x, 0},        {0, reach.y}};
        case OutlineShape::Corners4:
            return {{reach.x, reach.y}, {reach.x, -reach.y}, {-reach.x, reach.y}, {-reach.x, -reach.y}};
    }
    return {};
}

GlyphImage Outlined(const GlyphImage& glyph, GlyphOutline outline) {
    const Vector2 margin = outline.Margin();
    const int marginX = int(margin.x), marginY = int(margin.y);
    GlyphImage image{
        glyph.left - marginX, glyph.bottom - marginY, glyph.width + 2 * marginX, glyph.height + 2 * marginY, {}, 2};
    image.coverage.resize(size_t(image.width) * image.height * 2);

    const Coverage coverage(glyph);
    const std::vector<Vector2> offsets = outline.Offsets();
    const float opacity = outline.opacity / 255.0f;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const Vector2 place(x - marginX, y - marginY);
            // Each copy covers a share of what the copies before it left showing.
            float showing = 1;
            // Two opaque copies that each cover half of the pixel leave 0.25 showing, so the
            // second byte becomes 191.
            for (const Vector2& offset : offsets) showing *= 1 - opacity * coverage.At(place - offset);
            char* pixel = &image.coverage[(size_t(y) * image.width + x) * 2];
            pixel[0] = ToByte(coverage.Pixel(x - marginX, y - marginY));
            pixel[1] = ToByte(1 - showing);
        }
    }
    return image;
}

}  // namespace tamrel
