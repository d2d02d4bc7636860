#include <fmt/core.h>
#include <gmock/gmock.h>

#include "base/file.h"
#include "base/text.h"
#include "engine/io/http.h"
#include "formats/picture.h"
#include "server/content_server.h"
#include "support/command.h"
#include "support/temp_folder.h"

namespace tamrel {
namespace {

using namespace testing;

TEST(Sample, PlaysItsTourInTheRealProgramFromAnEmptyDataFolder) {
#ifdef __SANITIZE_THREAD__
    GTEST_SKIP() << "this build draws in software on one thread, and takes minutes for each step on the map";
#endif
    const TempFolder folder;
    const std::string log =
        RunCommand(fmt::format("'{}/tamrel-sample' --tour --folder '{}'", TAMREL_PROGRAMS, folder / "run"));

    EXPECT_THAT(log, HasSubstr("Tour: finished"));
    EXPECT_THAT(Split(log, '\n'), Each(Not(ContainsRegex("^[0-9:.]+ E "))));
    const std::vector<std::string> pictures = ListFiles(folder / "run/pictures");
    ASSERT_THAT(pictures, Not(IsEmpty()));
    for (const std::string& name : pictures) {
        const Picture picture = DecodePicture(ReadFile(folder / ("run/pictures/" + name)));
        EXPECT_NE(picture, Picture(picture.width, picture.height, picture.At(0, 0))) << name << " is blank";
    }
}

TEST(Sample, ServesByteRangesThatEndWithTheFile) {
    const TempFolder folder;
    folder.Write("served/file", "0123456789");
    folder.Write("secret", "key");
    ContentServer server(folder / "served");
    server.Start();

    const struct {
        const char *path, *range;
        int status;
        const char *body, *contentRange;
    } cases[] = {{"/file", "2-4", 206, "234", "bytes 2-4/10"},
                 {"/file", "8-99", 206, "89", "bytes 8-9/10"},
                 {"/file", "10-12", 416, "", "bytes */10"},
                 {"/missing", "0-1", 404, "", ""},
                 {"/%2e%2e/secret", "0-1", 404, "", ""}};
    for (const auto& each : cases) {
        const HttpResponse response = FetchNow(
            {server.Url() + each.path, {{"Range", fmt::format("bytes={}", each.range)}}}, [] { return false; });
        EXPECT_EQ(response.status, each.status) << each.path << each.range;
        EXPECT_EQ(response.body, each.body) << each.range;
        EXPECT_EQ(response.Header("Content-Range"), each.contentRange);
    }
}

}  // namespace
}  // namespace tamrel
