#pragma once

#include "engine/ui/graphics/graphic.h"

namespace tamrel {

/// Fills the polygon between its first five children, as for a chart of a character's strengths.
class GuiCreateTriangle : public Graphic {
public:
    static constexpr size_t kCorners = 5;

    std::vector<Ref<Transform>> trans;

    /// Takes the children as the corners unless it has some, and draws again.
    void SplitImage();

private:
    void PopulateMesh(MeshBuilder& mesh) override;
};

}  // namespace tamrel
