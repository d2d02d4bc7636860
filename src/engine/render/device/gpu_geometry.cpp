/*
 * Keeps interleaved vertices and their indices in two GL buffers, with a vertex array that records
 * the layout. `Load` sets the buffers' sizes, `Update` then overwrites within them, and
 * `DrawTriangles` draws a range of indices. The index buffer's binding belongs to the vertex
 * array, so whatever touches indices binds that array first.
 */
#include "engine/render/device/gpu_geometry.h"

#include <GLES3/gl3.h>

namespace tamrel {
namespace {

const void* Offset(size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr): how GL takes a buffer offset
}

void DescribeAttribute(GLuint location, int count, GLenum type, size_t offset) {
    glEnableVertexAttribArray(location);
    // Anything but floats is normalised, so a colour byte of 255 reaches the shader as 1.0.
    glVertexAttribPointer(location, count, type, type != GL_FLOAT, sizeof(Vertex), Offset(offset));
}

}  // namespace

GpuGeometry::GpuGeometry() {
    glGenVertexArrays(1, &layout);
    glGenBuffers(1, &vertexBuffer);
    glGenBuffers(1, &indexBuffer);
    glBindVertexArray(layout);
    // Must be bound before the attributes are described, as each one remembers the buffer bound at
    // that moment.
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);

    // The locations are those that `GpuProgram` declares.
    DescribeAttribute(0, 3, GL_FLOAT, offsetof(Vertex, position));
    DescribeAttribute(1, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    DescribeAttribute(2, 2, GL_FLOAT, offsetof(Vertex, uv));
    DescribeAttribute(3, 2, GL_FLOAT, offsetof(Vertex, uv2));
    DescribeAttribute(4, 3, GL_FLOAT, offsetof(Vertex, normal));
}

GpuGeometry::~GpuGeometry() {
    glDeleteVertexArrays(1, &layout);
    glDeleteBuffers(1, &vertexBuffer);
    glDeleteBuffers(1, &indexBuffer);
}

size_t GpuGeometry::Load(std::span<const Vertex> vertices, std::span<const uint32_t> indices) {
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size_bytes()), vertices.data(), GL_DYNAMIC_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size_bytes()), indices.data(), GL_DYNAMIC_DRAW);
    return vertices.size_bytes() + indices.size_bytes();
}

size_t GpuGeometry::Update(size_t first, std::span<const Vertex> vertices) {
    // This binding is not part of the vertex array, which therefore need not be bound here.
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBufferSubData(GL_ARRAY_BUFFER, GLintptr(first * sizeof(Vertex)), GLsizeiptr(vertices.size_bytes()),
                    vertices.data());
    return vertices.size_bytes();
}

size_t GpuGeometry::Update(size_t first, std::span<const uint32_t> indices) {
    glBindVertexArray(layout);
    // GL cannot grow a buffer here, so the range must end within what `Load` sent.
    glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, GLintptr(first * sizeof(uint32_t)), GLsizeiptr(indices.size_bytes()),
                    indices.data());
    return indices.size_bytes();
}

void GpuGeometry::DrawTriangles(IndexRange range, uint32_t lowest, uint32_t highest) const {
    glBindVertexArray(layout);
    // The offset is in bytes: index 150 starts at 600.
    glDrawRangeElements(GL_TRIANGLES, lowest, highest, GLsizei(range.count), GL_UNSIGNED_INT,
                        Offset(range.first * sizeof(uint32_t)));
}

}  // namespace tamrel
