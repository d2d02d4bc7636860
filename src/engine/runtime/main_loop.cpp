/*
 * Runs the engine frame by frame until the frame limit, an exit code or an interrupt ends it, and
 * writes the requested pictures. Pixels are read in handlers that run just before presenting, and
 * encoded after the frame or the run.
 */
#include "engine/runtime/main_loop.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <thread>

#include "base/clock.h"
#include "base/file.h"
#include "base/interrupt.h"
#include "base/log.h"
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
        // A frame due at 1.000 that starts at 1.050 makes the next one due at 1.050, not 1.017, so
        // lost frames are not made up in a burst.
        due = std::max(due + kFrameTime, now);
        return std::min(now - std::exchange(last, now), kLongestFrame);
    }

private:
    // `last` is computed from `due` and must stay declared after it. Starting one frame back makes
    // the first step about 1/60.
    double due = Clock::Now();
    double last = due - kFrameTime;
};

}  // namespace

int RunMainLoop(Engine& engine, const LoopOptions& options) {
    int64_t framesRun = 0;
    const auto isOver = [&] { return framesRun == options.frames || engine.ExitCode() || Interrupted(); };
    // A window's pixels are gone once they have been presented.
    std::optional<Picture> picture, snapshot;
    const auto isSnapshot = [&](const LoopOptions::Snapshot& each) { return each.frame == framesRun; };
    const Action keepPicture = [&] {
        if (!options.screenshot.empty() && !picture && isOver()) picture = Service<Graphics>().ReadPixels();
    };
    const Action keepSnapshot = [&] {
        if (std::ranges::any_of(options.snapshots, isSnapshot)) snapshot = Service<Graphics>().ReadPixels();
    };
    Service<Graphics>().beforePresent.Add(keepPicture);
    Service<Graphics>().beforePresent.Add(keepSnapshot);
    for (Pacer pacer; !isOver();) {
        // Counted before the frame runs, so that the handlers already see its number and can
        // recognise the last one.
        ++framesRun;
        engine.RunFrame(options.step ? *options.step : pacer.Next());
        for (const LoopOptions::Snapshot& each : options.snapshots)
            if (snapshot && isSnapshot(each)) WriteFile(each.file, EncodePng(*snapshot));
        snapshot.reset();
    }
    Service<Graphics>().beforePresent.Remove(keepPicture);
    Service<Graphics>().beforePresent.Remove(keepSnapshot);
    // Covers an end that became known only after the last present, or a run that presented
    // nothing. A picture already kept is not replaced.
    keepPicture();

    engine.AnnounceQuit();
    if (picture) WriteFile(options.screenshot, EncodePng(*picture));
    for (const LoopOptions::Snapshot& each : options.snapshots)
        if (each.frame > framesRun)
            LogWarning("{} was not written: the run ended after frame {}", each.file, framesRun);
    return engine.ExitCode().value_or(0);
}

void HandleSignals() {
    for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { SetInterrupted(true); });
    std::signal(SIGPIPE, SIG_IGN);
}

}  // namespace tamrel
