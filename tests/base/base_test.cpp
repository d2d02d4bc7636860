/*
 * Checks the basic tools for paths, files, digests, packed data, text, rotations, colors and
 * events. The tests share no state, and those that need files make a TempFolder of their own. Bad
 * input is checked in the form each tool reports it: no value for paths, Base64 and colors, an
 * error with a telling message for files and streams, and replacement characters for UTF-8.
 */
#include "base/color.h"
#include "base/compression.h"
#include "base/digest.h"
#include "base/event.h"
#include "base/file.h"
#include "base/geometry.h"
#include "base/limits.h"
#include "base/path.h"
#include "base/utf8.h"
#include "support/expect.h"
#include "support/hostile_files.h"
#include "support/resident_memory.h"
#include "support/temp_folder.h"

namespace tamrel {
namespace {

using namespace std::string_view_literals;

TEST(Paths, NeverLeaveTheirRoot) {
    // The suffix keeps the null character in the last name; a plain literal would end there and
    // read as the good name "a".
    for (const auto name : {"../x"sv, "a/../../x"sv, "a/.."sv, "a\\..\\x"sv, "/.."sv, ""sv, "/"sv, "a\0b"sv})
        EXPECT_EQ(TryPathUnder("/root", name), std::nullopt) << name;
    // Two dots matter only as a whole part of the path, and a leading slash still means the root
    // that was given.
    EXPECT_EQ(PathUnder("/root", "/a/..b/c..txt"), "/root/a/..b/c..txt");
}

TEST(Files, AreOldUntilTheirReplacementIsCommitted) {
    const TempFolder folder;
    const std::string path = folder.Write("deep/er/file", "old");
    // The temporary ends with this statement, uncommitted, and must leave neither a changed file
    // nor a stray one.
    FileReplacement(path).Append("abandoned");
    EXPECT_THAT(ListFiles(folder.Path()), ElementsAre("deep/er/file"));

    FileReplacement next(path);
    next.Append("new");
    EXPECT_EQ(ReadFile(path), "old");
    next.Commit();
    EXPECT_EQ(ReadFile(path), "new");
    // No buffer could hold 2^60 bytes, so a message about the file's 3 bytes shows that its size
    // is looked at first.
    EXPECT_FAILS(File(path, File::Mode::Read).ReadAt(1, uint64_t{1} << 60), "it has 3 bytes");
    EXPECT_FAILS(ReadFile(folder / "deep"), "deep: Is a directory");
}

TEST(Digests, MatchThePublishedValues) {
    EXPECT_EQ(Md5Of("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(Md5OfFile(TempFolder().Write("a", Bytes(1'000'000, 'a'))), "7707d6ae4e027c70eea2a935c2296f21");
    EXPECT_EQ(Crc32("123456789"), 0xCBF43926);
}

TEST(Base64, RoundTripsAndRefusesWhatIsNot) {
    for (const auto& [bytes, text] : {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}}) {
        EXPECT_EQ(ToBase64(bytes), text);
        EXPECT_EQ(FromBase64(text), bytes);
    }
    // In turn: a length that is no multiple of four, too much padding, data after padding, a
    // foreign character, and a second text after a finished one.
    for (const char* text : {"Zg=", "Z===", "Zg=a", "Z!==", "Zg==Zg=="})
        EXPECT_EQ(FromBase64(text), std::nullopt) << text;
}

TEST(Compression, UnpacksUpToItsLimitAndNotAByteMore) {
    // Each size must fit a limit of exactly that size and fail with one byte less. For size 1 that
    // limit is 0, which must not be taken to mean unlimited.
    for (const size_t size : {1, 300, 16 << 10, (16 << 10) + 1, 5'000'000}) {
        const Bytes stream = PackedZeros(size);
        EXPECT_EQ(Decompress(stream, size), Bytes(size, '\0')) << size;
        EXPECT_FAILS(Decompress(stream, size - 1), fmt::format("more than its limit of {} bytes", size - 1));
    }
    EXPECT_EQ(Decompress(PackedZeros(0), 0), "");
    EXPECT_FAILS(Decompress("not compressed"), "damaged");
}

TEST(Compression, RefusesAStreamThatWouldUnpackToAGigabyteHoldingNoMoreThanTheLimit) {
    const Bytes bomb = PackedZeros(size_t{1} << 30);
    ASSERT_LT(bomb.size(), 1.1e6);
    const size_t limit = Limits::Current().unpackedBytes;
    const size_t peak =
        PeakGrowthDuring([&] { EXPECT_FAILS(Decompress(bomb), fmt::format("limit of {} bytes", limit)); });
    if (ResidentMemoryTells()) {
        // The 4 MiB on top leave room for buffers and for the allocator.
        EXPECT_LT(peak, limit + (4 << 20));
    }
}

TEST(Utf8, ReplacesWhatIsInvalidAndKeepsWhatFollows) {
    EXPECT_EQ(DecodeUtf8("aé中😀"), U"aé中😀");
    EXPECT_EQ(EncodeUtf8(U"aé中😀"), "aé中😀");
    // The first two bytes of a three-byte character are each replaced, and the "z" that breaks it
    // off is kept.
    EXPECT_EQ(DecodeUtf8("\xE4\xB8z"), U"\uFFFD\uFFFDz");
    // An overlong form of "/", which must not decode to a slash.
    EXPECT_EQ(DecodeUtf8("\xC0\xAF"), U"\uFFFD\uFFFD");
    // The bytes would give the surrogate U+D800, which UTF-8 does not allow.
    EXPECT_EQ(DecodeUtf8("\xED\xA0\x80"), U"\uFFFD\uFFFD\uFFFD");
}

TEST(Rotations, ComeBackFromTheirAngles) {
    // With x at 90 or 270, y and z turn about the same axis, so those cases keep z at 0 to have
    // one definite answer.
    for (const Vector3& angles : {Vector3(0, 0, 0), {10, 200, 30}, {350, 20, 300}, {90, 45, 0}, {270, 10, 0}})
        EXPECT_LT(glm::distance(ToEuler(FromEuler(angles)), angles), 0.01f) << angles.x;
    EXPECT_LT(glm::distance(FromEuler({90, 0, 0}) * Vector3(0, 0, 1), Vector3(0, -1, 0)), 1e-5f);
    EXPECT_LT(glm::distance(ToEuler(LookRotation({0, -1, 0})), Vector3(90, 0, 0)), 0.01f);
}

TEST(Colors, AreReadFromHtmlForms) {
    // Each digit of the short form is doubled: f80 is ff, 88, 00, or 255, 136, 0.
    EXPECT_EQ(ToColor32(*ParseColor("#f80")), (Color32{255, 136, 0, 255}));
    EXPECT_EQ(ToColor32(*ParseColor("#01020304")), (Color32{1, 2, 3, 4}));
    EXPECT_EQ(ParseColor("Red"), (Color{1, 0, 0, 1}));
    for (const char* text : {"", "#12345", "#ggg", "ff0000"}) EXPECT_EQ(ParseColor(text), std::nullopt) << text;
}

TEST(Events, RunTheListenersOfTheMomentEvenWhenOneFails) {
    Event<int> event;
    std::string heard;
    const Event<int>::Listener last = [&](int) { heard += "last "; };
    event.Add([&](int) {
        // The removal takes effect from the next Raise. The first still reaches the removed
        // listener, despite the error thrown here, and the second does not.
        event.Remove(last);
        throw Error("broken listener");
    });
    event.Add(last);
    event.Raise(1);
    event.Raise(2);
    EXPECT_EQ(heard, "last ");
    EXPECT_EQ(ClaimLogged("broken listener"), 2);
}

}  // namespace
}  // namespace tamrel
