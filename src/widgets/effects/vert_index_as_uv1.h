#pragma once

#include "engine/ui/graphics/graphic.h"

namespace tamrel {

struct LuaConstant {
    static constexpr int atlas_icon = 60;  ///< The side of an icon's cell, in pixels.
};

/// Draws an icon of any size as one scaled cell, and tells its shader which corner each vertex is: the second texture
/// coordinates, modulo 2, run from 0 to 1 over every quad. "Tamrel/UI/IconCorners" rounds the icon off with them.
class VertIndexAsUV1 : public MeshModifier {
public:
    void ModifyMesh(MeshBuilder& mesh) override;

private:
    void Awake() override;
};

}  // namespace tamrel
