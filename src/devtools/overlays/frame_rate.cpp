/*
 * Measures the frame rate in two ways. `FPSTest` averages the rates of single frames and draws the
 * result through the ImGui pass, while `FPS` counts frames against the clock and writes to a
 * label.
 */
#include "devtools/overlays/frame_rate.h"

#include <imgui.h>

#include "base/clock.h"
#include "devtools/overlays/immediate_gui.h"
#include "engine/object/bind.h"
#include "engine/render/graphics.h"

namespace tamrel {

std::string FPSTest::Readout() const {
    return fmt::format("FPS: {}", Truncate(lastFPS));
}

void FPSTest::Awake() {
    Service<ImmediateGui>().drawing.Add(Bind(this, &FPSTest::DrawGui));
}

void FPSTest::Tick(const Frame& frame) {
    // A frame without duration has no rate and would divide by zero.
    if (frame.unscaledDelta <= 0) return;
    timeleft -= frame.unscaledDelta;
    // Adds up rates, not times: at time scale 1, frames of 0.01 and 0.03 seconds average (100 +
    // 33.3) / 2 = 66.7.
    accum += Engine::Current().TimeScale() / frame.unscaledDelta;
    ++frames;
    if (timeleft > 0) return;
    lastFPS = accum / frames;
    timeleft = kUpdateInterval;
    accum = frames = 0;
}

void FPSTest::DrawGui() {
    if (!Running()) return;
    const ImU32 color = lastFPS > 50   ? IM_COL32(0, 255, 0, 255)
                        : lastFPS > 40 ? IM_COL32(255, 255, 0, 255)
                                       : IM_COL32(255, 0, 0, 255);
    const ImVec2 screen = ImGui::GetIO().DisplaySize;
    ImGui::GetForegroundDrawList()->AddText({screen.x - 80, screen.y - 40}, color, Readout().c_str());
}

void FPS::DetermineResolution() {
    frameTimings[0] = Service<Graphics>().LastFrame();
    m_gpuFrameTime = frameTimings[0].gpuMilliseconds;
    m_cpuFrameTime = frameTimings[0].cpuMilliseconds;
}

void FPS::Start() {
    nextTime = Clock::Now() + kSpan;
}

void FPS::Tick(const Frame&) {
    ++frameCount;
    if (Clock::Now() < nextTime) return;
    // 30 frames in the half second give 60; the exchange restarts the count.
    l = std::exchange(frameCount, 0) / kSpan;
    // Counted from now, so a long stall is not followed by a run of overdue updates.
    nextTime = Clock::Now() + kSpan;
    if (text) text->SetText(fmt::format("{}", l));
}

}  // namespace tamrel
