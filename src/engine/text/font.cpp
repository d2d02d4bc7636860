/*
 * Turns laid-out text into textured quads and keeps the glyph atlases that those quads sample.
 * `BuildVertices` makes a key for each shown glyph, hands the keys to `Request`, and only then
 * looks up where each glyph lies. `Request` draws missing glyphs, copies changed rows to the
 * texture and raises `Rebuilt` if coordinates given out earlier have moved. The outline in a key
 * decides between the plain and the outlined page. While `announcing` is set, requests made by
 * listeners neither empty an atlas nor start another announcement.
 */
#include "engine/text/font.h"

#include <cmath>

#include "base/scope_exit.h"
#include "engine/render/material.h"
#include "engine/scene/engine.h"
#include "engine/text/system_fonts.h"

namespace tamrel {
namespace {

// Larger glyphs are drawn at a size between these two and magnified.
constexpr int kAlwaysSharp = 64, kLargestDrawn = 256;

/// The atlas pixels that the large glyphs of one text may take, so that no text can crowd out the others.
constexpr float kLargeGlyphBudget = GlyphAtlas::kLargestSide * GlyphAtlas::kLargestSide / 16.0f;

struct Fonts {
    Owned<Font> standard;
    Event<Font&> rebuilt;
};

// The binary search needs the glyphs in rising order of `character`.
std::span<const TextGlyph> ShownGlyphs(const TextLayout& layout) {
    const auto all = layout.Glyphs();
    const size_t shown = std::ranges::lower_bound(all, layout.ShownCount(), {}, &TextGlyph::character) - all.begin();
    return all.first(std::min(shown, TextVertices::kMostQuads));
}

// Size 14 at 1.5 pixels a unit gives 21. The floor of 1 keeps the division by a key's size in
// `BuildVertices` off zero.
int WantedPixelSize(const TextLayout& layout, const TextGlyph& glyph) {
    const float pixels = layout.Characters()[glyph.character].size * layout.Style().pixelsPerUnit;
    return std::max(1, static_cast<int>(std::lround(pixels)));
}

std::vector<GlyphKey> KeysOf(const TextLayout& layout, std::span<const TextGlyph> glyphs) {
    std::vector<GlyphKey> keys;
    keys.reserve(glyphs.size());
    for (const TextGlyph& glyph : glyphs)
        keys.push_back(
            {glyph.face, glyph.id, WantedPixelSize(layout, glyph), layout.Characters()[glyph.character].style});

    // Lowers the cap from 256 to 128 to 64 until the glyphs above 64 fit the budget of 1,048,576
    // pixels. Sixteen glyphs at 256 just fit; a seventeenth brings them all down to 128. Repeated
    // glyphs count each time. At 64 none counts, so the last pass always fits.
    for (int limit = kLargestDrawn; limit >= kAlwaysSharp; limit /= 2) {
        float area = 0;
        for (GlyphKey& key : keys) {
            key.pixelSize = std::min(key.pixelSize, limit);
            if (key.pixelSize > kAlwaysSharp) area += static_cast<float>(key.pixelSize * key.pixelSize);
        }
        if (area <= kLargeGlyphBudget) break;
    }
    return keys;
}

/// The part of an outlined glyph's box that its copies would have covered: the plain glyph's box, as far as the reach.
Rect ReachedBy(const AtlasGlyph& glyph, GlyphOutline outline) {
    if (!outline) return glyph.box;
    // Never positive, since the margin is the reach rounded up: a reach of 1.25 has a margin of 2,
    // so the box shrinks by 0.75 on each side.
    const Vector2 by = outline.Reach() - outline.Margin();
    return Rect::Between(glyph.box.Min() - by, glyph.box.Max() + by);
}

void AddQuad(std::vector<Vertex>& vertices, Vector2 min, Vector2 max, const Rect& uv, Color32 color) {
    vertices.push_back({{min.x, max.y, 0}, color, {uv.x, uv.Max().y}});
    vertices.push_back({{max, 0}, color, uv.Max()});
    vertices.push_back({{max.x, min.y, 0}, color, {uv.Max().x, uv.y}});
    vertices.push_back({{min, 0}, color, uv.Min()});
}

}  // namespace

Font::Page::Page(bool outlined)
    : atlas(outlined),
      texture(Create<Texture>(atlas.Side(), atlas.Side(), outlined ? PixelFormat::Rg8 : PixelFormat::Alpha8)) {}

Font::Font(std::shared_ptr<const Typeface> face) : face(std::move(face)) {}

Font::~Font() = default;

Font& Font::Default() {
    Owned<Font>& font = Service<Fonts>().standard;
    if (!font) {
        font = Create<Font>(DefaultTypeface());
        font->name = "Default";
    }
    return *font;
}

Event<Font&>& Font::Rebuilt() {
    return Service<Fonts>().rebuilt;
}

TextLayout Font::Lay(std::string_view text, const TextStyle& style, Rect area) const {
    return {face, text, style, area};
}

void Font::BuildVertices(const TextLayout& layout, TextVertices& result, const TextOutline& outline) {
    const std::span<const TextGlyph> glyphs = ShownGlyphs(layout);
    std::vector<GlyphKey> keys = KeysOf(layout, glyphs);
    // Layout units that one drawn pixel spans. Wanted at 512 but drawn at 256, with 2 pixels a
    // unit, a glyph is magnified twice and its pixels span 1 unit.
    const auto unitsPerPixel = [&](size_t i) {
        const float magnified = static_cast<float>(WantedPixelSize(layout, glyphs[i])) / keys[i].pixelSize;
        return magnified / layout.Style().pixelsPerUnit;
    };
    // The reach is turned into pixels of the drawn glyph, so that magnifying brings the outline
    // back to its wanted width. This needs the final sizes from `KeysOf`.
    if (outline)
        for (size_t i = 0; i < keys.size(); ++i)
            keys[i].outline = GlyphOutline::Of(outline.shape, outline.reach / unitsPerPixel(i), outline.opacity);
    // Must come before any lookup: it may grow or empty the atlas, and listeners may make it grow
    // again, which changes the coordinates.
    Request(keys);

    result.vertices.clear();
    for (size_t i = 0; i < glyphs.size(); ++i) {
        const TextGlyph& glyph = glyphs[i];
        const Page& page = PageOf(keys[i]);
        const AtlasGlyph* drawn = page.atlas.Find(keys[i]);
        // Null when the atlas had no room, and of no width for a glyph that leaves no mark;
        // neither gets a quad.
        if (!drawn || drawn->box.width == 0) continue;
        const float scale = unitsPerPixel(i);
        const Vector2 pen = layout.PenOf(glyph.character) + glyph.offset;
        const Rect box = ReachedBy(*drawn, keys[i].outline);
        AddQuad(result.vertices, pen + box.Min() * scale, pen + box.Max() * scale, PartOf(page, *drawn, box),
                layout.Characters()[glyph.character].color);
    }
}

void Font::RequestCharacters(std::u32string_view characters, int pixelSize, FontStyle style, GlyphOutline outline) {
    std::vector<GlyphKey> keys;
    for (const char32_t character : characters)
        if (const GlyphKey key = KeyOf(character, pixelSize, style, outline); key.id != 0) keys.push_back(key);
    Request(keys);
}

std::optional<GlyphInfo> Font::FindGlyph(char32_t character, int pixelSize, FontStyle style,
                                         GlyphOutline outline) const {
    const GlyphKey key = KeyOf(character, pixelSize, style, outline);
    const Page& page = PageOf(key);
    const AtlasGlyph* drawn = key.id != 0 ? page.atlas.Find(key) : nullptr;
    if (!drawn) return std::nullopt;
    const float advance = (key.face->AdvanceOf(key.id) + Typeface::ExtraAdvance(style)) * key.pixelSize;
    return GlyphInfo{std::round(advance), drawn->box, UvOf(page, *drawn), key.pixelSize};
}

Texture& Font::AtlasTexture() const {
    return *plain.texture;
}

Texture& Font::OutlinedAtlasTexture() const {
    return *outlined.texture;
}

Material& Font::SharedMaterial() {
    if (!material) {
        material = Create<Material>(&Shader::Require("Tamrel/Sprite"));
        material->name = name;
        material->SetTexture(ShaderName::MainTexture(), plain.texture);
    }
    return *material;
}

GlyphKey Font::KeyOf(char32_t character, int pixelSize, FontStyle style, GlyphOutline outline) const {
    const Typeface& source = face->FaceFor(character);
    return {&source, source.GlyphOf(character), std::clamp(pixelSize, 1, static_cast<int>(kLargestFontSize)), style,
            outline};
}

// `part` is measured from the pen, like `glyph.box`, so the difference of their corners is the
// offset inside `glyph.place`. With the box at -3, the part at -2.25 and the place at 100, the
// edge lies at 100.75 / side.
Rect Font::PartOf(const Page& page, const AtlasGlyph& glyph, Rect part) {
    const auto side = static_cast<float>(page.atlas.Side());
    const Vector2 min = glyph.place.Min() + part.Min() - glyph.box.Min();
    return Rect::Between(min / side, (min + part.Size()) / side);
}

Rect Font::UvOf(const Page& page, const AtlasGlyph& glyph) {
    const auto side = static_cast<float>(page.atlas.Side());
    return Rect::Between(glyph.place.Min() / side, glyph.place.Max() / side);
}

void Font::Request(std::span<const GlyphKey> keys) {
    // The keys of one request are all of one atlas.
    if (!keys.empty()) {
        Page& page = PageOf(keys.front());
        // Starting afresh drops the glyphs that no text shows any more. Texts that are only answering a rebuild make
        // do with the room there is, or two of them could drive each other out for ever.
        if (!AddAll(page, keys) && !announcing) {
            page.atlas.Clear();
            AddAll(page, keys);
        }
        Upload(page);
    }
    if (!announcing) AnnounceRebuilds();
}

bool Font::AddAll(Page& page, std::span<const GlyphKey> keys) {
    return std::ranges::all_of(keys, [&page](const GlyphKey& key) { return page.atlas.Add(key); });
}

// Rows 10 to 30 of a one-channel atlas 512 wide are the 10,240 bytes from byte 5,120. A grown
// atlas marks all its rows as changed, so the texture is filled again after `Reset`.
void Font::Upload(Page& page) {
    const auto [first, end] = page.atlas.TakeChangedRows();
    if (first == end) return;
    const int side = page.atlas.Side();
    const size_t rowSize = size_t(side) * page.atlas.Channels();
    if (page.texture->Width() != side) page.texture->Reset(side, side);
    page.texture->Write({0, first, side, end - first},
                        page.atlas.Pixels().substr(first * rowSize, (end - first) * rowSize));
}

// Raises the event until a round leaves the generation as it was, since a listener's own request
// may grow the atlas again. This ends, because such requests empty nothing and each atlas can
// double only three times, from 512 to 4096.
void Font::AnnounceRebuilds() {
    announcing = true;
    // Also runs when a listener throws; a flag left set would stop all later announcements.
    const ScopeExit done([this] { announcing = false; });
    while (std::exchange(announcedGeneration, Generation()) != Generation()) Rebuilt().Raise(*this);
}

}  // namespace tamrel
