#pragma once

namespace tamrel {

/// The numbers are the format codes of texture packs and bundles. Rows run from the bottom up, without padding.
enum class PixelFormat {
    Rgba8 = 1,
    Rgb8 = 2,
    Alpha8 = 3,  ///< Reads as white with that alpha.
    Rg8 = 4,     ///< Red and green; reads with no blue and opaque.

    // For render targets only.
    RgbaHalf = 16,
    RedHalf = 17,
    PackedFloat = 18,  ///< Red, green and blue as floats of 11, 11 and 10 bits.
    Depth = 19,
};

/// Trilinear is bilinear for a texture without mipmaps.
enum class Filter { Point, Bilinear, Trilinear };

enum class Wrap { Clamp, Repeat, Mirror };

/// Whole pixels, from the lower left corner.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;

    bool Empty() const { return width <= 0 || height <= 0; }

    bool FitsIn(int outerWidth, int outerHeight) const {
        return x >= 0 && y >= 0 && width >= 0 && height >= 0 && width <= outerWidth - x && height <= outerHeight - y;
    }

    bool operator==(const PixelRect&) const = default;
};

}  // namespace tamrel
