#pragma once

#include "engine/render/renderers/mesh_renderer.h"
#include "engine/text/font.h"

namespace tamrel {

/// Draws a text in its object's x-y plane. The alignments say which part of the text lies at the origin, and lines
/// end only where the text ends them.
class TextMesh : public MeshRenderer {
public:
    const std::string& Text() const { return text; }
    void SetText(std::string to) { Change(text, std::move(to)); }

    /// The default font when none is set.
    Font& GetFont() const { return font ? *font : Font::Default(); }
    Font* ChosenFont() const { return font; }
    void SetFont(Font* to) { Change(font, Ref(to)); }

    /// Its font size says how finely the glyphs are drawn.
    const TextStyle& Style() const { return style; }
    void SetStyle(const TextStyle& to) { Change(style, to); }

    Color GetColor() const { return style.color; }
    void SetColor(Color to) { Change(style.color, to); }

    /// How large a character of the style's font size is, in the object's units.
    float CharacterSize() const { return characterSize; }
    void SetCharacterSize(float to) { Change(characterSize, to); }

private:
    template <class Value>
    void Change(Value& field, Value to) {
        if (field == to) return;
        field = std::move(to);
        if (Running()) Build();
    }

    void OnEnable() override;
    void OnDisable() override;
    void Collect(const Camera& camera, DrawList& list) override;
    Material* DefaultMaterial() const override { return &GetFont().SharedMaterial(); }

    void OnFontRebuilt(Font& rebuilt);
    void Build();

    std::string text;
    Ref<Font> font;
    TextStyle style{.fontSize = 32};
    float characterSize = 1;
    Owned<Mesh> mesh;
    Ref<Texture> atlas;  ///< The one that the mesh was built for.
};

}  // namespace tamrel
