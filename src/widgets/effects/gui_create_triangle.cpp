/*
 * Builds a filled polygon from the positions of five corner transforms. SplitImage picks the
 * corners and marks the graphic dirty; PopulateMesh later reads their current positions.
 */
#include "widgets/effects/gui_create_triangle.h"

#include <algorithm>

namespace tamrel {

void GuiCreateTriangle::SplitImage() {
    // Only the first corner is tested: while it is alive the list is kept as it stands.
    if (trans.empty() || !trans.front()) {
        const std::vector<SceneObject*>& children = Owner().Children();
        if (children.size() < kCorners) throw Error("\"{}\" needs {} children", Owner().Path(), kCorners);
        trans.clear();
        for (size_t i = 0; i < kCorners; ++i) trans.emplace_back(children[i]->GetTransform());
    }
    SetAllDirty();
}

void GuiCreateTriangle::PopulateMesh(MeshBuilder& mesh) {
    // One missing corner leaves the mesh empty, because the fan below reads them all.
    if (std::ranges::any_of(trans, [](const Transform* corner) { return !corner; })) return;
    for (const Transform* corner : trans) mesh.vertices.push_back({corner->LocalPosition(), ToColor32(GetColor())});
    // A fan around corner 0: five corners give the triangles 0-1-2, 0-2-3 and 0-3-4.
    for (uint32_t i = 2; i < trans.size(); ++i) mesh.AddTriangle(0, i - 1, i);
}

}  // namespace tamrel
