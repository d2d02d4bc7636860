/*
 * Draws the mesh held by a MeshFilter on the same object, looking the filter up again whenever the
 * kept reference is null.
 */
#include "engine/render/renderers/mesh_renderer.h"

#include "engine/scene/scene_object.h"

namespace tamrel {

Mesh& MeshFilter::OwnMesh() {
    // A different mesh assigned to `sharedMesh` since the last call fails this test and is copied
    // afresh.
    if (own && own.Get() == sharedMesh.Get()) return *own;
    own = Create<Mesh>();
    if (sharedMesh) {
        own->name = sharedMesh->name;
        own->Set(sharedMesh->Vertices(), sharedMesh->Indices());
        own->SetParts(sharedMesh->Parts());
    }
    sharedMesh = own;
    return *own;
}

void MeshRenderer::Collect(const Camera&, DrawList& list) {
    if (!filter) filter = Owner().GetComponent<MeshFilter>();
    if (filter) AddMesh(list, filter->sharedMesh, GetTransform().LocalToWorld());
}

}  // namespace tamrel
