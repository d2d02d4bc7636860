/*
 * Wraps one font file, kept in memory, for two libraries: HarfBuzz shapes runs and measures,
 * FreeType draws glyph images. Measures leave here in ems, so callers scale them by font size,
 * while Draw works in pixels. Both libraries read the stored bytes in place, so these must outlive
 * them. Shape and Draw are const but change a shared buffer and the face's current size, so calls
 * on one typeface must not overlap.
 */
#include "engine/text/typeface.h"

#include <array>

#include <freetype/freetype.h>
#include <freetype/ftoutln.h>
#include <hb.h>

#include "base/error.h"
#include "engine/text/system_fonts.h"

namespace tamrel {
namespace {

// In ems, and used both to thicken the outline and to widen the advance, so bold letters keep
// their spacing.
constexpr float kBoldWeight = 1.0f / 28;
// In 16.16 fixed point: x moves by 0x3600 / 0x10000, about 0.21, of the height, so a point 100 up
// shifts 21 to the right.
constexpr FT_Matrix kItalicShear{0x10000, 0x3600, 0, 0x10000};

constexpr hb_feature_t Without(hb_tag_t feature) {
    return {feature, 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
}

// A ligature would merge several characters into one glyph, leaving them without an advance and a
// colour of their own.
constexpr std::array kNoLigatures{Without(HB_TAG('l', 'i', 'g', 'a')), Without(HB_TAG('c', 'l', 'i', 'g'))};

/// An outline may reach anywhere, and drawing it allocates all that it covers.
bool HasSaneExtent(const FT_Outline& outline, int pixelSize) {
    FT_BBox box;
    FT_Outline_Get_CBox(&outline, &box);
    // Outline coordinates are in 64ths of a pixel. At a pixel size of 20, the limit is 84 pixels
    // each way.
    const FT_Pos limit = 64L * (4 * pixelSize + 4);
    return box.xMax - box.xMin <= limit && box.yMax - box.yMin <= limit;
}

GlyphImage ImageOf(const FT_GlyphSlotRec& slot) {
    const FT_Bitmap& bitmap = slot.bitmap;
    const int width = static_cast<int>(bitmap.width), height = static_cast<int>(bitmap.rows);
    if (width == 0 || height == 0) return {};
    // FreeType gives the top edge, so the height is taken off to get the bottom: a top of 12 and a
    // height of 15 give -3.
    GlyphImage image{slot.bitmap_left, slot.bitmap_top - height, width, height};
    image.coverage.reserve(static_cast<size_t>(width) * height);
    // Copies the bottom row first, and steps by the pitch because rows may be padded beyond their
    // width.
    for (int row = height - 1; row >= 0; --row)
        image.coverage.append(reinterpret_cast<const char*>(bitmap.buffer) + row * bitmap.pitch, width);
    return image;
}

}  // namespace

struct Typeface::Libraries {
    // Also runs when the Typeface constructor throws, as this object is complete by then; the
    // calls accept handles that are still null. Closing FreeType closes its face too.
    ~Libraries() {
        hb_buffer_destroy(buffer);
        hb_font_destroy(shaper);
        FT_Done_FreeType(freeType);
    }

    float InEms(int fontUnits) const { return static_cast<float>(fontUnits) / face->units_per_EM; }

