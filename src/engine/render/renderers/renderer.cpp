/*
 * Settles which material each slot draws with and keeps enabled renderers listed in Graphics.
 * MaterialIn prefers the renderer's own copy, then the shared material, then the default, and both
 * drawing and copying go through it. Own copies are made on demand and dropped when another
 * material is set in their slot.
 */
#include "engine/render/renderers/renderer.h"

#include <algorithm>

#include "engine/render/graphics.h"
#include "engine/scene/engine.h"

namespace tamrel {

void Renderer::SetSharedMaterials(std::vector<Ref<Material>> materials) {
    shared = std::move(materials);
    // A copy survives only where the new list holds that very copy in the same slot.
    for (size_t slot = 0; slot < own.size(); ++slot)
        if (slot >= shared.size() || shared[slot].Get() != own[slot].Get()) own[slot] = {};
}

void Renderer::SetSharedMaterial(Material* material) {
    if (shared.empty()) shared.emplace_back();
    shared.front() = material;
    if (!own.empty() && own.front() != material) own.front() = {};
}

Material* Renderer::OwnMaterial(size_t slot) {
    if (slot >= SlotCount()) return nullptr;
    if (own.size() <= slot) own.resize(slot + 1);
    if (const Material* original = MaterialIn(slot); original && !own[slot]) own[slot] = original->Clone();
    return own[slot];
}

std::vector<Material*> Renderer::OwnMaterials() {
    std::vector<Material*> materials;
    for (size_t slot = 0; slot < SlotCount(); ++slot)
        if (Material* material = OwnMaterial(slot)) materials.push_back(material);
    return materials;
}

void Renderer::OnEnable() {
    std::vector<Renderer*>& renderers = Service<Graphics>().renderers;
    place = renderers.size();
    renderers.push_back(this);
}

void Renderer::OnDisable() {
    // The entry is nulled and not erased, because erasing would shift the renderers after it and
    // make their `place` wrong.
    Service<Graphics>().renderers[place] = nullptr;
}

void Renderer::AddMesh(DrawList& list, const Mesh* mesh, const Matrix4& transform, const Texture* texture) const {
    if (!mesh) return;
    const auto parts = mesh->Parts();
    // Three materials on a mesh of two parts draw parts 0, 1 and 1. The mesh must have at least
    // one part.
    for (size_t slot = 0; slot < SlotCount(); ++slot)
        list.Add({mesh, parts[std::min(slot, parts.size() - 1)], transform, MaterialIn(slot), &properties, texture},
                 sorting);
}

Material* Renderer::MaterialIn(size_t slot) const {
    if (slot < own.size() && own[slot]) return own[slot];
    return slot < shared.size() && shared[slot] ? shared[slot].Get() : DefaultMaterial();
}

}  // namespace tamrel
