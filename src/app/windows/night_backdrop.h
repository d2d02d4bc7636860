#pragma once

#include "engine/ui/graphics/graphic.h"

namespace tamrel {

/// Mountains under a night sky, made of coloured triangles: it needs no file, and is sharp at any size.
class NightBackdrop : public Graphic {
private:
    void PopulateMesh(MeshBuilder& mesh) override;
};

}  // namespace tamrel
