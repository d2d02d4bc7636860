/*
 * Sets sorting orders through one helper that passes over null: once at start for listed or
 * gathered renderers, or again every frame.
 */
#include "world/effects/sorting_tools.h"

#include "engine/render/renderers/mesh_renderer.h"
#include "engine/scene/scene_object.h"

namespace tamrel {
namespace {

void Sort(Renderer* renderer, int order) {
    if (renderer) renderer->sorting.order = order;
}

}  // namespace

void PartucleSortLayer::SetSortingOrder(int sortingOrder) const {
    for (Renderer* renderer : renderers) Sort(renderer, sortingOrder);
    for (ParticleSystem* system : particle)
        if (system) Sort(&system->GetRenderer(), sortingOrder);
}

void RenderQueueModifier::Awake() {
    // A particle system that has yet to wake has no renderer.
    for (ParticleSystem* system : Owner().GetComponentsInChildren<ParticleSystem>()) system->GetRenderer();
    // Gathered once, so a renderer added later is left alone, while Init can be run again with
    // another order.
    for (Renderer* renderer : Owner().GetComponentsInChildren<Renderer>()) renderers.emplace_back(renderer);
}

void RenderQueueModifier::Init() const {
    for (Renderer* renderer : renderers) Sort(renderer, offetQueue);
}

void SortOrderChange::Tick(const Frame&) {
    // Looked up each frame, so a mesh renderer that is added or replaced later also gets the
    // order.
    Sort(Owner().GetComponent<MeshRenderer>(), order);
}

}  // namespace tamrel
