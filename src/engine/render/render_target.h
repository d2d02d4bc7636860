#pragma once

#include <vector>

#include "engine/render/texture.h"

namespace tamrel {

struct TargetSpec {
    int width = 0, height = 0;
    PixelFormat format = PixelFormat::Rgba8;
    int depthBits = 0;  ///< 0, 16, or 24, which comes with a stencil buffer.

    bool operator==(const TargetSpec&) const = default;
};

/// A texture that is drawn into. One of the depth format has no colours, and samples as its depth.
class RenderTarget : public Texture {
public:
    explicit RenderTarget(TargetSpec spec)
        : Texture(spec.width, spec.height, spec.format, WithoutPixels()), spec(spec) {}

    const TargetSpec spec;
};

/// Lends out render targets. One that has been given back keeps its pixels until it is lent again, and is destroyed
/// when nobody has wanted it for some frames.
class TargetPool {
public:
    /// The target has no name, bilinear filtering and clamping.
    RenderTarget& Borrow(TargetSpec spec);

    /// Nothing happens to a target that is absent or not from this pool.
    void GiveBack(const RenderTarget* target);

    void EndFrame();

private:
    struct Entry {
        Owned<RenderTarget> target;
        bool lent = false;
        int idleFrames = 0;
    };

    std::vector<Entry> entries;
};

}  // namespace tamrel
