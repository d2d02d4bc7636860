/*
 * Collects the draws that a camera can see, with keys to order them by. Begin sets the planes and
 * must come before Add and AddGroup, which drop what lies outside. Sort then orders the keys and
 * leaves `draws` as they were added.
 */
#include "engine/render/draw_list.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_access.hpp>

#include "engine/scene/engine.h"

namespace tamrel {
namespace {

/// Distances are rounded to this many steps a unit. Rounding errors would otherwise shuffle things that lie in one
/// plane whenever the camera moves.
constexpr float kDistanceSteps = 1024;

struct SortingLayerNames {
    std::vector<std::string> byRank{"Default"};
};

bool Drawable(const Draw& draw) {
    return draw.mesh && draw.material && !draw.mesh->Indices().empty();
}

}  // namespace

SortingLayer::SortingLayer(std::string_view name) {
    if (name.empty()) return;
    std::vector<std::string>& names = Service<SortingLayerNames>().byRank;
    // A new name is found at the end, so it gets the next free rank: the first after "Default"
    // gets 1.
    rank = int(std::ranges::find(names, name) - names.begin());
    if (rank == std::ssize(names)) names.emplace_back(name);
}

std::string SortingLayer::Name() const {
    return Service<SortingLayerNames>().byRank.at(rank);
}

void DrawList::Add(const Draw& draw, Sorting sorting) {
    if (!Drawable(draw)) return;
    const Bounds bounds = draw.mesh->GetBounds().Transformed(draw.transform);
    if (InView(bounds)) Push(draw, sorting, draw.material->Queue(), bounds.center);
}

void DrawList::AddGroup(std::span<const Draw> group, Sorting sorting, Vector3 position) {
    for (const Draw& draw : group)
        if (Drawable(draw) && InView(draw.mesh->GetBounds().Transformed(draw.transform)))
            Push(draw, sorting, render_queue::kTransparent, position);
}

void DrawList::Begin(const Matrix4& viewFromWorld, const Matrix4& clipFromWorld) {
    draws.clear();
    keys.clear();
    opaqueCount = 0;
    depthPlane = -glm::row(viewFromWorld, 2);
    const Vector4 x = glm::row(clipFromWorld, 0), y = glm::row(clipFromWorld, 1), w = glm::row(clipFromWorld, 3);
    // A point is in view when x and y both lie between -w and w; each vector is one of these four
    // tests. Near and far are not tested.
    sidePlanes = {w + x, w - x, w + y, w - y};
}

void DrawList::Sort() {
    if (!std::is_sorted(keys.begin(), keys.end())) std::sort(keys.begin(), keys.end());
}

bool DrawList::InView(const Bounds& bounds) const {
    return std::ranges::all_of(sidePlanes, [&](Vector4 plane) {
        // Tests the corner of the box farthest along the plane. For x + 5 >= 0 and an extent of 2,
        // a centre at -6 gives 1 and stays, while one at -8 gives -1 and goes.
        return dot(Vector3(plane), bounds.center) + dot(abs(Vector3(plane)), bounds.extents) + plane.w >= 0;
    });
}

void DrawList::Push(const Draw& draw, Sorting sorting, int queue, Vector3 position) {
    const bool transparent = queue > render_queue::kLastOpaque;
    float distance = std::round(dot(depthPlane, Vector4(position, 1)) * kDistanceSteps);
    // A NaN would break the ordering that std::sort relies on.
    if (std::isnan(distance)) distance = 0;
    // Negating turns the order round: distances 2 and 5 become -2048 and -5120, so the farther
    // transparent draw has the lower key.
    keys.push_back({transparent, sorting.layer.Rank(), sorting.order, queue, transparent ? -distance : distance,
                    uint32_t(draws.size())});
    draws.push_back(draw);
    opaqueCount += transparent ? 0 : 1;
}

}  // namespace tamrel
