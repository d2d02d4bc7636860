#pragma once

#include <span>

#include "engine/render/vertex.h"

namespace tamrel {

/// A vertex buffer and an index buffer in the driver.
class GpuGeometry {
public:
    GpuGeometry();
    GpuGeometry(const GpuGeometry&) = delete;
    GpuGeometry& operator=(const GpuGeometry&) = delete;
    ~GpuGeometry();

    /// Replaces the content, and gives the number of bytes sent.
    size_t Load(std::span<const Vertex> vertices, std::span<const uint32_t> indices);

    // These overwrite a part of what was loaded.
    size_t Update(size_t first, std::span<const Vertex> vertices);
    size_t Update(size_t first, std::span<const uint32_t> indices);

    /// The indices of `range` must lie from `lowest` to `highest`, which spares the driver a search.
    void DrawTriangles(IndexRange range, uint32_t lowest, uint32_t highest) const;

private:
    unsigned layout = 0, vertexBuffer = 0, indexBuffer = 0;
};

}  // namespace tamrel
