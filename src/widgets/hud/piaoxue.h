#pragma once

#include "base/text.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"

namespace tamrel {

/// Builds the meshes of floating hit-point numbers from a built-in sheet of glyphs.
class Piaoxue : public Shared {
public:
    static constexpr size_t kMostCharacters = 65536 / 4;

    static std::shared_ptr<Piaoxue> Instance();

    /// Reads the sheet, and gives it to the material of the mesh renderer on the HUD root's first child.
    void LoadSprite();

    /// The mesh is the caller's. Its glyphs are one unit high, with `color1` at the top and `color2` at the bottom;
    /// a character that the sheet lacks is left out.
    Mesh& GetBloodMesh(std::string_view text, Color color1, Color color2) const;

private:
    struct Glyph {
        float aspect;
        Rect uv;
    };

    TextMap<Glyph> sps;
};

}  // namespace tamrel
