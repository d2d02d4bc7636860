#pragma once

#include <optional>
#include <utility>

#include "engine/render/device/gpu_texture.h"
#include "engine/render/stencil.h"
#include "formats/picture.h"

namespace tamrel {

/// Where draws land, and the fixed-function state that decides how.
class Framebuffer {
public:
    struct State {
        RenderState render;
        Stencil stencil;
        std::optional<PixelRect> scissor;

        bool operator==(const State&) const = default;
    };

    Framebuffer();
    Framebuffer(const Framebuffer&) = delete;
    Framebuffer& operator=(const Framebuffer&) = delete;
    ~Framebuffer();

    /// From here on the screen counts as black.
    void BeginFrame() { screenColorOwed = screenDepthOwed = true; }

    void BindScreen(int screenWidth, int screenHeight);

    /// Either may be absent, not both.
    void Bind(const GpuTexture* color, const GpuTexture* depth);

    PixelRect Area() const { return area; }

    /// The stencil buffer is cleared along with depth.
    void Clear(std::optional<Color> color, bool depth);

    /// `covering`: the draw reaches every pixel of the target, so that on the screen, if it also replaces what it
    /// reaches, nothing needs clearing first.
    void Prepare(State state, bool covering = false);

    /// The screen reads as opaque.
    Picture Read(PixelRect rect);

    /// Makes the bound screen black if nothing has been drawn on it in this frame.
    void Settle();

private:
    /// The serial numbers of the colour and the depth texture, 0 for none.
    using Attached = std::pair<uint64_t, uint64_t>;

    void Attach(const GpuTexture* color, const GpuTexture* depth);
    void ClearNow(unsigned buffers);
    void Apply(const State& state);

    unsigned id = 0;
    bool onScreen = true;
    PixelFormat format = PixelFormat::Rgba8;
    PixelRect area;
    std::optional<State> applied;

    // Attaching the same textures again is not free: the software driver then ends its pass, so that a camera's clear
    // would run over the whole target as a pass of its own.
    Attached attached;

    // Clearing the screen waits until it matters: a camera mostly clears the colours itself, and flat scenes never use
    // the depth buffer.
    bool screenColorOwed = true;
    bool screenDepthOwed = true;
};

}  // namespace tamrel
