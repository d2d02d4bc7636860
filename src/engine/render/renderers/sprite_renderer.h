#pragma once

#include "engine/render/renderers/renderer.h"
#include "engine/render/sprite.h"

namespace tamrel {

/// Draws a sprite in its object's x-y plane, with the pivot at the origin.
class SpriteRenderer : public Renderer {
public:
    Ref<Sprite> sprite;
    Color color;
    bool flipX = false, flipY = false;

    /// In world units. With a size set, the sprite stretches to it, apart from its border.
    std::optional<Vector2> drawnSize;

    /// The size that is set, or else the sprite's own.
    Vector2 Size() const;

private:
    void Collect(const Camera& camera, DrawList& list) override;
    Material* DefaultMaterial() const override { return &Material::Default("Tamrel/Sprite"); }
    void Build();

    Owned<Mesh> mesh;
};

}  // namespace tamrel
