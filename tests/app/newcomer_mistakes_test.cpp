/*
 * Puts slips into a copy of the small game from docs/first-game and checks the words in which the
 * packer or a headless client reports them. The fixture's constructor builds a fresh copy for each
 * test, under a temporary folder. Replace() and WriteScript() then spoil files in it, and
 * RunPacker() packs it and hands back the output with the exit code. The last two tests run the
 * client itself and look at the end of its log instead.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "base/file.h"
#include "base/text.h"
#include "pack/pack.h"
#include "support/command.h"
#include "support/emulator.h"
#include "support/http_server.h"
#include "support/loopback.h"
#include "support/temp_folder.h"

namespace tamrel {
namespace {

using namespace testing;

/// The tree of docs/first-game.md, with one file changed the way a newcomer's slip would change it.
class NewcomerMistakes : public Test {
protected:
    // The tiles and the hero's model are added from the sample's drawn content. The steps are
    // joined with && so that a failed one stops those after it.
    NewcomerMistakes() {
        RunCommand(fmt::format(
            "cp -r '{0}/docs/first-game' '{1}/hello' && cd '{1}/hello' && mkdir -p tiles/Tiles0 tiles/Objects0 "
            "models/role && cp '{2}/tiles/Tiles0/0.png' tiles/Tiles0/ && cp '{2}/tiles/Objects0/0.png' tiles/Objects0/ "
            "&& cp -r '{2}/models/role/hero' models/role/",
            TAMREL_SOURCE, folder.Path(), std::string(TAMREL_PROGRAMS) + "/sample/drawn"));
    }

    void WriteScript(std::string_view name, std::string_view source) {
        folder.Write(fmt::format("hello/scripts/{}.lua", name), source);
    }

    // Changes the first occurrence only. Text that is not found fails the test before the file is
    // written; otherwise a slip that no longer fits the docs would leave the tree correct, and the
    // later checks would fail for no visible reason.
    void Replace(const std::string& file, std::string_view from, std::string_view to) {
        std::string text = ReadFile(folder / file);
        ASSERT_NE(text.find(from), text.npos) << from;
        text.replace(text.find(from), from.size(), to);
        WriteFile(folder / file, text);
    }

    /// What the packer printed, and its exit code.
    std::pair<std::string, int> RunPacker() {
        // The shell prints the packer's exit code as a line of its own after the output, into
        // which 2>&1 has merged the error stream.
        const std::string output =
            RunCommand(fmt::format("{} '{}' '{}' --url http://127.0.0.1:8765 2>&1; echo $?",
                                   ShellProgram(TAMREL_PROGRAMS "/tamrel-pack"), folder / "hello", folder / "out"));
        // The search starts before the final newline, to find the one in front of the exit code.
        // With "ok", a newline, "1" and a newline, it starts at index 3 and finds index 2, which
        // gives the first line and the code 1. If the packer printed nothing, rfind gives npos,
        // and npos + 1 wraps to 0, so the whole output is read as the code.
        const size_t last = output.rfind('\n', output.size() - 2);
        return {output.substr(0, last + 1), std::stoi(output.substr(last + 1))};
    }

    const TempFolder folder;
};

TEST_F(NewcomerMistakes, FailThePackWithTheSourceFileAndWhereInIt) {
    const struct {
        const char *file, *from, *to, *message;
    } cases[] = {
        {"hello/bundles/ui/Hello.json", "\"fontSize\"", "\"fontSzie\"",
         R"(bundles/ui/Hello.json: object "Hello/Title": Text has no setting "fontSzie" (did you mean "fontSize"?))"},
        {"hello/bundles/ui/Hello.json", "\"Text\": {", "\"Txet\": {",
         R"(bundles/ui/Hello.json: object "Hello/Title": there is no class "Txet" (did you mean "Text"?))"},
        {"hello/bundles/ui/Hello.json", "\"children\"", "\"childern\"",
         R"(bundles/ui/Hello.json: object "Hello": there is no field "childern" (did you mean "children"?))"},
        {"hello/bundles/ui/Hello.json", "\"#ffffff\"", "\"#fffff\"",
         R"(bundles/ui/Hello.json: object "Hello/Title": Text.color: must be a Color ("#rrggbb", "#rrggbbaa", "#rgb", )"
         R"("#rgba", a name such as "white", or [r, g, b] to [r, g, b, a] from 0 to 1, also as {"r": ..., "g": ..., )"
         R"("b": ...}), got "#fffff")"},
        {"hello/scripts/Mgr/GameApp.lua", "then self:Play", "them self:Play",
         "scripts/Mgr/GameApp.lua:36: 'then' expected near 'them'"},
    };
    for (const auto& [file, from, to, message] : cases) {
        // Put back at the end of the round, so that each case has exactly one slip. One left
        // behind would turn the expected "1 mistake" into 2.
        const std::string original = ReadFile(folder / file);
        Replace(file, from, to);
        const auto [output, exitCode] = RunPacker();
        EXPECT_EQ(exitCode, 1) << message;
        EXPECT_EQ(output,
                  fmt::format("{}\ntamrel-pack: 1 mistake in {}; nothing was written\n", message, folder / "hello"));
        EXPECT_FALSE(FolderExists(folder / "out")) << message;
        WriteFile(folder / file, original);
    }
}

// The packer has to go on after the first mistake, in whichever file it finds it. The order of the
// two messages is left open here; the next test fixes it.
TEST_F(NewcomerMistakes, AreAllListedAtOnce) {
    Replace("hello/bundles/ui/Hello.json", "\"fontSize\"", "\"fontSzie\"");
    WriteScript("UI/Broken", "local = 1");
    const auto [output, exitCode] = RunPacker();
    EXPECT_EQ(exitCode, 1);
    EXPECT_THAT(output, HasSubstr("scripts/UI/Broken.lua:1:"));
    EXPECT_THAT(output, HasSubstr("bundles/ui/Hello.json: object \"Hello/Title\""));
    EXPECT_THAT(output, EndsWith("2 mistakes in " + folder / "hello" + "; nothing was written\n"));
}

TEST_F(NewcomerMistakes, InTheJsonItselfAreListedWithTheOthers) {
    // Without its comma the bundle cannot be read as JSON at all, while the map below stays valid
    // JSON with a value of the wrong type. The first must hide neither the second nor the script's
    // error.
    Replace("hello/bundles/ui/Hello.json", "\"fontSize\": 40,", "\"fontSize\": 40");
    Replace("hello/maps/1.json", "\"blocked\": true", "\"blocked\": 1");
    WriteScript("UI/Broken", "local = 1");
    const auto [output, exitCode] = RunPacker();
    EXPECT_EQ(exitCode, 1);
    EXPECT_EQ(output,
              "bundles/ui/Hello.json:5:54: the JSON goes wrong here: unexpected string literal; expected '}'\n"
              "maps/1.json: layer 1: row 3: \"T\": blocked: must be true or false, got 1\n"
              "scripts/UI/Broken.lua:1: '<name>' expected near '='\n"
              "tamrel-pack: 3 mistakes in " +
                  folder / "hello" + "; nothing was written\n");
    EXPECT_FALSE(FolderExists(folder / "out"));
}

TEST_F(NewcomerMistakes, AreNoneInACorrectTreeWhichPacksWithOneLine) {
    const auto [output, exitCode] = RunPacker();
    EXPECT_EQ(exitCode, 0);
    // The pattern has to match the whole output, so a warning beside this line would fail the test
    // too. Only the number of resources is left open.
    EXPECT_THAT(output, MatchesRegex(fmt::format("tamrel-pack: wrote {0}/app and {0}/server, [0-9]+ resources at "
                                                 "version 1; the app asks http://127.0.0.1:8765/config.ini\n",
                                                 folder / "out")));
}

/// A run that was told how many frames to draw says on its last line when the scripts did not start in them.
TEST_F(NewcomerMistakes, ThatStopTheStartAreTheLastLineOfAHeadlessRun) {
    // The first script does not compile, so StartUp is never reached. The second compiles and
    // raises its error inside StartUp, which the client words differently.
    const struct {
        const char *script, *lastLine;
    } cases[] = {
        {"GameApp = {",
         R"(the scripts did not reach "StartUp" within 90 frames: Mgr/GameApp:1: unexpected symbol near '<eof>')"},
        {"GameApp = { new = function(class) return class end }\nfunction GameApp:StartUp() error('no luck') end",
         "the scripts failed in their start: Mgr/GameApp:2: no luck"},
    };
    HttpServer server;
    server.ServeFolder(folder / "out/server");
    // Numbers the data folders, data1 and data2, so that the second run finds nothing that the
    // first one stored.
    int run = 0;
    for (const auto& [script, lastLine] : cases) {
        WriteScript("Mgr/GameApp", script);
        Pack(folder / "hello", folder / "out", server.Url());
        const std::string log = RunCommand(fmt::format("{} run --app '{}' --data '{}' --headless --frames 90",
                                                       ShellProgram(TAMREL_PROGRAMS "/tamrel"), folder / "out/app",
                                                       folder / fmt::format("data{}", ++run)));
        const std::vector<std::string_view> lines = Split(Trim(log), '\n');
        EXPECT_THAT(std::string(lines.back()), HasSubstr(std::string(" W ") + lastLine)) << log;
        EXPECT_THAT(log, Not(HasSubstr("PacketDownLoadMgr"))) << "an error named the updater, not the script";
    }
}

/// The start-up retries at once and without end; the log says so in two lines, and its last line stays the one that
/// tells what went wrong.
TEST_F(NewcomerMistakes, ThatLeaveNoContentServerAreOneLineAndHowOftenItCame) {
    // The listener takes a port and gives it up again, so that nothing listens there and
    // connections to it fail.
    LoopbackListener refusing;
    refusing.Stop();
    folder.Write("app/ConfigINI.ini", fmt::format("CONFIG_URL=http://127.0.0.1:{}/config.ini\n", refusing.Port()));
    const std::string log =
        RunCommand(fmt::format("{} run --app '{}' --data '{}' --headless --frames 300 --step 0.0166",
                               ShellProgram(TAMREL_PROGRAMS "/tamrel"), folder / "app", folder / "data"));
    std::vector<std::string> lines;
    // Drops the time in front of the level letter by cutting after the first space. A line without
    // a space stays whole, as npos + 1 is 0.
    for (std::string_view line : Split(Trim(log), '\n')) lines.emplace_back(line.substr(line.find(' ') + 1));
    // Two lines come before the error, which is lines[2]. At least one count and the closing
    // warning follow it, which makes 5.
    ASSERT_GE(lines.size(), 5U) << log;
    EXPECT_THAT(lines[2], MatchesRegex("E http://127.0.0.1:[0-9]+/config.ini.v=[0-9]+.*Couldn't connect to server"));
    // Stops one short of the end, as the last line is the warning that is checked on its own
    // below.
    for (size_t line = 3; line + 1 < lines.size(); ++line)
        EXPECT_THAT(lines[line],
                    MatchesRegex("E \\(the line above came [0-9]+ more times( in the last [0-9]+ s)?(, with "
                                 "other numbers)?\\)"))
            << log;
    EXPECT_EQ(lines.back(), R"(W the scripts did not reach "StartUp" within 300 frames)");
}

}  // namespace
}  // namespace tamrel
