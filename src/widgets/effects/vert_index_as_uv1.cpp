/*
 * Prepares an icon for a shader that needs to know the corners: Awake normalises the rectangle,
 * and ModifyMesh numbers the vertices.
 */
#include "widgets/effects/vert_index_as_uv1.h"

#include "engine/ui/graphics/image.h"

namespace tamrel {

void VertIndexAsUV1::Awake() {
    if (auto* image = Owner().GetComponent<Image>()) image->SetImageType(ImageType::Tiled);
    constexpr float kCell = LuaConstant::atlas_icon;
    RectTransform& rect = GetRectTransform();
    const Vector2 size = rect.SizeDelta();
    if (size.x == kCell || size.x <= 0) return;
    // A size of 120 by 90 becomes a scale of 2 by 1.5 on a cell of 60 by 60, which looks as large
    // as before.
    rect.SetLocalScale({size / kCell, rect.LocalScale().z});
    rect.SetSizeDelta(Vector2(kCell));
}

void VertIndexAsUV1::ModifyMesh(MeshBuilder& mesh) {
    if (!Running()) return;
    // Vertices 0 to 3 get (0,0), (0,1), (1,1), (1,0); vertex 4 gets (2,2), which is (0,0) again
    // modulo 2.
    for (size_t i = 0; i < mesh.vertices.size(); ++i) mesh.vertices[i].uv2 = {i / 2, (i % 2) ^ (i / 2)};
}

}  // namespace tamrel
