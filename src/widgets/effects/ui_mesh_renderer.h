#pragma once

#include "engine/render/renderers/mesh_renderer.h"
#include "engine/ui/graphics/graphic.h"

namespace tamrel {

enum class ShaderPropertyKind { Color, Vector, Float, Range, Texture };

/// Draws its object's mesh inside a canvas, sorted and masked like any graphic, in place of the mesh renderer.
class UIMeshRenderer : public Graphic {
public:
    struct AnimatableProperty {
        std::string name;
        ShaderPropertyKind kind = ShaderPropertyKind::Vector;
    };

    /// What is copied every frame from the renderer's own properties to the material.
    std::vector<AnimatableProperty> m_AnimatableProperties;

    /// That of the mesh renderer.
    Material& GetMaterial() const override;
    void SetMaterial(Material* to) override;

    void UpdateMeshes();
    void UpdateAnimatableMaterialProperties();

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void PopulateMesh(MeshBuilder& mesh) override;

    MeshRenderer* GetRenderer() const { return Owner().GetComponent<MeshRenderer>(); }

    Ref<Mesh> _mesh;
    uint64_t shownVersion = 0;
};

}  // namespace tamrel
