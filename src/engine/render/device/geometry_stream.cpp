/*
 * Compares each added item with a copy of what was last in that place, and sends the span from the
 * first change to the last when a batch is drawn. Room must be reserved before adding. After a
 * growth the whole copy is loaded once instead.
 */
#include "engine/render/device/geometry_stream.h"

#include <utility>

namespace tamrel {

template <class Item>
bool GeometryStream::Mirror<Item>::Grow(size_t more) {
    if (end + more <= items.size()) return false;
    items.resize(std::max<size_t>(2 * (end + more), 1024));
    return true;
}

template <class Item>
size_t GeometryStream::Mirror<Item>::Send(GpuGeometry& geometry) {
    const size_t first = std::exchange(changedBegin, SIZE_MAX), last = std::exchange(changedEnd, 0);
    return first < last ? geometry.Update(first, std::span<const Item>(items).subspan(first, last - first)) : 0;
}

template <class Item>
void GeometryStream::Mirror<Item>::EndBatch() {
    begin = end;
    // Needed after a full load, which does not reset the range as `Send` does.
    changedBegin = SIZE_MAX;
    changedEnd = 0;
}

void GeometryStream::Rewind() {
    vertices.begin = vertices.end = 0;
    indices.begin = indices.end = 0;
}

void GeometryStream::Reserve(size_t vertexCount, size_t indexCount) {
    grown |= vertices.Grow(vertexCount);
    grown |= indices.Grow(indexCount);
}

// The changed range stays: the copy already holds the dropped items and the driver does not, so
// the next draw must send them.
void GeometryStream::DropBatch() {
    vertices.end = vertices.begin;
    indices.end = indices.begin;
}

size_t GeometryStream::DrawBatch() {
    const size_t sent = std::exchange(grown, false) ? geometry.Load(vertices.items, indices.items)
                                                    : vertices.Send(geometry) + indices.Send(geometry);
    // Indices count from the start of the stream, so a batch of vertices 100 to 103 is drawn with
    // lowest 100 and highest 103.
    geometry.DrawTriangles({uint32_t(indices.begin), uint32_t(indices.end - indices.begin)}, vertices.begin,
                           vertices.end - 1);
    vertices.EndBatch();
    indices.EndBatch();
    return sent;
}

}  // namespace tamrel
