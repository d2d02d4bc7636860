#pragma once

#include <array>

#include "devtools/editor/editable.h"
#include "engine/render/frame_stats.h"
#include "engine/scene/component.h"
#include "engine/ui/graphics/text.h"

namespace tamrel {

/// Shows the mean frame rate of the last half second, times the time scale, in the screen's lower right corner.
class FPSTest : public Component {
public:
    std::string Readout() const;

private:
    static constexpr float kUpdateInterval = 0.5f;

    void Awake() override;
    void Tick(const Frame& frame) override;
    void DrawGui();

    float accum = 0, frames = 0;
    float timeleft = kUpdateInterval;
    float lastFPS = 0;
};

/// Writes the frame rate into a label, and keeps the last frame's timings for the inspector.
class FPS : public Component, public RunsInEditMode {
public:
    float l = 0;  ///< Frames a second.
    Ref<Text> text;
    std::array<FrameStats, 3> frameTimings{};       ///< The latest timing is the first.
    double m_gpuFrameTime = 0, m_cpuFrameTime = 0;  ///< In milliseconds.

    void DetermineResolution();

private:
    static constexpr float kSpan = 0.5f;

    void Start() override;
    void Tick(const Frame& frame) override;
    void LateTick(const Frame&) override { DetermineResolution(); }

    float frameCount = 0;
    double nextTime = 0;
};

}  // namespace tamrel
