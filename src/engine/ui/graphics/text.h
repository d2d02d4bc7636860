#pragma once

#include "engine/text/font.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/layout/layout.h"

namespace tamrel {

/// A text set in its rectangle. Positions in it count characters, not bytes.
class Text : public Graphic, public SizeSource {
public:
    const std::string& GetText() const { return text; }
    void SetText(std::string to);

    /// The default font, unless another has been set.
    Font& GetFont() const { return font ? *font : Font::Default(); }
    void SetFont(Font* to);

    /// Its colour and its pixels per unit do not count: those are the graphic's and the canvas's.
    const TextStyle& Style() const { return style; }
    void SetStyle(const TextStyle& to);

    /// Where the lines and characters are, in local coordinates. Always up to date, but only until the next change.
    const TextLayout& Layout();

    /// The width at which nothing would wrap, and the height at the present width.
    float PreferredWidth() { return Layout().PreferredWidth(); }
    float PreferredHeight() { return Layout().PreferredHeight(GetRectTransform().Size().x); }

    SizeWish Measure(Axis axis) override;
    Texture& MainTexture() const override;

    /// The glyphs draw the outline of the first modifier that wishes so, as long as the text has no material of its
    /// own, which would not know outlined glyphs.
    Material& GetMaterial() const override;
    bool TakesOutlineFrom(const MeshModifier& modifier) const { return outliner == &modifier; }

protected:
    /// What is laid out, for a subclass with a markup of its own.
    virtual const std::string& ShownText() const { return text; }

    void PopulateMesh(MeshBuilder& mesh) override;
    MeshModifier* FindOutliner() const;
    void AddOutlineColors();

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class RunningTexts;

    bool SnapsToPixels() const override { return true; }

    std::string text;
    Ref<Font> font;
    TextStyle style;
    TextVertices built;
    Ref<MeshModifier> outliner;
    MeshModifier::GlyphOutlineWish outline;

    // The layout, and what it was made from.
    TextLayout layout;
    std::string laidText;
    TextStyle laidStyle;
    Ref<Font> laidFont;
    Rect laidArea;
};

}  // namespace tamrel
