/*
 * Asks for a sprite by bundle path and name and shows it when the load calls back, holding one
 * load at a time.
 */
#include "world/effects/tamrel_sprite_renderer.h"

#include "engine/object/bind.h"
#include "engine/scene/scene_object.h"
#include "resources/pools/engine_asset_object.h"

namespace tamrel {

void TamrelSpriteRenderer::Awake() {
    sr = Owner().GetComponent<SpriteRenderer>();
}

void TamrelSpriteRenderer::SetSprite(const std::string& abpath, const std::string& spritename) {
    // The former request is released before its handle is overwritten.
    EngineAssetObjectCallBackD::Release(spriteLoad);
    spriteLoad = std::make_shared<EngineAssetObjectCallBackD>();
    spriteLoad->InitOrNone<Sprite>(abpath, spritename, Bind(this, &TamrelSpriteRenderer::Show));
}

/// An asset of that name that is no sprite takes the sprite away.
void TamrelSpriteRenderer::Show(Sprite* sprite) {
    if (sr) sr->sprite = sprite;
}

void TamrelSpriteRenderer::OnDestroy() {
    EngineAssetObjectCallBackD::Release(spriteLoad);
    // The renderer must not keep a sprite whose load was just released.
    if (sr) sr->sprite = nullptr;
}

}  // namespace tamrel
