/*
 * Gives the text's renderer the sorting layer of `MyTextMesh` on waking, and flashes the text's
 * colour on demand.
 */
#include "widgets/hud/font_tween.h"

#include "engine/animation/tweens.h"
#include "engine/scene/scene_object.h"
#include "widgets/hud/my_text_mesh.h"

namespace tamrel {

void FontTween::Awake() {
    if (_meshRenderer) _meshRenderer->sorting.layer = SortingLayer(MyTextMesh::kSortingLayer);
}

void FontTween::Play() {
    if (!mesh) throw Error("\"{}\" has no text mesh to flash", Owner().Path());
    // Two running tweens would both write the colour, so the older one has to stop first.
    if (tween) tween->Kill();
    mesh->SetColor({0, 1, 1, 1});
    tween = Share(Animate(*mesh, &TextMesh::GetColor, &TextMesh::SetColor, Color(), duration3));
}

}  // namespace tamrel
