/*
 * Draws a list of equal flat tiles with one quad and one property block. Show replaces the whole
 * list, and Draw must then be called every frame, since nothing stays in the scene between draws.
 */
#include "world/tiles/flat_layer.h"

#include "engine/render/graphics.h"
#include "engine/scene/engine.h"
#include "world/ground_quad.h"

namespace tamrel {

// The quad runs right and down from its origin, so a tile's position is its top left corner.
FlatLayer::FlatLayer(int cellsEachWay) : quad(Create<Mesh>()) {
    const Vector2 size(kCellWidth * cellsEachWay, kCellHeight * cellsEachWay);
    SetGroundQuad(*quad, {0, -size.y, size.x, size.y});
}

void FlatLayer::Show(const std::vector<PlannedTile>& tiles, FunctionRef<TexturePacks::Pack(int pack)> packOf) {
    std::vector<FuGuSceneDraw> next;
    next.reserve(tiles.size());
    for (const PlannedTile& tile : tiles)
        next.push_back({TextureHold(packOf(tile.pack)->GetTexdure(tile.picture)),
                        Compose(tile.position, {}, Vector3(kPixelSize))});
    draws = std::move(next);
}

void FlatLayer::Draw(Material& material) {
    Graphics& graphics = Service<Graphics>();
    for (const FuGuSceneDraw& draw : draws) {
        Texture* texture = draw.texture.Get();
        // The texture is asked for again at each draw, so a late tile appears without another
        // Show.
        if (!texture) continue;
        properties.SetTexture(ShaderName::MainTexture(), texture);
        graphics.DrawMesh(*quad, draw.matrix4X4, material, 0, &properties);
    }
}

}  // namespace tamrel
