/*
 * Reads rendered pixels back and measures them for tests. The screen functions fetch pixels from
 * the Graphics service, while counting, bounding and comparing work on any picture in memory.
 * Colour matchers made by IsColor plug into the counting and bounding functions as well as into
 * assertions.
 */
#include "support/pixels.h"

#include <algorithm>
#include <cstdlib>

#include "base/file.h"
#include "engine/render/graphics.h"
#include "engine/scene/engine.h"

namespace tamrel {
namespace {

MATCHER_P2(IsNearColor, expected, tolerance, "is near " + ::testing::PrintToString(expected)) {
    return std::max({std::abs(arg.r - expected.r), std::abs(arg.g - expected.g), std::abs(arg.b - expected.b),
                     std::abs(arg.a - expected.a)}) <= tolerance;
}

}  // namespace

Picture ScreenPixels() {
    return Service<Graphics>().ReadPixels();
}

Color32 ScreenPixel(int x, int y) {
    // Reads back a picture of a single pixel, which therefore sits at (0, 0) whatever x and y
    // were.
    return Service<Graphics>().ReadPixels(nullptr, PixelRect{x, y, 1, 1}).At(0, 0);
}

::testing::Matcher<Color32> IsColor(Color32 expected, int tolerance) {
    return IsNearColor(expected, tolerance);
}

int CountPixels(const Picture& picture, const ::testing::Matcher<Color32>& wanted) {
    return int(std::ranges::count_if(picture.pixels, [&](Color32 pixel) { return wanted.Matches(pixel); }));
}

PixelRect BoundsOfPixels(const Picture& picture, const ::testing::Matcher<Color32>& wanted) {
    glm::ivec2 low(picture.width, picture.height), high;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            if (!wanted.Matches(picture.At(x, y))) continue;
            low = min(low, {x, y});
            // One past the pixel, so that subtracting gives a size: matches from x = 3 to x = 5
            // make 6 - 3 = 3 wide.
            high = max(high, {x + 1, y + 1});
        }
    }
    return high.x == 0 ? PixelRect() : PixelRect{low.x, low.y, high.x - low.x, high.y - low.y};
}

PictureDifference Compare(const Picture& a, const Picture& b, int threshold) {
    // Pictures of different sizes count as wholly different: the largest channel difference, in
    // every pixel.
    if (a.width != b.width || a.height != b.height) return {255, 1};
    PictureDifference difference;
    size_t over = 0;
    for (size_t i = 0; i < a.pixels.size(); ++i) {
        const Color32 p = a.pixels[i], q = b.pixels[i];
        const int largest =
            std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b), std::abs(p.a - q.a)});
        difference.largest = std::max(difference.largest, largest);
        // Strictly more than the threshold: with 8, a difference of 8 does not count and 9 does.
        // One such pixel among four makes a share of 0.25.
        over += largest > threshold;
    }
    // Two empty pictures are equal; the test avoids dividing zero by zero.
    difference.shareOver = a.pixels.empty() ? 0 : double(over) / double(a.pixels.size());
    return difference;
}

void KeepPicture(const Picture& picture, std::string_view name) {
    // Without the variable the picture is not even encoded.
    if (const char* folder = std::getenv("TAMREL_PICTURES"))
        WriteFile(fmt::format("{}/{}.png", folder, name), EncodePng(picture));
}

// GoogleTest finds PrintTo through the argument's namespace and uses it in failure messages, as
// does the description of IsNearColor.
void PrintTo(Color32 color, std::ostream* out) {
    *out << fmt::format("({}, {}, {}, {})", color.r, color.g, color.b, color.a);
}

void PrintTo(PixelRect rect, std::ostream* out) {
    *out << fmt::format("{}x{} at ({}, {})", rect.width, rect.height, rect.x, rect.y);
}

}  // namespace tamrel
