#pragma once

#include "base/function_ref.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "resources/models/texture_packs.h"
#include "world/tiles/texture_hold.h"
#include "world/tiles/tile_loader.h"

namespace tamrel {

/// Tiles of one size that lie under everything else. They need no scene objects: each is an immediate draw of one
/// shared quad.
class FlatLayer {
public:
    explicit FlatLayer(int cellsEachWay);

    /// The new textures are taken before the old ones are let go, so those that stay are not disturbed.
    void Show(const std::vector<PlannedTile>& tiles, FunctionRef<TexturePacks::Pack(int pack)> packOf);

    /// Skips the tiles whose textures have yet to arrive.
    void Draw(Material& material);

private:
    struct FuGuSceneDraw {
        TextureHold texture;
        Matrix4 matrix4X4;
    };

    Owned<Mesh> quad;
    std::vector<FuGuSceneDraw> draws;
    PropertyBlock properties;
};

}  // namespace tamrel
