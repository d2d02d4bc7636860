/*
 * Writes a report file from inside a signal handler when the process crashes. While the program
 * runs, the log listener and the setters copy what a report needs into fixed static storage,
 * `kept`. On a crash, `OnCrash` puts the earlier handlers back, writes those facts, then the stack
 * trace, and raises the signal again. The constructor fills `kept` before it installs the
 * handlers, and the destructor undoes the installation.
 */
#include "engine/host/crash_reporter.h"

#include <array>
#include <atomic>
#include <csignal>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#define BACKWARD_HAS_DW 1
#include <backward.hpp>

#include "base/clock.h"
#include "base/file.h"

namespace tamrel {
namespace {

constexpr std::array kSignals{SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGTRAP};
constexpr unsigned kSecondsForTrace = 20;
constexpr size_t kMaxFrames = 64;

/// A text that can be read without touching the heap, which a crash may have left in any state.
template <size_t Capacity>
class FixedText {
public:
    // Text beyond the capacity is cut off. No terminator is stored, so read it through `View`.
    void Set(std::string_view text) { size = text.copy(characters.data(), Capacity); }
    std::string_view View() const { return {characters.data(), size}; }

private:
    std::array<char, Capacity> characters;
    size_t size = 0;
};

struct {
    FixedText<4096> folder;
    FixedText<128> appId, userId;
    std::array<FixedText<512>, 100> lines;
    std::atomic<size_t> lineCount;
    // Runs parallel to `kSignals`: the same index means the same signal.
    std::array<struct sigaction, kSignals.size()> previous;
    stack_t previousStack;

    /// A stack overflow leaves no room on the stack itself, and reading debug information needs plenty.
    std::array<char, 2 << 20> handlerStack;
} kept;

void Remember(LogLevel, std::string_view line) {
    kept.lines[kept.lineCount % kept.lines.size()].Set(line);
    ++kept.lineCount;
}

template <class... Args>
void Print(int file, fmt::format_string<Args...> format, Args&&... args) {
    std::array<char, 1024> buffer;
    // Output stops at the buffer's 1024 characters, and `out` then points at its end, so a long
    // text is cut.
    const char* end = fmt::format_to_n(buffer.data(), buffer.size(), format, std::forward<Args>(args)...).out;
    std::ignore = write(file, buffer.data(), end - buffer.data());
}

int CreateReportFile() {
    // Room for a folder of 4096 characters and the file's name after it. The zero fill ends the
    // path for both `mkdir` and `open`.
    std::array<char, 4200> path{};
    char* end = fmt::format_to(path.data(), "{}/crashes", kept.folder.View());
    mkdir(path.data(), 0777);
    fmt::format_to(end, "/crash-{}-{}.txt", Clock::UnixMilliseconds() / 1000, getpid());
    return open(path.data(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
}

void WriteFacts(int file, int signal, const siginfo_t& info) {
    // A code of 0 or less means that a process sent the signal, as `raise` does, and then there is
    // no fault address to print.
    Print(file, "Signal: SIG{} at {}\n", sigabbrev_np(signal), info.si_code > 0 ? info.si_addr : nullptr);
    Print(file, "App: {}\nUser: {}\n\nLast log lines:\n", kept.appId.View(), kept.userId.View());
    const size_t count = kept.lineCount;
    // Oldest first: after 250 lines this goes from 150 to 249, which are slots 50 to 99 and then 0
    // to 49.
    for (size_t i = count - std::min(count, kept.lines.size()); i < count; ++i)
        Print(file, "{}\n", kept.lines[i % kept.lines.size()].View());
}

void WriteStackTrace(int file) {
    Print(file, "\nStack trace, innermost first:\n");
    backward::StackTrace trace;
    trace.load_here(kMaxFrames);
    backward::TraceResolver resolver;
    resolver.load_stacktrace(trace);
    for (size_t i = 0; i < trace.size(); ++i) {
        const backward::ResolvedTrace frame = resolver.resolve(trace[i]);
        const bool hasSource = !frame.source.filename.empty();
        Print(file, "#{:<2} {} {:.600} ({}:{})\n", i, frame.addr, frame.object_function,
              hasSource ? frame.source.filename : frame.object_filename, frame.source.line);
    }
}

void RestoreHandlers() {
    for (size_t i = 0; i < kSignals.size(); ++i) sigaction(kSignals[i], &kept.previous[i], nullptr);
}

void OnCrash(int signal, siginfo_t* info, void*) {
    // Comes first, so that a further crash in here meets the earlier handlers and does not start a
    // second report.
    RestoreHandlers();
    const int file = CreateReportFile();
    WriteFacts(file, signal, *info);

    // Naming the frames allocates, and so may hang or crash again: it comes last, and has a time limit.
    alarm(kSecondsForTrace);
    WriteStackTrace(file);
    close(file);
    // The signal is blocked while its handler runs, so this one is delivered on return, to the
    // restored handler.
    raise(signal);
}

}  // namespace

CrashReporter::CrashReporter(const std::string& dataFolder, std::string_view appId) : listener(Remember) {
    MakeFolders(dataFolder);
    kept.folder.Set(dataFolder);
    kept.appId.Set(appId);

    // An alternate stack belongs to the calling thread alone, so the destructor must run on the
    // thread that ran this.
    const stack_t stack{.ss_sp = kept.handlerStack.data(), .ss_size = kept.handlerStack.size()};
    sigaltstack(&stack, &kept.previousStack);
    struct sigaction action {};
    action.sa_sigaction = OnCrash;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    for (size_t i = 0; i < kSignals.size(); ++i) sigaction(kSignals[i], &action, &kept.previous[i]);
}

CrashReporter::~CrashReporter() {
    // Handlers go before the stack that they run on.
    RestoreHandlers();
    sigaltstack(&kept.previousStack, nullptr);
}

void CrashReporter::SetUserId(std::string_view id) {
    kept.userId.Set(id);
}

}  // namespace tamrel
