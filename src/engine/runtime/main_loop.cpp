#include "engine/runtime/main_loop.h"

#include <chrono>
#include <csignal>
#include <thread>

#include "base/clock.h"
#include "base/interrupt.h"
#include "engine/scene/engine.h"

namespace tamrel {
namespace {

constexpr double kFrameTime = 1.0 / 60;

// A stall, or a process that was stopped, must not make the world jump.
constexpr double kLongestFrame = 1.0 / 3;

class Pacer {
public:
    /// Waits for the next frame's turn, and gives the time since the last one.
    double Next() {
        std::this_thread::sleep_for(std::chrono::duration<double>(due - Clock::Now()));
        const double now = Clock::Now();
        due = std::max(due + kFrameTime, now);
        return std::min(now - std::exchange(last, now), kLongestFrame);
    }

private:
    double due = Clock::Now();
    double last = due - kFrameTime;
};

}  // namespace

int RunMainLoop(Engine& engine, Pacing pacing) {
    Pacer pacer;
    for (int64_t done = 0; done != pacing.frames && !engine.ExitCode() && !Interrupted(); ++done)
        engine.RunFrame(pacing.step ? *pacing.step : pacer.Next());
    engine.AnnounceQuit();
    return engine.ExitCode().value_or(0);
}

void HandleSignals() {
    for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { SetInterrupted(true); });
    std::signal(SIGPIPE, SIG_IGN);
}

}  // namespace tamrel
