#pragma once

#include "engine/render/renderers/sprite_renderer.h"

namespace tamrel {

class EngineAssetObjectCallBackD;

/// Shows a sprite from a bundle on the sprite renderer of its object.
class TamrelSpriteRenderer : public Component {
public:
    void SetSprite(const std::string& abpath, const std::string& spritename);
    void SetLayer(int layer) const { sr->sorting.order = layer; }
    void SetSize(int x, int y) const { sr->drawnSize = Vector2(x, y); }

private:
    void Awake() override;
    void OnDestroy() override;
    void Show(Sprite* sprite);

    Ref<SpriteRenderer> sr;
    std::shared_ptr<EngineAssetObjectCallBackD> spriteLoad;
};

}  // namespace tamrel
