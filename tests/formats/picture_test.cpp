/*
 * Encodes a two-coloured picture and decodes it again to check colours, row order and exact bytes,
 * then feeds the decoder files that are cut short or announce more than they hold. Pictures keep
 * their lowest row first, which the row tests rely on. Sizes are limited per side, and the limit
 * must take effect before memory is set aside for pixels.
 */
#include "formats/picture.h"

#include "support/expect.h"
#include "support/hostile_files.h"
#include "support/resident_memory.h"

namespace tamrel {
namespace {

constexpr Color32 kRed{255, 0, 0, 255}, kFaintBlue{0, 0, 255, 128};
constexpr int kMostSide = 4096;

Picture RedUnderBlue() {
    Picture picture(16, 32, kFaintBlue);
    // Rows 0 to 15 become red and, since row 0 is the lowest, lie under the blue ones.
    std::fill_n(picture.pixels.begin(), 16 * 16, kRed);
    return picture;
}

TEST(Pictures, ComeBackFromPngExactly) {
    EXPECT_EQ(DecodePicture(EncodePng(RedUnderBlue()), kMostSide), RedUnderBlue());
}

TEST(Pictures, ComeBackFromJpegNearlyAndOpaque) {
    const Picture picture = DecodePicture(EncodeJpeg(RedUnderBlue(), 90), kMostSide);
    // The samples lie well away from the border between the colours, where JPEG would smear them.
    EXPECT_GT(picture.At(8, 2).r, 245);
    EXPECT_GT(picture.At(8, 30).b, 245);
    EXPECT_EQ(picture.At(8, 30).a, 255);
}

TEST(Pictures, HaveTheLastRowOfAFileAsTheirFirst) {
    // One column of two pixels: red, then blue.
    const Bytes file =
        *FromBase64("iVBORw0KGgoAAAANSUhEUgAAAAEAAAACCAIAAAAW4yFwAAAADUlEQVR4nGP4zwAC/wEIAAH/2ZC7NQAAAABJRU5ErkJggg==");
    EXPECT_THAT(DecodePicture(file, kMostSide).pixels, ElementsAre(Color32{0, 0, 255, 255}, kRed));
}

TEST(Pictures, AreWrittenAsTgaFromTheBottomUp) {
    const Bytes file = EncodeTga(RedUnderBlue());
    // After twelve bytes of a TGA header come the width 16, the height 32, 32 bits per pixel and a
    // descriptor with 8 alpha bits whose clear origin bit means that the bottom row is first.
    EXPECT_EQ(ToHex(file.substr(12, 6)), "100020002008");
    // 0x8F is a run of 15 + 1 pixels, one whole row, followed by red as blue, green, red, alpha.
    EXPECT_EQ(ToHex(file.substr(18, 5)), "8f0000ffff");
}

TEST(Pictures, ThatAreCorruptAreRefused) {
    const Bytes png = EncodePng(RedUnderBlue()), jpeg = EncodeJpeg(RedUnderBlue());
    EXPECT_FAILS(DecodePicture("GIF89a", kMostSide), "neither a PNG nor a JPEG");
    EXPECT_FAILS(DecodePicture(png.substr(0, png.size() - 30), kMostSide), "corrupt PNG");
    EXPECT_FAILS(DecodePicture(jpeg.substr(0, jpeg.size() - 12), kMostSide), "corrupt JPEG");

    Bytes huge = jpeg;
    // The size stands 5 bytes after the start of the frame marker: two for the marker, two for a
    // length and one for the precision. 4095 passes the limit of a side, so it is the lack of data
    // that must be noticed.
    huge.replace(huge.find("\xFF\xC0") + 5, 4, "\x0F\xFF\x0F\xFF");
    EXPECT_FAILS(DecodePicture(huge, kMostSide), "cannot hold a picture of 4095x4095");
}

TEST(Pictures, LargerThanTheLimitAreRefusedFromTheirHeaderAlone) {
    Bytes jpeg = EncodeJpeg(RedUnderBlue());
    // The size is spelled with zero bytes, so the length must be given or the literal would end at
    // the first of them.
    jpeg.replace(jpeg.find("\xFF\xC0") + 5, 4, Bytes("\x40\x00\x40\x00", 4));
    for (const Bytes& file : {PngOfZeros(16384, 16384), jpeg}) {
        // At four bytes a pixel the picture would take 1 GiB. Staying below 1 MiB shows that the
        // refusal comes before any such buffer is filled.
        const size_t peak = PeakGrowthDuring([&] {
            EXPECT_FAILS(DecodePicture(file, kMostSide), "16384x16384 pixels is outside the limit of 1 to 4096");
        });
        if (ResidentMemoryTells()) {
            EXPECT_LT(peak, 1 << 20);
        }
    }
}

TEST(Pictures, AreTakenUpToTheLimitOfASide) {
    EXPECT_EQ(DecodePicture(PngOfZeros(4096, 2), kMostSide).width, 4096);
    EXPECT_EQ(DecodePicture(PngOfZeros(1, 4096), kMostSide).height, 4096);
    for (const auto& [width, height] : {std::pair{4097, 1}, {1, 4097}})
        EXPECT_FAILS(DecodePicture(PngOfZeros(width, height), kMostSide), "outside the limit")
            << width << "x" << height;
    EXPECT_FAILS(DecodePicture(PngOfZeros(8, 2), 7),
                 "a picture of 8x2 pixels is outside the limit of 1 to 7 pixels a side");
    // 4096 * 4096 is 2^24 pixels, and three bytes for each make 48 MiB.
    EXPECT_EQ(AnnouncedPictureBytes(4096, 4096, 3, kMostSide), size_t{48} << 20);
    EXPECT_FAILS(AnnouncedPictureBytes(4096, 4096, SIZE_MAX / 1000, kMostSide),
                 "4096x4096 pixels has more bytes than can be counted");
}

}  // namespace
}  // namespace tamrel
