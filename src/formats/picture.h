#pragma once

#include <vector>

#include "base/bytes.h"
#include "base/color.h"

namespace tamrel {

/// The longest side of any picture or texture.
constexpr int kMaxPictureSide = 16384;

/// Fails unless both sides are from 1 to `kMaxPictureSide`.
void RequirePictureSize(int64_t width, int64_t height);

/// The bytes of a picture that a file announces, at so many a pixel. Fails, before anything is allocated for it, unless
/// both sides are from 1 to `mostSide` and the bytes can be counted.
size_t AnnouncedPictureBytes(int64_t width, int64_t height, size_t bytesPerPixel, int mostSide);

/// Pixels in memory, in rows from the bottom up.
struct Picture {
    Picture() = default;
    Picture(int width, int height, Color32 fill = {});

    Color32& At(int x, int y) { return pixels[size_t(y) * width + x]; }
    Color32 At(int x, int y) const { return pixels[size_t(y) * width + x]; }
    ByteView View() const { return {reinterpret_cast<const char*>(pixels.data()), pixels.size() * sizeof(Color32)}; }

    bool operator==(const Picture&) const = default;

    int width = 0, height = 0;
    std::vector<Color32> pixels;
};

/// Reads a PNG or a JPEG file, whichever the bytes are. Fails from the header alone for a side longer than `mostSide`.
Picture DecodePicture(ByteView file, int mostSide);

Bytes EncodePng(const Picture& picture);
Bytes EncodeTga(const Picture& picture);

/// `quality` is from 1 to 100. Alpha is dropped.
Bytes EncodeJpeg(const Picture& picture, int quality = 75);

}  // namespace tamrel
