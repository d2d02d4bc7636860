#pragma once

#include "engine/render/renderers/mesh_renderer.h"
#include "engine/text/font.h"

namespace tamrel {

class Tween;

/// A short text in the world, such as a name, with every letter drawn over an outline: what eight shifted black copies
/// of it would show. Each letter is one quad of a glyph that carries its outline. A change of a field shows with the
/// next `Show`. Disabling it forgets the text.
class MyTextMesh : public Component {
public:
    static constexpr size_t kVerticesPerCharacter = 4;

    /// Characters beyond these are left out, so that any text fits 16-bit indices.
    static constexpr size_t kMostCharacters = 65536 / kVerticesPerCharacter;

    static constexpr const char* kSortingLayer = "test";

    std::string text;
    Color32 color;
    Ref<Material> mat;  ///< One of the built-in font shader when absent.
    bool isSay = false;
    uint16_t maxLineNum = UINT16_MAX;  ///< Characters in a line.
    float lineSpaceing = 1;
    TextAlignment alignment = TextAlignment::Center;  ///< Right is laid out as left is.
    float outlineWidth = 1;                           ///< In twentieths of a unit.

    // Where one of these is zero, waking gives it its default.
    float size = 0;  ///< Units to `quality` pixels of the font.
    float characterSpacing = 0;
    int quality = 0;

    /// All share one font: this one of the first that wakes with any, or else the default.
    Ref<Font> font1;
    FontStyle fontStyle = FontStyle::Normal;

    void Show(std::string content);

    /// Takes "#rrggbb". Does nothing while no text is shown.
    void SetColor(std::string_view rgb_text);

    /// Fades the letters and their outline.
    Tween& DOFade(float endValue, float duration);

    float GetTextMeshWidth() const;
    float GetTextMeshCurLineCount() const { return float(currentLine); }

    /// Gives the renderer `mat` now.
    void ApplyMaterial();

private:
    /// Boxes are in units, from `pos`.
    struct CharInfo {
        Vector2 pos;
        Rect box;    ///< The letter's.
        Rect drawn;  ///< The letter's and its outline's.
        Rect uv;     ///< Of the drawn box.
    };

    static Font& SharedFont() { return font ? *font : Font::Default(); }

    void Awake() override { SetUp(); }
    void OnDisable() override { Show(""); }

    void SetUp();
    void OnFontRebuilt(Font& rebuilt);
    GlyphOutline Outline() const;
    void Build();
    std::vector<CharInfo> Lay(std::u32string_view characters, GlyphOutline outline);
    void Center(std::vector<CharInfo>& info) const;
    void Paint();

    static inline Ref<Font> font;

    Owned<Mesh> textMesh;
    Ref<MeshRenderer> meshRender;
    int currentLine = 1;
    uint8_t outlineAlpha = 255;
};

}  // namespace tamrel
