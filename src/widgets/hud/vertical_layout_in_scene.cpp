/*
 * Stacks the visible children upward from a base height whenever their number changes.
 */
#include "widgets/hud/vertical_layout_in_scene.h"

#include "engine/render/renderers/mesh_renderer.h"
#include "engine/render/renderers/sprite_renderer.h"
#include "engine/scene/scene_object.h"

namespace tamrel {

float VerticalLayoutInScene::HeightOf(const SceneObject& child) const {
    const float scale = child.GetTransform().LocalScale().y;
    if (const auto* sprite = child.GetComponent<SpriteRenderer>()) return sprite->Size().y * scale;
    // A mesh counts as `size` high before scaling. A child with neither component gets 0 and stays
    // where it is.
    return child.GetComponent<MeshFilter>() ? size * scale : 0;
}

void VerticalLayoutInScene::Tick(const Frame&) {
    const std::vector<SceneObject*>& children = Owner().Children();
    // Stores the new count while comparing the old one.
    if (std::exchange(childCount, children.size()) == children.size()) return;
    float top = heigh;
    for (SceneObject* child : children) {
        const float height = child->ActiveSelf() ? HeightOf(*child) : 0;
        if (height == 0) continue;
        const Vector3 position = child->GetTransform().LocalPosition();
        // With `heigh` 0, spacing 0.1 and heights 1 and 2, the centres come to 0.6 and 2.2.
        child->GetTransform().SetLocalPosition({position.x, top + spacing + height / 2, position.z});
        top += height + spacing;
    }
}

}  // namespace tamrel
