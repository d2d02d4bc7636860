#pragma once

#include "engine/scene/component.h"

namespace tamrel {

/// Stacks the active meshes and sprites among its children, from the bottom up, whenever their number changes.
class VerticalLayoutInScene : public Component {
public:
    float heigh = 0;  ///< The y of the stack's bottom.
    float spacing = 0.04f;
    float size = 1.125f;  ///< How high a mesh is taken to be, before its scale.

private:
    void Tick(const Frame& frame) override;
    float HeightOf(const SceneObject& child) const;

    size_t childCount = 0;
};

}  // namespace tamrel
