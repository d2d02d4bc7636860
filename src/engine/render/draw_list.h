#pragma once

#include <span>

#include "engine/render/draw.h"

namespace tamrel {

/// A named band of draws. "Default" is the lowest; the others lie above it in the order in which they were first named.
class SortingLayer {
public:
    SortingLayer() = default;
    explicit SortingLayer(std::string_view name);

    std::string Name() const;
    int Rank() const { return rank; }

private:
    int rank = 0;
};

/// Draws with a higher layer, or a higher order in the same layer, come later.
struct Sorting {
    SortingLayer layer;
    int order = 0;
};

/// Gathers what one camera, or the overlay, is to draw. Opaque queues come first, then the others; each kind by layer,
/// order, queue and distance, and as it was added where those are equal. What is out of view is left out.
class DrawList {
public:
    /// A draw without a mesh or a material is ignored.
    void Add(const Draw& draw, Sorting sorting = {});

    /// The draws keep their order and stay together, as one transparent thing at `position`.
    void AddGroup(std::span<const Draw> group, Sorting sorting, Vector3 position = {});

    /// Empties the list for a new view.
    void Begin(const Matrix4& viewFromWorld, const Matrix4& clipFromWorld);
    void Sort();

    size_t Size() const { return keys.size(); }
    size_t OpaqueCount() const { return opaqueCount; }
    const Draw& operator[](size_t index) const { return draws[keys[index].index]; }

private:
    struct Key {
        bool transparent;
        int layer, order, queue;
        float distance;
        uint32_t index;

        // NOLINTNEXTLINE(modernize-use-nullptr): clang-tidy 14 misreads a defaulted <=>
        auto operator<=>(const Key&) const = default;
    };

    bool InView(const Bounds& bounds) const;
    void Push(const Draw& draw, Sorting sorting, int queue, Vector3 position);

    std::vector<Draw> draws;
    std::vector<Key> keys;
    size_t opaqueCount = 0;
    Vector4 depthPlane;
    std::array<Vector4, 4> sidePlanes;
};

}  // namespace tamrel
