#pragma once

#include <iosfwd>

#include <gmock/gmock.h>

#include "engine/render/pixel_format.h"
#include "formats/picture.h"

namespace tamrel {

namespace colors {
constexpr Color32 kBlack{0, 0, 0}, kWhite{255, 255, 255}, kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255};
}

/// What the last frame left on the screen; `At(0, 0)` is the lower left pixel.
Picture ScreenPixels();
Color32 ScreenPixel(int x, int y);

/// Matches a colour whose every channel is within `tolerance`.
::testing::Matcher<Color32> IsColor(Color32 expected, int tolerance = 2);

int CountPixels(const Picture& picture, const ::testing::Matcher<Color32>& wanted);

/// The smallest rectangle around the matching pixels; all zero when there are none.
PixelRect BoundsOfPixels(const Picture& picture, const ::testing::Matcher<Color32>& wanted);

/// How far two pictures of one size are apart: the largest difference of a channel, and the share of the pixels that
/// differ by more than a threshold in some channel.
struct PictureDifference {
    int largest = 0;
    double shareOver = 0;
};

PictureDifference Compare(const Picture& a, const Picture& b, int threshold);

/// When the environment variable TAMREL_PICTURES names a folder, writes `<name>.png` there for a person to look at.
void KeepPicture(const Picture& picture, std::string_view name);

void PrintTo(Color32 color, std::ostream* out);
void PrintTo(PixelRect rect, std::ostream* out);

}  // namespace tamrel
