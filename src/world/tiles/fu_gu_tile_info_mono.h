#pragma once

#include "world/tiles/fu_gu_texture_engine.h"

namespace tamrel {

/// The place of one cell of the tile window that has anything at all, kept also when the cell has no object: its
/// child, the engine, shows the object when there is one. Holders are parked and taken again as the window moves.
class FuGuTileInfoMono : public Component {
public:
    /// The parent's space is map pixels.
    void LoadTileByRunTime(const TileRecord& tile, int column, int row);

    /// Shows nothing, and lets go of every texture.
    void ClearTexture();

private:
    void Awake() override;

    Ref<FuGuTextureEngine> engine;
};

}  // namespace tamrel
