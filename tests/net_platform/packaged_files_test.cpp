/*
 * Checks how packaged files reach the platform folder: cut out of a pack by a table of positions,
 * copied, unzipped, or unpacked from LZMA. Each test writes its input with WritePackaged, often an
 * archive built in memory, runs one MobileUtility call and then compares contents, the listing of
 * the folder and the log. The listings matter as much as the contents, since they show that
 * nothing was written outside the target folder or left over from a failure.
 */
#include <archive.h>
#include <archive_entry.h>

#include "net_platform/utility/mobile_utility.h"
#include "support/test_framework.h"

namespace tamrel {
namespace {

class PackagedFiles : public TestFramework {
protected:
    // The members go into the table first and are then grouped, before CopyLuaFile reads it. The
    // pack itself is copied into the output folder under its own name, so it shows up in the
    // listings beside its members.
    bool Extract(ZipVersionFile::Records members, bool isLocal = false, const std::string& pack = "p") {
        ZipVersionFile table{.list1 = std::move(members)};
        table.GroupMembers();
        return MobileUtility::CopyLuaFile(table, {pack}, "Android/" + pack, out + pack, true, isLocal);
    }

    static Bytes Archive(const Files& files, const char* format, const char* filter = nullptr) {
        // libarchive writes into this fixed buffer of 65536 bytes and fails beyond it, so the
        // compressed result has to stay smaller.
        Bytes bytes(1 << 16, '\0');
        size_t size = 0;
        archive* writer = archive_write_new();
        archive_write_set_format_by_name(writer, format);
        // The zip test passes no filter. The raw format adds no headers, so with the lzma filter
        // the output is a bare LZMA stream of one file.
        if (filter) archive_write_add_filter_by_name(writer, filter);
        archive_write_open_memory(writer, bytes.data(), bytes.size(), &size);
        for (const auto& [name, content] : files) {
            archive_entry* entry = archive_entry_new();
            archive_entry_set_pathname(entry, name.c_str());
            archive_entry_set_filetype(entry, AE_IFREG);
            archive_write_header(writer, entry);
            archive_write_data(writer, content.data(), content.size());
            archive_entry_free(entry);
        }
        // Freeing the writer also closes it, which flushes what is pending and settles the size;
        // cutting the buffer earlier would lose the end.
        archive_write_free(writer);
        return bytes.substr(0, size);
    }

    const std::string out = Config::PlatformFolder() + "/";
};

// A record gives position and length within the pack: in "aaabb", 0 and 3 select "aaa", 3 and 2
// select "bb". With isLocal set the existing "mine" survives, without it "aaa" replaces it. A
// member of length 0 leaves no file.
TEST_F(PackagedFiles, AreCutFromTheirPackApartFromEmptyAndStrayOnes) {
    WritePackaged("Android/p", "aaabb");
    folder.Write("data/Android/a", "mine");
    const ZipVersionFile::Records members{
        {"a", "", "p", 0, 3}, {"empty", "", "p", 3, 0}, {"../stray", "", "p", 0, 1}, {"sub/b", "", "p", 3, 2}};
    EXPECT_TRUE(Extract(members, true));
    EXPECT_EQ(ReadFile(out + "a") + ReadFile(out + "sub/b"), "minebb");
    EXPECT_TRUE(Extract(members));
    EXPECT_EQ(ReadFile(out + "a"), "aaa");
    EXPECT_THAT(ListFiles(folder / "data"), ElementsAre("Android/a", "Android/p", "Android/sub/b"));
    EXPECT_LOGGED("../stray");
}

TEST_F(PackagedFiles, StopAtTheFirstMemberThatThePackDoesNotHold) {
    WritePackaged("Android/p", "aaabb");
    // The pack has 5 bytes. 3 + 3 ends at 6, the next two are negative, and 2147483648 no longer
    // fits a signed 32-bit number. The member before the bad one stays on disk, the one after it
    // is not written.
    for (const auto& [position, count] : {std::pair<int64_t, int64_t>{3, 3}, {-1, 1}, {0, -1}, {0, 1LL << 31}}) {
        EXPECT_FALSE(Extract({{"a", "", "p", 0, 3}, {"bad", "", "p", position, count}, {"later", "", "p", 0, 1}}));
        EXPECT_THAT(ListFiles(out), ElementsAre("a", "p"));
        EXPECT_LOGGED("Android/p");
    }
}

// A pack left by an earlier run must not stand in for the one that could not be copied, or members
// would be cut at the wrong positions.
TEST_F(PackagedFiles, AreNotCutFromAnOlderPackWhenTheCopyFails) {
    folder.Write("data/Android/p", "older");
    EXPECT_FALSE(Extract({{"a", "", "p", 0, 3}}));
    EXPECT_LOGGED("app/Android/p");
    EXPECT_FALSE(Extract({}, false, "../p"));
    EXPECT_LOGGED("../p");
    EXPECT_THAT(ListFiles(folder / "data"), ElementsAre("Android/p"));
}

TEST_F(PackagedFiles, AreReadAndCopied) {
    EXPECT_EQ(MobileUtility::ReadByteFormStreampath(WritePackaged("f", "bytes")), "bytes");
    EXPECT_EQ(MobileUtility::ReadByteFormStreampath(folder / "missing"), std::nullopt);
    MobileUtility::Call<"CopyFile">("f", out + "copy", true);
    // The copy is waited for, not taken as done when the call returns.
    WaitUntil([&] { return FileExists(out + "copy"); });
    EXPECT_EQ(ReadFile(out + "copy"), "bytes");
}

TEST_F(PackagedFiles, AreUnzippedInsideTheirFolderOnly) {
    WritePackaged("a.zip", Archive({{"kept", "new"}, {"../stray", "x"}, {"图/b", "bb"}}, "zip"));
    folder.Write("data/Android/kept", "old");
    // With false as the last argument the existing "kept" stays "old", while the new file in the
    // subfolder is written.
    MobileUtility::UnZipFile("a.zip", out, false);
    EXPECT_EQ(ReadFile(out + "kept") + ReadFile(out + "图/b"), "oldbb");
    EXPECT_THAT(ListFiles(folder / "data"), ElementsAre("Android/kept", "Android/图/b"));
    EXPECT_LOGGED("../stray");
}

TEST_F(PackagedFiles, AreUnpackedFromLzmaWholeOrNotAtAll) {
    const Bytes content(200'000, 'x'), packed = Archive({{"f", content}}, "raw", "lzma");
    // One stream lacks its last 20 bytes, the other is no LZMA at all. Neither may leave a file,
    // not even the part that could be unpacked.
    for (const Bytes& damaged : {packed.substr(0, packed.size() - 20), Bytes("plain text")}) {
        WritePackaged("f.lzma", damaged);
        MobileUtility::UnLZMA("f.lzma", out + "f", true);
        EXPECT_LOGGED("UnLZMA:  ");
        EXPECT_THAT(ListFiles(out), IsEmpty());
    }
    WritePackaged("f.lzma", packed);
    MobileUtility::UnLZMA("f.lzma", out + "f", true);
    EXPECT_EQ(ReadFile(out + "f"), content);
}

}  // namespace
}  // namespace tamrel
