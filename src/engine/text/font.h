#pragma once

#include <optional>

#include "base/event.h"
#include "engine/object/object.h"
#include "engine/render/vertex.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/text_layout.h"

namespace tamrel {

class Material;
class Texture;

/// A character as the atlas holds it. Lengths are in pixels.
struct GlyphInfo {
    float advance = 0;
    Rect box;  ///< From the pen on the baseline.
    Rect uv;
    int pixelSize = 0;
};

/// A layout's glyphs as quads of four vertices: top left, top right, bottom right, bottom left.
struct TextVertices {
    /// Glyphs beyond these are left out, so that any text fits 16-bit indices.
    static constexpr size_t kMostQuads = 16'000;

    std::vector<Vertex> vertices;
};

/// A typeface and the one atlas into which its glyphs, and those that it borrows from installed fonts, are drawn on
/// request.
class Font : public Asset {
public:
    explicit Font(std::shared_ptr<const Typeface> face);
    ~Font() override;

    static Font& Default();

    /// Raised when a font's atlas has grown or been emptied: every text of that font must then be built again.
    /// It is raised from inside the request that caused it, whose own glyphs are right when it returns.
    static Event<Font&>& Rebuilt();

    TextLayout Lay(std::string_view text, const TextStyle& style, Rect area = {}) const;

    /// Requests the layout's glyphs and overwrites `result` with their quads. No listener to `Rebuilt` may change the
    /// layout meanwhile. Outlined glyphs are of the atlas of outlined glyphs, and their quads take in the outline.
    void BuildVertices(const TextLayout& layout, TextVertices& result, const TextOutline& outline = {});

    /// Glyphs with an outline go to the atlas of outlined glyphs.
    void RequestCharacters(std::u32string_view characters, int pixelSize, FontStyle style, GlyphOutline outline = {});

    /// Nothing for a character that the font lacks, or that has not been requested at this size, style and outline.
    std::optional<GlyphInfo> FindGlyph(char32_t character, int pixelSize, FontStyle style,
                                       GlyphOutline outline = {}) const;

    /// White, with the glyphs in its alpha. It stays the same object when the atlas grows.
    Texture& AtlasTexture() const;

    /// The glyphs in red and their outlines in green. It stays the same object when the atlas grows.
    Texture& OutlinedAtlasTexture() const;

    /// Draws the atlas in the colours of the vertices.
    Material& SharedMaterial();

private:
    /// An atlas with its texture.
    struct Page {
        explicit Page(bool outlined);

        GlyphAtlas atlas;
        Owned<Texture> texture;
    };

    GlyphKey KeyOf(char32_t character, int pixelSize, FontStyle style, GlyphOutline outline = {}) const;
    Page& PageOf(const GlyphKey& key) { return key.outline ? outlined : plain; }
    const Page& PageOf(const GlyphKey& key) const { return key.outline ? outlined : plain; }
    static Rect UvOf(const Page& page, const AtlasGlyph& glyph);
    static Rect PartOf(const Page& page, const AtlasGlyph& glyph, Rect part);
    void Request(std::span<const GlyphKey> keys);
    static bool AddAll(Page& page, std::span<const GlyphKey> keys);
    static void Upload(Page& page);
    int Generation() const { return plain.atlas.Generation() + outlined.atlas.Generation(); }
    void AnnounceRebuilds();

    std::shared_ptr<const Typeface> face;
    Page plain{false}, outlined{true};
    Owned<Material> material;
    int announcedGeneration = 0;
    bool announcing = false;
};

}  // namespace tamrel
