#pragma once

#include "engine/render/draw_list.h"
#include "engine/scene/component.h"

namespace tamrel {

class Camera;

/// A component that has something drawn while it is enabled. A subclass that overrides `OnEnable` or `OnDisable`
/// calls these too.
class Renderer : public Component {
public:
    Sorting sorting;

    /// Values that come before those of every material.
    PropertyBlock properties;

    /// One for each part of the mesh. Setting them drops the renderer's own copies.
    const std::vector<Ref<Material>>& SharedMaterials() const { return shared; }
    void SetSharedMaterials(std::vector<Ref<Material>> materials);
    Material* SharedMaterial() const { return shared.empty() ? nullptr : shared.front().Get(); }
    void SetSharedMaterial(Material* material);

    /// The renderer's own copy of a material, which it draws with from then on and destroys when it goes. Null when
    /// there is nothing to copy.
    Material* OwnMaterial(size_t slot = 0);
    std::vector<Material*> OwnMaterials();

protected:
    void OnEnable() override;
    void OnDisable() override;

    /// Adds the draws for a camera that sees the object's layer. Must change nothing in the scene.
    virtual void Collect(const Camera& camera, DrawList& list) = 0;

    /// What to draw with when no material has been set.
    virtual Material* DefaultMaterial() const { return nullptr; }

    /// Adds a draw for each material: the mesh's part of the same number, or its last part.
    void AddMesh(DrawList& list, const Mesh* mesh, const Matrix4& transform, const Texture* texture = nullptr) const;

private:
    friend class Graphics;

    size_t SlotCount() const { return shared.empty() ? 1 : shared.size(); }
    Material* MaterialIn(size_t slot) const;

    std::vector<Ref<Material>> shared;
    std::vector<Owned<Material>> own;
    size_t place = 0;
};

}  // namespace tamrel
