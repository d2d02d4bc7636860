/*
 * Decodes PNG and JPEG and encodes PNG, TGA and JPEG. A `Picture` keeps its bottom row first while
 * image files are read from the top, so each codec path flips the rows. Decoding reads the header,
 * lets `PictureClaimedBy` check the size and allocate, and only then unpacks pixels. Failures of
 * the libraries become an `Error`.
 */
#include "formats/picture.h"

#include <algorithm>

#include <png.h>
#include <stb_image_write.h>
#include <turbojpeg.h>

#include "base/error.h"
#include "base/scope_exit.h"

namespace tamrel {
namespace {

// Four bytes are enough to choose the decoder; libpng checks the full signature itself.
constexpr ByteView kPngSignature = "\x89PNG";
constexpr ByteView kJpegSignature = "\xFF\xD8";

/// Makes room for the pixels that a header claims, unless a file of that length cannot hold them. At best, deflate
/// packs 1032 bytes of 8 pixels into a byte, and JPEG far fewer.
Picture PictureClaimedBy(ByteView file, int64_t width, int64_t height, int mostSide) {
    // Called for its checks, not its result. With both sides within an int, the product below fits
    // in 64 bits.
    AnnouncedPictureBytes(width, height, sizeof(Color32), mostSide);
    // A file of 100 bytes can hold at most 100 * 1032 * 8 = 825600 pixels, so a claim of 1000x1000
    // is refused.
    if (width * height > std::ssize(file) * 1032 * 8)
        throw Error("{} bytes cannot hold a picture of {}x{} pixels", file.size(), width, height);
    return {int(width), int(height)};
}

/// A negative stride tells libpng that rows run from the bottom up.
int PngStride(const Picture& picture) {
    // The stride counts components, 4 to a pixel: a width of 100 gives -400.
    return -picture.width * 4;
}

Picture DecodePng(ByteView file, int mostSide) {
    png_image png{.version = PNG_IMAGE_VERSION};
    const ScopeExit release([&] { png_image_free(&png); });
    if (!png_image_begin_read_from_memory(&png, file.data(), file.size())) throw Error("corrupt PNG: {}", png.message);

    Picture picture = PictureClaimedBy(file, png.width, png.height, mostSide);
    // Set after the header is read, which fills in the file's own format. libpng then converts
    // whatever the file holds to 8-bit RGBA.
    png.format = PNG_FORMAT_RGBA;
    // Makes libpng take 16-bit files that do not state their gamma as sRGB and not as linear,
    // which would change their brightness.
    png.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
    if (!png_image_finish_read(&png, nullptr, picture.pixels.data(), PngStride(picture), nullptr))
        throw Error("corrupt PNG: {}", png.message);
    return picture;
}

Picture DecodeJpeg(ByteView file, int mostSide) {
    const tjhandle jpeg = tjInitDecompress();
    const ScopeExit release([&] { tjDestroy(jpeg); });
    const auto* data = reinterpret_cast<const unsigned char*>(file.data());
    int width = 0, height = 0, sampling = 0, colorSpace = 0;
    if (tjDecompressHeader3(jpeg, data, file.size(), &width, &height, &sampling, &colorSpace) != 0)
        throw Error("corrupt JPEG: {}", tjGetErrorStr2(jpeg));

    Picture picture = PictureClaimedBy(file, width, height, mostSide);
    // The 0 means rows without padding. The scan limit stops a small progressive file from costing
    // very long decoding.
    if (tjDecompress2(jpeg, data, file.size(), &picture.pixels.front().r, width, 0, height, TJPF_RGBA,
                      TJFLAG_BOTTOMUP | TJFLAG_LIMITSCANS) != 0)
        throw Error("corrupt JPEG: {}", tjGetErrorStr2(jpeg));
    return picture;
}

}  // namespace

// This is the fixed limit for every `Picture`, and it holds even when a decoder's caller passes a
// larger `mostSide`.
void RequirePictureSize(int64_t width, int64_t height) {
    if (std::min(width, height) < 1 || std::max(width, height) > kMaxPictureSide)
        throw Error("each side must be from 1 to {} pixels, got {}x{}", kMaxPictureSide, width, height);
}

size_t AnnouncedPictureBytes(int64_t width, int64_t height, size_t bytesPerPixel, int mostSide) {
    if (std::min(width, height) < 1 || std::max(width, height) > mostSide)
        throw Error("a picture of {}x{} pixels is outside the limit of 1 to {} pixels a side", width, height, mostSide);
    size_t bytes = 0;
    // The sides are known to be positive here, so the casts keep their values. Both products are
    // checked, as either can overflow.
    if (__builtin_mul_overflow(size_t(width), size_t(height), &bytes) ||
        __builtin_mul_overflow(bytes, bytesPerPixel, &bytes))
        throw Error("a picture of {}x{} pixels has more bytes than can be counted", width, height);
    return bytes;
}

Picture::Picture(int width, int height, Color32 fill) : width(width), height(height) {
    // Checked before the allocation, so a negative side never becomes a huge size.
    RequirePictureSize(width, height);
    pixels.assign(size_t(width) * height, fill);
}

Picture DecodePicture(ByteView file, int mostSide) {
    // The content decides the format, so a wrong file name does no harm.
    if (file.starts_with(kPngSignature)) return DecodePng(file, mostSide);
    if (file.starts_with(kJpegSignature)) return DecodeJpeg(file, mostSide);
    throw Error("neither a PNG nor a JPEG picture");
}

Bytes EncodePng(const Picture& picture) {
    png_image png{.version = PNG_IMAGE_VERSION,
                  .width = png_uint_32(picture.width),
                  .height = png_uint_32(picture.height),
                  .format = PNG_FORMAT_RGBA};
    // This is an upper bound, so one call is enough. libpng then sets `size` to the real length,
    // and the buffer is cut to it.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
    Bytes file(size, '\0');
    if (!png_image_write_to_memory(&png, file.data(), &size, 0, picture.pixels.data(), PngStride(picture), nullptr))
        throw Error("cannot encode a PNG: {}", png.message);
    file.resize(size);
    return file;
}

Bytes EncodeTga(const Picture& picture) {
    // The library's own switch for flipping rows is shared by all threads.
    Picture topDown(picture.width, picture.height);
    // The bottom row comes first in `picture`: with height 3, its row 0 goes to row 2 of
    // `topDown`.
    for (int y = 0; y < picture.height; ++y)
        std::copy_n(&picture.pixels[size_t(y) * picture.width], picture.width, &topDown.At(0, picture.height - 1 - y));

    Bytes file;
    // The library takes a plain function pointer, so the lambda captures nothing and gets the
    // output through its first argument. It may be called many times, each with the next piece.
    const auto append = [](void* file, void* data, int size) {
        static_cast<Bytes*>(file)->append(static_cast<const char*>(data), size);
    };
    if (!stbi_write_tga_to_func(append, &file, picture.width, picture.height, 4, topDown.pixels.data()))
        throw Error("cannot encode a TGA");
    return file;
}

Bytes EncodeJpeg(const Picture& picture, int quality) {
    const tjhandle jpeg = tjInitCompress();
    unsigned char* data = nullptr;
    unsigned long size = 0;
    // Captured by reference, because TurboJPEG sets `data` only during the call below. If that
    // fails early, `data` is still null, which `tjFree` accepts.
    const ScopeExit release([&] {
        tjFree(data);
        tjDestroy(jpeg);
    });
    // JPEG has no alpha, so that channel is dropped. A quality of 0 becomes 1, and 150 becomes
    // 100.
    if (tjCompress2(jpeg, reinterpret_cast<const unsigned char*>(picture.pixels.data()), picture.width, 0,
                    picture.height, TJPF_RGBA, &data, &size, TJSAMP_420, std::clamp(quality, 1, 100),
                    TJFLAG_BOTTOMUP) != 0)
        throw Error("cannot encode a JPEG: {}", tjGetErrorStr2(jpeg));
    // The result is a copy, made before `release` frees `data`.
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace tamrel
