/*
 * Plays the sample's tour with the real programs and checks two parts of the content server in
 * this process. For a tour, TourCommand() builds the command line, RunCommand() runs it to its
 * end, and CheckTour() judges the log and the pictures that the tour left in its folder. The tours
 * differ in how they run: headless, in a window on a virtual display, and over links that fail on
 * purpose. The tests of the server fetch from it directly, to check byte ranges and the holding
 * back of answers.
 */
#include <thread>

#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include "base/file.h"
#include "base/text.h"
#include "engine/io/http.h"
#include "formats/picture.h"
#include "server/content_server.h"
#include "support/command.h"
#include "support/emulator.h"
#include "support/temp_folder.h"
#include "support/virtual_display.h"

namespace tamrel {
namespace {

using namespace testing;

// The stops that the tour must make, in this order, among others.
const std::vector<std::string> kStops{"intro", "update", "title", "login",    "role", "walk", "fight",      "chat",
                                      "bag",   "shop",   "guide", "settings", "lost", "back", "login-again"};

/// Gives the names of the pictures without the numbers that order them.
std::vector<std::string> Stops(const std::vector<std::string>& pictures) {
    // Cuts three characters in front and the four of the extension: "07-walk.png" has 11, so 4 are
    // taken from index 3, "walk". A name needs at least seven characters for this.
    std::vector<std::string> stops;
    for (const std::string& name : pictures) stops.push_back(name.substr(3, name.size() - 3 - 4));
    return stops;
}

// Tells whether `stops` occur in `played` in their order, with others allowed between them. Each
// match moves on to the next stop, so "intro", "extra", "update" follows "intro", "update", but
// "update", "intro" does not. An empty `stops` is always followed.
bool Follows(const std::vector<std::string>& played, const std::vector<std::string>& stops) {
    auto next = stops.begin();
    for (const std::string& stop : played)
        if (next != stops.end() && stop == *next) ++next;
    return next == stops.end();
}

/// Checks what a tour left: its log, which has no errors but those expected, and its pictures. A count of the line
/// above it is that line's.
void CheckTour(const std::string& log, const std::string& folder, const std::string& expectedErrors = "^$") {
    EXPECT_THAT(log, HasSubstr("Tour: finished"));
    // A line passes if it is no error, if it is an expected one, or if it counts repeats. The
    // default pattern matches an empty line only, so it excuses no error.
    EXPECT_THAT(Split(log, '\n'), Each(AnyOf(Not(ContainsRegex("^[0-9:.]+ E ")), ContainsRegex(expectedErrors),
                                             ContainsRegex("^[0-9:.]+ E \\(the line above came [0-9]+ more "))));
    std::vector<std::string> pictures = ListFiles(folder + "/pictures");
    // The numbers in front of the names put the pictures in the order of the tour, on which
    // Follows() depends.
    std::ranges::sort(pictures);
    EXPECT_TRUE(Follows(Stops(pictures), kStops)) << fmt::format("{}", fmt::join(pictures, " "));
    for (const std::string& name : pictures) {
        const Picture picture = DecodePicture(ReadFile(folder + "/pictures/" + name), kMaxPictureSide);
        // Compares the picture with one of the same size filled with its first pixel. They are
        // equal only if the whole picture has a single colour.
        EXPECT_NE(picture, Picture(picture.width, picture.height, picture.At(0, 0))) << name << " is blank";
    }
}

/// Starts the tour's runner, and the client from it, through the emulator that runs the tests, if any: an emulated
/// program cannot start another one of its processor by itself.
std::string TourCommand(const std::string& folder, const std::string& options = "") {
    // Without an emulator this is empty, and the runner gets an empty argument in the quotes.
    const std::string emulator = fmt::format("{}", fmt::join(Emulator(), " "));
    return fmt::format("{} --tour {} --folder '{}' --emulator '{}'", ShellProgram(TAMREL_PROGRAMS "/tamrel-sample"),
                       options, folder, emulator);
}

#ifdef __SANITIZE_THREAD__
// A macro rather than a function, because GTEST_SKIP returns from the function it stands in, which
// has to be the test itself.
#define SKIP_UNDER_THREAD_SANITIZER() \
    GTEST_SKIP() << "this build draws in software on one thread, and takes minutes for each step on the map"
#else
#define SKIP_UNDER_THREAD_SANITIZER()
#endif

TEST(Sample, PlaysItsTourInTheRealProgramFromAnEmptyDataFolder) {
    SKIP_UNDER_THREAD_SANITIZER();
    const TempFolder folder;
    CheckTour(RunCommand(TourCommand(folder / "run")), folder / "run");
}

TEST(Sample, PlaysItsTourInAWindow) {
    SKIP_UNDER_THREAD_SANITIZER();
    const VirtualDisplay display(1280, 720);
    if (display.Name().empty()) GTEST_SKIP() << "the virtual X server did not start: " << display.Log();
    const TempFolder folder;
    std::string log;
    // RunCommand returns only when the tour has ended, but the window has to be looked for while
    // it is open. So the tour runs on a thread of its own.
    std::thread tour(
        [&] { log = RunCommand("DISPLAY=" + display.Name() + " " + TourCommand(folder / "run", "--window")); });
    // With --sync the search waits for the window to appear, and the timeout ends it after 120 s
    // if none does. The output then lacks the size that is checked below.
    const std::string window = RunCommand(fmt::format(
        "DISPLAY={} timeout 120 xdotool search --sync --name '^Tamrel$' getwindowgeometry", display.Name()));
    // The thread writes `log`, so it must not be read before this.
    tour.join();
    EXPECT_THAT(window, HasSubstr("1280x720"));
    CheckTour(log, folder / "run");
}

TEST(Sample, PlaysItsTourThroughLinksThatStallCutAndReset) {
    SKIP_UNDER_THREAD_SANITIZER();
    const TempFolder folder;
    // This seed cuts the first login in the middle of its first answer, and stalls the second.
    const std::string log = RunCommand(TourCommand(folder / "run", "--faults 4"));
    // Each fault must show in the log, or the tour would have passed without meeting it.
    for (const char* fault : {"the content link stalls", "the content link cuts", "the content link resets",
                              "the game link cuts connection 1", "the game link stalls connection 2"})
        EXPECT_THAT(log, HasSubstr(fault));
    // What the transfers that the links spoil end with.
    CheckTour(log, folder / "run",
              " E http://127.0.0.1:[0-9]+/[^ ]*: ((Recv|Send) failure: Connection reset by peer|Failed to connect .*"
              "|transfer closed with [0-9]+ bytes remaining to read|Empty reply from server|Weird server reply"
              "|Received HTTP/0.9 when not allowed|getpeername\\(\\) failed with errno 107: Transport endpoint is not "
              "connected)$");
}

TEST(Sample, ServesByteRangesThatEndWithTheFile) {
    const TempFolder folder;
    folder.Write("served/file", "0123456789");
    folder.Write("secret", "key");
    ContentServer server(folder / "served");
    server.Start();

    // Both ends of a range count, so "2-4" is three bytes. An end past the file is cut to its last
    // byte, 9, while a start at 10 has nothing to give and is answered with 416. In the last path
    // %2e%2e stands for "..", which would lead to the file beside the served folder; the answer is
    // the same 404 as for a missing file.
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

TEST(Sample, HoldsBackItsAnswersOnceItHasSentSoManyBytes) {
    const TempFolder folder;
    folder.Write("served/first", "0123456789");
    folder.Write("served/second", "abc");
    ContentServer server(folder / "served");
    server.Start();
    const auto fetch = [&](const char* path) { return FetchNow({server.Url() + path}, [] { return false; }).body; };

    // The first file has exactly these 10 bytes and still arrives whole. The answer after it is
    // the one held back.
    server.HoldAfter(10);
    EXPECT_EQ(fetch("/first"), "0123456789");
    std::string second;
    // This fetch does not return until Release(), so it needs its own thread. `second` is read
    // only after the join.
    std::thread held([&] { second = fetch("/second"); });
    EXPECT_TRUE(server.AwaitHeld(std::chrono::seconds(60)));
    server.Release();
    held.join();
    EXPECT_EQ(second, "abc");
}

}  // namespace
}  // namespace tamrel
