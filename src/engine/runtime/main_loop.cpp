#include "engine/runtime/main_loop.h"

#include <chrono>
#include <csignal>
#include <thread>

#include "base/clock.h"
#include "base/file.h"
#include "base/interrupt.h"
#include "engine/render/graphics.h"
#include "engine/scene/engine.h"
#include "formats/picture.h"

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

int RunMainLoop(Engine& engine, const LoopOptions& options) {
    int64_t framesRun = 0;
    const auto isOver = [&] { return framesRun == options.frames || engine.ExitCode() || Interrupted(); };
    // A window's pixels are gone once they have been presented.
    std::optional<Picture> picture;
    const Action keepPicture = [&] {
        if (!options.screenshot.empty() && !picture && isOver()) picture = Service<Graphics>().ReadPixels();
    };
    Service<Graphics>().beforePresent.Add(keepPicture);
    for (Pacer pacer; !isOver();) {
        ++framesRun;
        engine.RunFrame(options.step ? *options.step : pacer.Next());
    }
    Service<Graphics>().beforePresent.Remove(keepPicture);
    keepPicture();

    engine.AnnounceQuit();
    if (picture) WriteFile(options.screenshot, EncodePng(*picture));
    return engine.ExitCode().value_or(0);
}

void HandleSignals() {
    for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { SetInterrupted(true); });
    std::signal(SIGPIPE, SIG_IGN);
}

}  // namespace tamrel