    FT_Library freeType = nullptr;
    FT_Face face = nullptr;
    hb_font_t* shaper = nullptr;
    hb_buffer_t* buffer = hb_buffer_create();
};

Typeface::Typeface(Bytes bytes, int index) : file(std::move(bytes)), libraries(std::make_unique<Libraries>()) {
    FT_Face& face = libraries->face;
    // The order matters: the face's properties can be read only once it has been opened. Refusing
    // zero units per em here is what lets InEms divide.
    if (FT_Init_FreeType(&libraries->freeType) != 0 ||
        FT_New_Memory_Face(libraries->freeType, reinterpret_cast<const FT_Byte*>(file.data()),
                           static_cast<FT_Long>(file.size()), index, &face) != 0 ||
        !FT_IS_SCALABLE(face) || !FT_IS_SFNT(face) || face->units_per_EM == 0)
        throw Error("not a TrueType or OpenType font");

    hb_blob_t* blob = hb_blob_create(file.data(), file.size(), HB_MEMORY_MODE_READONLY, nullptr, nullptr);
    hb_face_t* tables = hb_face_create(blob, index);
    libraries->shaper = hb_font_create(tables);
    // The font holds a reference to the face, and the face to the blob, so the local references
    // can go.
    hb_face_destroy(tables);
    hb_blob_destroy(blob);
}

Typeface::~Typeface() = default;

float Typeface::Ascent() const {
    return libraries->InEms(libraries->face->ascender);
}

float Typeface::Descent() const {
    // Font files give the descender as negative below the baseline; callers get a positive length.
    return libraries->InEms(-libraries->face->descender);
}

// Glyph 0 is the font's sign for a missing character, so 0 means that it has none.
uint32_t Typeface::GlyphOf(char32_t character) const {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(libraries->shaper, character, &glyph) ? glyph : 0;
}

float Typeface::AdvanceOf(uint32_t glyph) const {
    return libraries->InEms(hb_font_get_glyph_h_advance(libraries->shaper, glyph));
}

// When no installed face has the character either, this one is kept and its missing-character
// glyph is shown.
const Typeface& Typeface::FaceFor(char32_t character) const {
    const Typeface* fallback = GlyphOf(character) ? nullptr : InstalledTypefaceWith(character);
    return fallback ? *fallback : *this;
}

void Typeface::Shape(std::u32string_view run, std::vector<ShapedGlyph>& glyphs) const {
    hb_buffer_t* buffer = libraries->buffer;
    hb_buffer_clear_contents(buffer);
    // At this level a mark keeps its own character index instead of sharing that of its base
    // letter.
    hb_buffer_set_cluster_level(buffer, HB_BUFFER_CLUSTER_LEVEL_MONOTONE_CHARACTERS);
    hb_buffer_add_utf32(buffer, reinterpret_cast<const uint32_t*>(run.data()), static_cast<int>(run.size()), 0, -1);
    // Guessing fills in only what is unset, so the direction stays left to right for every script
    // and glyphs come out in the order of their characters.
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(libraries->shaper, buffer, kNoLigatures.data(), kNoLigatures.size());

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer, nullptr);
    glyphs.clear();
    for (unsigned i = 0; i < count; ++i)
        glyphs.push_back({infos[i].codepoint,
                          static_cast<int>(infos[i].cluster),
                          libraries->InEms(places[i].x_advance),
                          {libraries->InEms(places[i].x_offset), libraries->InEms(places[i].y_offset)}});
}

// Any failure gives an empty image. The size is set only when it differs from the last one drawn.
GlyphImage Typeface::Draw(uint32_t glyph, int pixelSize, FontStyle style) const {
    FT_Face face = libraries->face;
    if (face->size->metrics.y_ppem != pixelSize && FT_Set_Pixel_Sizes(face, 0, pixelSize) != 0) return {};
    // Light hinting sharpens horizontal strokes and leaves widths as shaping measured them.
    if (FT_Load_Glyph(face, glyph, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0) return {};

    FT_Outline& outline = face->glyph->outline;
    // In 64ths of a pixel: at size 56 this is 128, or 2 pixels, with half of that vertically.
    const auto weight = static_cast<FT_Pos>(64 * pixelSize * kBoldWeight);
    if (Includes(style, FontStyle::Bold)) FT_Outline_EmboldenXY(&outline, weight, weight / 2);
    if (Includes(style, FontStyle::Italic)) FT_Outline_Transform(&outline, &kItalicShear);
    if (!HasSaneExtent(outline, pixelSize) || FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0) return {};
    return ImageOf(*face->glyph);
}

float Typeface::ExtraAdvance(FontStyle style) {
    return Includes(style, FontStyle::Bold) ? kBoldWeight : 0;
}

}  // namespace tamrel
