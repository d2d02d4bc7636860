#pragma once

#include <cstdint>

#include "engine/render/pixel_format.h"

namespace tamrel {

/// Whether the device can draw into the format.
bool CanRenderTo(PixelFormat format);

/// A texture in the driver.
class GpuTexture {
public:
    /// `depthBits` is for the depth format: over 16 there is a stencil buffer too.
    GpuTexture(int width, int height, PixelFormat format, int depthBits = 0);
    GpuTexture(const GpuTexture&) = delete;
    GpuTexture& operator=(const GpuTexture&) = delete;
    ~GpuTexture();

    /// `pixels` is the lower left pixel of the area, in rows `rowLength` pixels apart.
    void Upload(PixelRect area, const void* pixels, int rowLength);
    void MakeMipmaps();

    /// Sets the sampling for the draws that follow.
    void Bind(int unit, Filter filter, Wrap wrap);

    /// Makes it the colour or the depth buffer of the bound framebuffer.
    void Attach() const;

    const int width, height;
    const PixelFormat format;

    /// Never the same for two textures of one process, unlike the driver's names, which are given out again.
    const uint64_t serial;

private:
    void BindForChange() const;

    unsigned id = 0;
    bool hasStencil;
    bool hasMipmaps = false;
    unsigned minFilter = 0, wrapMode = 0;
};

}  // namespace tamrel
