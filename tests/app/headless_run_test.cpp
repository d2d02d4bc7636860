/*
 * Plays small games in the real program without a display and checks its log, its pictures and its
 * answers to wrong options. The fixture writes a game and serves it from a folder, Play packs and
 * runs it with an input file, and the tests compare the log lines that are left. Because the step
 * is fixed, frame numbers can be compared exactly.
 */
#include <regex>

#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include "base/file.h"
#include "base/text.h"
#include "formats/picture.h"
#include "pack/pack.h"
#include "support/command.h"
#include "support/emulator.h"
#include "support/http_server.h"
#include "support/temp_folder.h"

namespace tamrel {
namespace {

using namespace testing;

/// A small game, packed and served here, that the real program plays without a display.
class HeadlessRun : public Test {
protected:
    HeadlessRun() {
        server.ServeFolder(folder / "out/server");
        folder.Write("source/pack.json", "{}");
        folder.Write("source/scripts/Main.lua", "");
    }

    void WriteGame(std::string_view source) { folder.Write("source/scripts/Mgr/GameApp.lua", source); }

    /// The lines of the run's log that contain `part`, without their times.
    std::vector<std::string> Play(std::string_view input, std::string_view part) {
        // Packing happens at each run, so WriteGame has to come first. 3000 frames of 0.02 seconds
        // are at most a minute of game time; a script can end the run sooner.
        Pack(folder / "source", folder / "out", server.Url());
        const std::string log =
            RunCommand(fmt::format("{} run --app '{}' --data '{}' --headless --step 0.02 --frames 3000 --input '{}'",
                                   ShellProgram(TAMREL_PROGRAMS "/tamrel"), folder / "out/app", folder / "data",
                                   folder.Write("input", input)));
        std::vector<std::string> lines;
        for (const std::string_view line : Split(log, '\n'))
            if (line.find(part) != line.npos) lines.emplace_back(line.substr(line.find(' ') + 1));
        return lines;
    }

    const TempFolder folder;
    HttpServer server;
};

// A screen with a close button in the middle, over a world that a press on it walks to.
constexpr std::string_view kWorldUnderAScreen = R"(
    GameApp = { new = function(class) return setmetatable({}, { __index = class }) end }
    local start
    function GameApp:StartUp()
        start = Time.frame
        print("game: StartUp in frame " .. start)
        UILoadingTemp.Clear()
        local close = SceneObject.New("Close", UIRoot.Instance.transform)
        close:AddComponent(Image)
        close.transform.sizeDelta = Vector2.New(200, 100)
        close:AddComponent(Button).onClick:AddListener(function()
            print("game: closed in " .. Time.frame - start)
            SceneObject.Destroy(close)
        end)
    end
    function GameApp:OnTick()
        if not start then return end
        local point = Input.pointerPosition
        if Input.WasMousePressed(0) and not Tool.IsPointerOverUIObject(point) then
            print(string.format("game: walks to %d %d in %d", point.x, point.y, Time.frame - start))
        end
        if Time.frame - start == 12 then Engine.Quit(0) end
    end)";

TEST_F(HeadlessRun, APressAndAReleaseInOneFrameOnAClosingButtonLeaveTheWorldAlone) {
    WriteGame(kWorldUnderAScreen);
    // Frames count from "StartUp". In frame 2 the press and the release both fall on the button,
    // which closes it and must not start a walk. In frame 5 the button is gone, so the same point
    // now belongs to the world. The script quits in frame 12, after the last click.
    const auto lines = Play("from StartUp\n2 down 640 360\n2 up 640 360\n5 click 640 360\n8 click 100 100\n", "game:");
    // Stops here if the number is wrong, since the lines are then read by index.
    ASSERT_EQ(lines.size(), 4u) << fmt::format("{}", fmt::join(lines, "\n"));
    EXPECT_THAT(lines[0], MatchesRegex("I game: StartUp in frame [0-9]+"));
    EXPECT_THAT(std::vector(lines.begin() + 1, lines.end()),
                ElementsAre("I game: closed in 2", "I game: walks to 640 360 in 5", "I game: walks to 100 100 in 8"));
}

TEST_F(HeadlessRun, LogsTheFrameOfStartUpFromWhichAnInputFileMayCount) {
    WriteGame(kWorldUnderAScreen);
    // The search text matches two lines: the program's own and, after it, the one that the script
    // prints.
    const auto game = Play("from StartUp\n1 click 100 100\n", "in frame");
    ASSERT_EQ(game.size(), 2u) << fmt::format("{}", fmt::join(game, "\n"));
    // The frame varies from run to run, so it is read from the script's line and then expected in
    // both.
    const std::string frame = game[1].substr(game[1].rfind(' ') + 1);
    EXPECT_EQ(game[0], fmt::format("I \"StartUp\" runs in frame {}", frame));
    EXPECT_EQ(game[1], fmt::format("I game: StartUp in frame {}", frame));
}

TEST_F(HeadlessRun, TakesPicturesAtTheFramesAskedForAndSaysHowToAsk) {
    const std::string program = ShellProgram(TAMREL_PROGRAMS "/tamrel");
    // The doubled braces come out of fmt::format as {}, which the program replaces with the frame:
    // 1 and 3 give shot-1.png and shot-3.png.
    RunCommand(
        fmt::format("cd '{}' && {} run --app . --data data --headless --size 64x32 --frames 3 "
                    "--screenshot-at 1,3:shot-{{}}.png --screenshot-at 2:two.png",
                    folder.Path(), program));
    for (const char* file : {"shot-1.png", "two.png", "shot-3.png"}) {
        const Picture picture = DecodePicture(ReadFile(folder / file), kMaxPictureSide);
        EXPECT_EQ(std::pair(picture.width, picture.height), std::pair(64, 32)) << file;
    }
    // Frame 2 was asked for under another name, so the pattern must not have been used for it.
    EXPECT_FALSE(FileExists(folder / "shot-2.png"));

    const std::string help = RunCommand(program + " run --help");
    EXPECT_THAT(Split(help, '\n'),
                Contains("  --screenshot-at TEXT ...    Write these frames as PNG files, as in 30:a.png or "
                         "30,60,90:fade-{}.png; may be given again"));
    // Frames count from 1, a file is required, and several frames need {} in its name, or they
    // would all go to one file.
    const std::pair<const char*, const char*> mistakes[] = {
        {"0:a.png", "--screenshot-at: a frame is a number from 1, not \"0\""},
        {"3", "--screenshot-at: give frames and a file, as in 30:a.png or 30,60:fade-{}.png"},
        {"3,4:a.png", "--screenshot-at: give frames and a file, as in 30:a.png or 30,60:fade-{}.png"},
    };
    for (const auto& [option, message] : mistakes) {
        // The message may go to the error stream, so that is merged into the output. The echo adds
        // the exit code to the text and lets the shell command itself end without an error.
        const std::string said =
            RunCommand(fmt::format("{} run --app '{}' --data '{}' --headless --frames 1 "
                                   "--screenshot-at '{}' 2>&1; echo \"exit $?\"",
                                   program, folder.Path(), folder / "data", option));
        EXPECT_EQ(said, fmt::format("{}\nRun with --help for more information.\nexit 2\n", message)) << option;
    }
}

}  // namespace
}  // namespace tamrel
