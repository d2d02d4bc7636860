#pragma once

#include <algorithm>
#include <vector>

#include "engine/render/device/gpu_geometry.h"

namespace tamrel {

/// The vertices of a frame's batches, one after another in one buffer. Each frame writes over the last one's, and
/// only what differs goes to the driver.
class GeometryStream {
public:
    void Rewind();

    /// Makes room for so many more.
    void Reserve(size_t vertexCount, size_t indexCount);

    uint32_t NextVertex() const { return uint32_t(vertices.end); }
    void Add(const Vertex& vertex) { vertices.Add(vertex); }
    void Add(uint32_t index) { indices.Add(index); }

    /// Draws what was added since the last call, and gives the number of bytes that had to be sent.
    size_t DrawBatch();
    void DropBatch();

private:
    template <class Item>
    struct Mirror {
        void Add(const Item& item) {
            if (items[end] != item) {
                items[end] = item;
                changedBegin = std::min(changedBegin, end);
                changedEnd = std::max(changedEnd, end + 1);
            }
            ++end;
        }

        bool Grow(size_t more);
        size_t Send(GpuGeometry& geometry);
        void EndBatch();

        std::vector<Item> items;
        size_t begin = 0, end = 0;  ///< The open batch.
        size_t changedBegin = SIZE_MAX, changedEnd = 0;
    };

    GpuGeometry geometry;
    Mirror<Vertex> vertices;
    Mirror<uint32_t> indices;
    bool grown = false;
};

}  // namespace tamrel
