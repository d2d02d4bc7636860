#pragma once

#include "engine/render/renderers/mesh_renderer.h"
#include "formats/tile_map_file.h"
#include "world/tiles/texture_hold.h"

namespace tamrel {

/// Shows the object of one cell, still or animated, as a renderer of its own so that it sorts among the characters.
/// The picture grows to the right and up the map from the cell's bottom left corner. It is the child of its cell's
/// holder, whose place is the cell's top left corner.
class FuGuTextureEngine : public Component {
public:
    static constexpr int kOrdersPerRow = 20;
    static constexpr double kFrameSeconds = 0.18;

    /// The record must have an object, in the given row.
    void LoadTileByRunTime(const TileRecord& tile, int row);

    /// Shows nothing, and lets go of every texture.
    void RemoveLast();

private:
    void Awake() override;
    void OnDestroy() override { RemoveLast(); }

    void TextureFinish(TextureItemData& item);
    Routine PlayFrames(size_t step);
    void Show(Texture& image);

    Ref<MeshFilter> meshFilter;
    Ref<MeshRenderer> meshRenderer;
    std::vector<TextureHold> itemDatas;
};

}  // namespace tamrel
