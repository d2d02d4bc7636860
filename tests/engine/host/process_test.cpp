/*
 * Checks crash reports and restarting, both of which end the process, by running the same test
 * again in a child. The environment variable tells the two apart: with it set, the body plays the
 * child and leaves its traces in the folder; without it, the body starts the child and examines
 * them.
 */
#include "engine/host/process.h"

#include <csignal>
#include <filesystem>

#include "base/file.h"
#include "engine/host/crash_reporter.h"
#include "support/command.h"
#include "support/emulator.h"
#include "support/expect.h"
#include "support/temp_folder.h"

namespace tamrel {
namespace {

/// Runs the present test in a process of its own with this variable set, which makes it play the child's part.
constexpr const char* kChildFolder = "TAMREL_TEST_CHILD_FOLDER";

std::string RunChild(const TempFolder& folder) {
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    // The shell prints the child's exit status, which becomes the returned text; the child's own
    // output is dropped and no core file is written.
    return RunCommand(fmt::format("ulimit -c 0; {}={} {} --gtest_filter={}.{} >/dev/null 2>&1; echo $?", kChildFolder,
                                  folder.Path(), ShellProgram(std::filesystem::read_symlink("/proc/self/exe").string()),
                                  test.test_suite_name(), test.name()));
}

// Kept out of line so that it has a stack frame of its own for the report to name.
[[gnu::noinline]] void BreakDown() {
    std::abort();
}

TEST(Process, LeavesAReportWhenItCrashes) {
    if (const char* data = std::getenv(kChildFolder)) {
        const CrashReporter reporter(data, "app7");
        CrashReporter::SetUserId("user9");
        for (int i = 0; i < 150; ++i) LogInfo("line {}.", i);
        BreakDown();
    }
    // Reading debug information allocates, and the thread sanitizer would spend minutes reporting each such call.
    setenv("TSAN_OPTIONS", "report_signal_unsafe=0", 1);
    const TempFolder folder;
    EXPECT_EQ(RunChild(folder), fmt::format("{}\n", 128 + SIGABRT));
    const Bytes report = ReadFile(folder / ListFiles(folder.Path()).at(0));
    for (const char* part :
         {"SIGABRT", "app7", "user9", "line 50.\nline 51.", "line 149.", "BreakDown", "process_test.cpp"})
        EXPECT_THAT(report, HasSubstr(part));
    // Of the 150 lines, the report keeps the last 100, from 50 to 149.
    EXPECT_THAT(report, Not(HasSubstr("line 49.")));
}

TEST(Process, BeginsAgainWithTheSameCommandLine) {
    if (Emulated())
        GTEST_SKIP() << "an emulated program cannot start itself again: the kernel runs only native programs";
    if (const char* data = std::getenv(kChildFolder)) {
        File runs(std::string(data) + "/runs", File::Mode::Update);
        runs.Append("run ");
        // The first run leaves 4 bytes and asks for a restart; the second finds 8 and ends. It
        // gets here only if the variable and the test filter are carried over.
        if (runs.Size() == 4) RestartProcessOnExit();
        return;
    }
    const TempFolder folder;
    EXPECT_EQ(RunChild(folder), "0\n");
    EXPECT_EQ(ReadFile(folder / "runs"), "run run ");
}

}  // namespace
}  // namespace tamrel
