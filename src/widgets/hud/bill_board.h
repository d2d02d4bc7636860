#pragma once

#include "engine/render/renderers/sprite_renderer.h"
#include "widgets/hud/my_text_mesh.h"

namespace tamrel {

/// Makes the texts and sprites that are shown with an object of the world.
class BillBoard : public Component {
public:
    static constexpr int kTextLayer = 22;

    /// Shared by every text that `AddText` makes.
    static inline Ref<Material> outLine;

    bool isAdapt = true;  ///< For the scripts.

    MyTextMesh& AddText(std::string name, Transform* parent, Vector3 localPos, Vector3 localScale);
    SpriteRenderer& AddSprite(std::string name, Transform* parent, Vector3 localPos, Vector3 localScale);

    /// Makes `outLine` when there is none.
    Material& GetTextMat();
};

}  // namespace tamrel
