/*
 * Serves files that are small to send but unpack to about a gigabyte, and checks that the client
 * refuses them by a limit it knows beforehand, without the memory or the long frame that unpacking
 * would cost. Play() writes a game around one line of Lua, publishes it, runs the client until the
 * refusal is in its log, and stops it. The Outcome it returns goes to ExpectSmallAndResponsive(),
 * which holds the log, the peak memory and the longest frame to their bounds.
 */
#include <csignal>
#include <sstream>

#include "base/file.h"
#include "support/child_process.h"
#include "support/emulator.h"
#include "support/expect.h"
#include "support/hostile_files.h"
#include "support/resident_memory.h"
#include "support/test_content.h"
#include "support/wait.h"

namespace tamrel {
namespace {

using namespace testing;

constexpr size_t kGigabyte = size_t{1} << 30;
constexpr int kColumns = 40, kRows = 12;

std::vector<std::string> ErrorLines(const std::string& log) {
    std::vector<std::string> errors;
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);)
        if (line.find(" E ") != std::string::npos) errors.push_back(line);
    return errors;
}

/// The real client against a content server that sends files which unpack to a gigabyte. Its game loads one of them a
/// few frames in, and tells on quitting how long its longest frame since then took.
class OutsizedContent : public Test {
protected:
    struct Outcome {
        std::string log;
        double peakMegabytes = 0, longestFrameMs = 0;
    };

    OutsizedContent() { content.Write("scripts/Main.lua", ""); }

    // `load` is a Lua statement that the game runs in its third frame, inside pcall, so that an
    // error from it does not end the game. `refusal` is the text to wait for. The script takes the
    // longest gap between ticks, and measures once more on quitting so that the frame in progress
    // counts as well.
    Outcome Play(std::string_view load, std::string_view refusal) {
        content.Write("scripts/Mgr/GameApp.lua", fmt::format(R"(
            GameApp = {{}}
            function GameApp:new() return setmetatable({{}}, {{ __index = self }}) end
            function GameApp:StartUp() self.frames, self.longest, self.last = 0, 0, Time.realTime end
            function GameApp:Measure()
                local now = Time.realTime
                self.longest, self.last = math.max(self.longest, now - self.last), now
            end
            function GameApp:OnTick()
                self:Measure()
                self.frames = self.frames + 1
                if self.frames == 3 then print("loaded: ", pcall(function() {} end)) end
            end
            function GameApp:OnApplicationQuit()
                self:Measure()
                print(string.format("longest frame: %.1f ms", self.longest * 1000))
            end)",
                                                             load));
        content.Publish(device / "app");
        std::vector<std::string> command = ProgramCommand(TAMREL_PROGRAMS "/tamrel");
        command.insert(command.end(), {"run", "--app", device / "app", "--data", device / "data", "--headless",
                                       "--size", "160x90", "--step", "0.02"});
        ChildProcess client(command, device / "log");
        const auto logged = [&](std::string_view part) { return ReadFile(device / "log").find(part) != Bytes::npos; };
        // A client that ends early stops the wait too, so a crash is reported by the checks
        // without waiting for the refusal.
        WaitUntil([&] { return logged(refusal) || client.ExitCode(); });
        // The script prints its longest frame when it quits, so the client is asked to end rather
        // than killed.
        client.Signal(SIGTERM);
        WaitUntil([&] { return client.ExitCode().has_value(); });

        Outcome outcome{ReadFile(device / "log"), double(client.PeakResidentBytes()) / (1 << 20)};
        // If the line is missing, find gives npos, which min turns into the log's length: substr
        // then gives an empty text instead of throwing, and the figure stays 0.
        std::sscanf(outcome.log.substr(std::min(outcome.log.find("longest frame: "), outcome.log.size())).c_str(),
                    "longest frame: %lf", &outcome.longestFrameMs);
        RecordProperty("peak_mb", std::to_string(outcome.peakMegabytes));
        RecordProperty("longest_frame_ms", std::to_string(outcome.longestFrameMs));
        return outcome;
    }

    static void ExpectSmallAndResponsive(const Outcome& outcome, std::string_view refusal) {
        EXPECT_THAT(outcome.log, HasSubstr(refusal));
        // The refusal must also be the only kind of error, so that one file does not bring down
        // others.
        EXPECT_THAT(ErrorLines(outcome.log), Each(HasSubstr(refusal)));
        // Without this line the longest frame would be 0 and pass the upper bound below. The check
        // for a peak above 0 does the same for the memory.
        EXPECT_THAT(outcome.log, HasSubstr("longest frame: "));
        EXPECT_GT(outcome.peakMegabytes, 0);
        if (ResidentMemoryTells()) {
            EXPECT_LT(outcome.peakMegabytes, 200) << outcome.log;
        }
        // Generous, as other programs share the machine: the fault is a frame that waits a second on unpacking. An
        // emulator runs every frame many times slower, so there the native run's figure is the one that counts.
        if (!Emulated()) {
            EXPECT_LT(outcome.longestFrameMs, 100) << outcome.log;
        }
    }

    TestContent content;
    TempFolder device;
};

TEST_F(OutsizedContent, AWalkabilityFileIsRefusedAtTheSizeOfItsMap) {
    content.Write("files/Byte/map/1.bytes", PackedZeros(kGigabyte));
    // The limit is a byte for each cell, 40 * 12 = 480. The script passes the size as 1920 by 384,
    // which is 48 by 32 for each cell.
    const std::string refusal = fmt::format(
        "Byte/map/1.bytes: the compressed data unpacks to more than its limit of {} bytes", kColumns * kRows);
    ExpectSmallAndResponsive(
        Play(fmt::format("BigWorld.Instance:GetMapGrid(1, false, {}, {})", kColumns * 48, kRows * 32), refusal),
        refusal);
}

TEST_F(OutsizedContent, ATileMapFileIsRefusedAtTheSizeOfItsHeader) {
    // The header holds 40 and 12, each in two bytes with the low one first, and is not compressed.
    // It sets the limit at 11 bytes for each cell, 11 * 480 = 5280.
    content.Write("files/Byte/mapInfo/1.bytes", Bytes{char(kColumns), 0, char(kRows), 0} + PackedZeros(kGigabyte));
    const std::string refusal = fmt::format(
        "Byte/mapInfo/1.bytes: the compressed data unpacks to more than its limit of {} bytes", 11 * kColumns * kRows);
    ExpectSmallAndResponsive(Play("BigWorld.Instance:GetSceneInfo(1)", refusal), refusal);
}

TEST_F(OutsizedContent, APictureInABundleIsRefusedFromItsHeader) {
    // Both sides are four times the limit of 4096. At four bytes a pixel the picture would take a
    // gibibyte.
    content.Write("bundles/pictures.bundle/wide.png", PngOfZeros(16384, 16384));
    const std::string refusal = "16384x16384 pixels is outside the limit of 1 to 4096";
    ExpectSmallAndResponsive(Play(R"(
        EnginePoolMgr.LoadAssetObject("pictures", false):AddFinish("wide", Texture, {
            Take = function(_, texture) print("arrived: " .. tostring(texture)) end }, "Take"))",
                                  refusal),
                             refusal);
}

}  // namespace
}  // namespace tamrel
