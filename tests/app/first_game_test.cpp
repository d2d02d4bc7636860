/*
 * Builds the game of the beginner's page with the real tools, from copying its files and packing
 * them to running the program without a display. The result is judged by the log and by a few
 * pixels of the last picture. Each step needs the output of the one before.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "base/file.h"
#include "base/text.h"
#include "formats/picture.h"
#include "support/command.h"
#include "support/emulator.h"
#include "support/http_server.h"
#include "support/temp_folder.h"

namespace tamrel {
namespace {

using namespace testing;

// Green has to exceed 60 and lead both red and blue by more than 20: (50, 90, 40) passes, (80, 90,
// 40) does not.
bool IsGrass(Color32 color) {
    return color.g > 60 && color.g > color.r + 20 && color.g > color.b + 20;
}

/// Follows docs/first-game.md: its source tree, with the pictures that the page copies from the sample's art.
TEST(FirstGame, PacksServesAndShowsItsScreenMapAndWalkingHero) {
    const TempFolder folder;
    const std::string art = std::string(TAMREL_PROGRAMS) + "/sample/drawn";
    RunCommand(
        fmt::format("cp -r '{0}/docs/first-game' '{1}/hello' && cd '{1}/hello' && mkdir -p tiles/Tiles0 "
                    "tiles/Objects0 models/role && cp '{2}/tiles/Tiles0/0.png' tiles/Tiles0/ && "
                    "cp '{2}/tiles/Objects0/0.png' tiles/Objects0/ && cp -r '{2}/models/role/hero' models/role/",
                    TAMREL_SOURCE, folder.Path(), art));
    // The server comes before the packing, because its address goes into the pack.
    HttpServer server;
    server.ServeFolder(folder / "out/server");
    RunCommand(fmt::format("{} '{}' '{}' --url '{}'", ShellProgram(TAMREL_PROGRAMS "/tamrel-pack"), folder / "hello",
                           folder / "out", server.Url()));

    // The click falls in frame 100 of 150, which leaves 50 frames for the walk.
    const std::string clicks = folder.Write("clicks.txt", "100 click 900 250\n");
    const std::string log = RunCommand(fmt::format(
        "{} run --app '{}' --data '{}' --headless --frames 150 --input '{}' --screenshot '{}'",
        ShellProgram(TAMREL_PROGRAMS "/tamrel"), folder / "out/app", folder / "data", clicks, folder / "shot.png"));

    EXPECT_THAT(log, HasSubstr("Hello is open"));
    // Log lines carry a time and then a letter; none may be an error (E) or a warning (W).
    EXPECT_THAT(Split(log, '\n'), Each(Not(ContainsRegex("^[0-9:.]+ [EW] "))));
    const Picture shot = DecodePicture(ReadFile(folder / "shot.png"), kMaxPictureSide);
    // Rows count from the bottom. The map is 960 x 352 pixels in the middle; the hero stood in its middle.
    EXPECT_TRUE(IsGrass(shot.At(200, 200)) && IsGrass(shot.At(1100, 500))) << "the ground is missing";
    // On a screen of 1280 x 720 the map covers x from 160 to 1120 and y from 184 to 536, so this
    // point is left of it, while the two above are inside.
    EXPECT_FALSE(IsGrass(shot.At(100, 200))) << "the ground reaches past the map";
    // The hero would cover this point if he still stood in the middle.
    EXPECT_TRUE(IsGrass(shot.At(664, 360))) << "the hero has not walked away";
}

}  // namespace
}  // namespace tamrel
