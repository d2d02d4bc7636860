/*
 * Reads a hand-written version table, checks its records and its exact bytes when written again,
 * and makes sure that a failed read changes nothing.
 */
#include "formats/zip_version_file.h"

#include "support/expect.h"

namespace tamrel {
namespace {

using namespace std::string_literals;

const Bytes kTable =
    "\7\0\0\0\0\0\0\0"s
    "\2\0\0\0\1a\1m\1p\0\0\0\0\0\0\0\0\3\0\0\0\0\0\0\0\1b\0\1p\3\0\0\0\0\0\0\0\4\0\0\0\0\0\0\0"s
    "\1\0\0\0\1p\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0"s;

TEST(PackTable, KeepsItsLayoutAndGroupsMembersByPack) {
    const auto table = ZipVersionFile::LoadByByte(kTable);
    EXPECT_EQ(table.versionV, 7);
    // Both records name "p" as their third string, so they are gathered under it in the order of
    // the file.
    EXPECT_EQ(table.list1Values.at("p"), (ZipVersionFile::Records{{"a", "m", "p", 0, 3}, {"b", "", "p", 3, 4}}));
    EXPECT_EQ(table.zipList, ZipVersionFile::Records{{"p"}});
    EXPECT_EQ(table.S(), kTable);
}

TEST(PackTable, StaysAsItWasWhenTheDataEndsEarly) {
    auto table = ZipVersionFile::LoadByByte(std::nullopt);
    // The same table takes every attempt. From 8 bytes on the version itself is readable, yet it
    // must not be stored until all the rest has been read.
    for (size_t size = 0; size < kTable.size(); ++size) EXPECT_ANY_THROW(table.D(kTable.substr(0, size))) << size;
    EXPECT_EQ(table.versionV, INT64_MIN);
    EXPECT_THAT(table.list1, IsEmpty());
}

}  // namespace
}  // namespace tamrel
