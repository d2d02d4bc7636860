/*
 * Checks how the log folds repeated lines on standard output while its listeners still get every
 * entry. Written runs some work, captures the output and strips the times. A ManualClock moves
 * only when told to, so summaries that depend on time come at the same step in every run.
 */
#include "base/log.h"

#include "base/clock.h"
#include "base/text.h"
#include "support/expect.h"

namespace tamrel {
namespace {

/// What the log wrote to standard output, each line without its time.
std::vector<std::string> Written(const std::function<void()>& work) {
    // Logged before the capture starts, so that a count still owed for an earlier line stays out
    // of the result. Listeners hear this line too.
    LogInfo("a line that no other is like, so that what came before is told first");
    testing::internal::CaptureStdout();
    work();
    std::fflush(stdout);
    const std::string written = testing::internal::GetCapturedStdout();
    std::vector<std::string> lines;
    // Cuts through the first space. In a line without one, npos + 1 wraps to 0 and the line stays
    // whole.
    for (std::string_view line : Split(Trim(written), '\n')) lines.emplace_back(line.substr(line.find(' ') + 1));
    return lines;
}

TEST(Log, WritesALineThatComesAgainOnceAndThenHowOftenItCameAndAWarningsNumbersAside) {
    ManualClock clock;
    const auto lines = Written([&] {
        LogInfo("start");
        for (int attempt = 0; attempt < 3; ++attempt) LogError("no server at 127.0.0.1:9");
        LogError("no server at 127.0.0.1:9 after {} ms", 2);
        LogError("no server at 127.0.0.1:9 after {} ms", 10);
        LogWarning("gave up");
        LogWarning("gave up");
        // Information lines that differ in a number are told apart, unlike the errors after 2 ms
        // and 10 ms above, which are folded into one count.
        LogInfo("picked 1");
        LogInfo("picked 2");
        LogInfo("picked 2");
        LogInfo("done");
    });
    EXPECT_THAT(lines, ElementsAre("I start", "E no server at 127.0.0.1:9", "E (the line above came 2 more times)",
                                   "E no server at 127.0.0.1:9 after 2 ms",
                                   "E (the line above came 1 more time, with other numbers)", "W gave up",
                                   "W (the line above came 1 more time)", "I picked 1", "I picked 2",
                                   "I (the line above came 1 more time)", "I done"));
    // Folding changes the output alone: three plain entries and two with a time make 5.
    EXPECT_EQ(ClaimLogged("no server at 127.0.0.1:9"), 5);
    EXPECT_EQ(ClaimLogged("gave up"), 2);
}

TEST(Log, SaysEveryFewSecondsThatALineGoesOnComing) {
    ManualClock clock;
    const auto lines = Written([&] {
        // The 17 entries come out as one line and two counts of 8, so nothing is owed when
        // "connected" arrives. Steps of 0.75 add up without rounding.
        for (int step = 0; step <= 16; ++step) {
            LogError("retrying");
            clock.Advance(0.75);
        }
        LogInfo("connected");
    });
    EXPECT_THAT(lines, ElementsAre("E retrying", "E (the line above came 8 more times in the last 5 s)",
                                   "E (the line above came 8 more times in the last 5 s)", "I connected"));
    EXPECT_EQ(ClaimLogged("retrying"), 17);
}

TEST(Log, TellsEveryEntryToItsListeners) {
    std::vector<std::string> heard;
    const LogListener listener([&](LogLevel, std::string_view text) { heard.emplace_back(text); });
    Written([] {
        for (int attempt = 0; attempt < 3; ++attempt) LogInfo("again");
    });
    // The first entry is the line that Written logs ahead of the work.
    EXPECT_THAT(heard, ElementsAre(HasSubstr("no other is like"), "again", "again", "again"));
}

}  // namespace
}  // namespace tamrel
