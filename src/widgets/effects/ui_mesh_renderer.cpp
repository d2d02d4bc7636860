/*
 * Feeds a mesh and its renderer's material into the canvas as a graphic. Awake turns the ordinary
 * renderer off but keeps it as the holder of the material and the animated properties. While
 * enabled, UpdateMeshes runs before each canvas rebuild, marks what has changed as dirty and
 * copies the properties; PopulateMesh then hands over the geometry.
 */
#include "widgets/effects/ui_mesh_renderer.h"

#include "engine/object/bind.h"
#include "engine/render/material.h"
#include "engine/scene/engine.h"
#include "engine/ui/canvas/canvas_system.h"

namespace tamrel {

Material& UIMeshRenderer::GetMaterial() const {
    const MeshRenderer* renderer = GetRenderer();
    return renderer && renderer->SharedMaterial() ? *renderer->SharedMaterial() : DefaultMaterial();
}

// Null takes the renderer's material away, after which GetMaterial falls back to the default one.
void UIMeshRenderer::SetMaterial(Material* to) {
    if (!GetRenderer() || to == &GetMaterial()) return;
    GetRenderer()->SetSharedMaterial(to);
    SetMaterialDirty();
}

void UIMeshRenderer::Awake() {
    raycastTarget = false;
    // Left enabled, the renderer would draw the mesh a second time, outside the canvas.
    Owner().GetOrAddComponent<MeshRenderer>().SetEnabled(false);
    // The mesh is looked up once, so a filter that is given another mesh later is not followed.
    if (const auto* filter = Owner().GetComponent<MeshFilter>()) _mesh = filter->sharedMesh;
}

void UIMeshRenderer::OnEnable() {
    Graphic::OnEnable();
    Service<CanvasSystem>().beforeRebuild.Add(Bind(this, &UIMeshRenderer::UpdateMeshes));
}

void UIMeshRenderer::OnDisable() {
    Service<CanvasSystem>().beforeRebuild.Remove(Bind(this, &UIMeshRenderer::UpdateMeshes));
    Graphic::OnDisable();
}

void UIMeshRenderer::UpdateMeshes() {
    // The version stands for the mesh's content: going from 3 to 4 asks for new vertices once, and
    // an unchanged version costs nothing. No mesh counts as 0.
    if (Change(shownVersion, _mesh ? _mesh->Version() : 0)) SetVerticesDirty();
    UpdateAnimatableMaterialProperties();
}

void UIMeshRenderer::UpdateAnimatableMaterialProperties() {
    const MeshRenderer* renderer = GetRenderer();
    Material* material = renderer ? renderer->SharedMaterial() : nullptr;
    if (!material) return;
    for (const auto& [name, kind] : m_AnimatableProperties) {
        if (kind != ShaderPropertyKind::Texture) {
            if (const Vector4* value = renderer->properties.FindVector(name)) material->SetVector(name, *value);
        } else if (Texture* texture = renderer->properties.FindTexture(name)) {
            // Compare before setting; afterwards the two textures would be equal and the change
            // would go unnoticed.
            if (texture != material->FindTexture(name)) SetMaterialDirty();
            material->SetTexture(name, texture);
        }
    }
}

void UIMeshRenderer::PopulateMesh(MeshBuilder& mesh) {
    if (!_mesh) return;
    mesh.vertices.assign(_mesh->Vertices().begin(), _mesh->Vertices().end());
    mesh.indices.assign(_mesh->Indices().begin(), _mesh->Indices().end());
}

}  // namespace tamrel
