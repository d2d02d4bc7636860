/*
 * Paints the ground of the first sample map and cuts it into numbered tiles of two by two cells.
 * Terrain keeps the map's first layer as rows of marks and computes a colour for any map pixel by
 * laying grass, earth, paving, water and bridges over one another. The colour depends on the map
 * pixel alone, so neighbouring tiles meet without a seam. DrawGround converts between the map's
 * downward y and the upward y of a Painting.
 */
#include <algorithm>

#include <nlohmann/json.hpp>

#include "art/painting.h"
#include "art/subjects.h"
#include "base/embedded_file.h"
#include "base/error.h"
#include "formats/walkability.h"

namespace tamrel {
std::span<const EmbeddedFile> SampleMaps();
}

namespace tamrel::art {
namespace {

const Vector2 kCell(kCellWidth, kCellHeight);

// Clamping lets callers pass a steep ramp as the share: (s - 0.42) * 7 is 0 up to 0.42 and 1 from
// about 0.563.
Color Mix(Color from, Color to, float share) {
    return from + (to - from) * std::clamp(share, 0.0f, 1.0f);
}

Color Shaded(Color color, float brightness) {
    return color * Color{brightness, brightness, brightness, 1};
}

/// Stones in courses, each a little different. `place` is counted in stones.
Color Paving(Vector2 place, Color stone) {
    // Shifts each course by half a stone against the one above, so upright joints do not line up.
    place.x += std::floor(place.y) * 0.5f;
    const Vector2 within = glm::fract(place);
    // Distance to the nearest joint. Stones are wider than high, so 1.6 makes upright joints about
    // as thick in pixels as level ones.
    const float toJoint = std::min({within.x * 1.6f, (1 - within.x) * 1.6f, within.y, 1 - within.y});
    // One brightness for the whole stone, from 0.88 to 1.08, as it depends on the stone's whole
    // numbers.
    const float own = 0.88f + 0.2f * Scatter(int(std::floor(place.x)), int(std::floor(place.y)));
    return Shaded(stone, own * (0.62f + 0.38f * glm::smoothstep(0.02f, 0.12f, toJoint)) * (1.04f - 0.1f * within.y));
}

/// The ground of a map at any pixel, with y down. Each kind of ground spreads from its cells with a ragged edge.
class Terrain {
public:
    // Comments in the JSON are accepted; malformed text throws.
    explicit Terrain(ByteView map) : rows(nlohmann::json::parse(map, nullptr, true, true)["layers"][0]) {}

    // The first row sets the width for the whole map, so there must be a row and no later one may
    // be shorter.
    int Columns() const { return int(rows[0].size()); }
    int Rows() const { return int(rows.size()); }

    Color At(Vector2 pixel) const {
        const float grain = Scatter(int(pixel.x), int(pixel.y)) - 0.5f, patches = Noise(pixel / Vector2(19, 13), 1);
        // Stays within about 0.135 either way, enough to fray an edge without moving it far.
        const float ragged = (patches - 0.5f) * 0.22f + grain * 0.05f;
        Color color = Grass(pixel, grain);
        // Later layers cover earlier ones. Cells marked s get earth too, and since earth starts at
        // a lower share than paving, it shows as a rim around the stones.
        color = Mix(color, Shaded({0.71f, 0.59f, 0.4f}, 0.9f + 0.16f * patches + 0.1f * grain),
                    (Share(",=s", pixel) + ragged - 0.42f) * 7);
        color = Mix(color, Paving(pixel / Vector2(32, 18), {0.7f, 0.68f, 0.63f}),
                    (Share("s", pixel) + ragged / 3 - 0.52f) * 30);
        color =
            Mix(color, Paving(pixel / Vector2(44, 26), {0.55f, 0.6f, 0.52f}), (Share("^", pixel) + ragged - 0.5f) * 12);
        color = Water(color, pixel, ragged / 2);
        return Shaded(Bridge(color, pixel), 1 - 0.18f * Share("TP#HJ", pixel));
    }

private:
    bool Is(std::string_view marks, int column, int row) const {
        // Places outside the map take the nearest cell's mark. Row 0 is never looked up; row 1
        // stands in for it.
        return marks.find(rows[std::clamp(row, 1, Rows() - 1)][std::clamp(column, 0, Columns() - 1)]) != marks.npos;
    }

    /// How much of the neighbourhood has one of the marks: 1 in the middle of such a cell, 0.5 on its edge.
    float Share(std::string_view marks, Vector2 pixel) const {
        // Subtracting half a cell puts cell centres at whole numbers, so this blends the four
        // nearest centres. A quarter cell from a marked centre towards an unmarked neighbour gives
        // 0.75.
        const Vector2 place = pixel / kCell - 0.5f, cell = glm::floor(place), across = place - cell;
        const auto at = [&](int x, int y) { return float(Is(marks, int(cell.x) + x, int(cell.y) + y)); };
        return glm::mix(glm::mix(at(0, 0), at(1, 0), across.x), glm::mix(at(0, 1), at(1, 1), across.x), across.y);
    }

    static Color Grass(Vector2 pixel, float grain) {
        const Color meadow = Mix({0.29f, 0.5f, 0.24f}, {0.5f, 0.65f, 0.29f}, Noise(pixel / Vector2(230, 150), 2));
        return Shaded(meadow, 0.9f + 0.17f * Noise(pixel / Vector2(2.2f, 5), 3) + 0.05f * grain);
    }

    Color Water(Color land, Vector2 pixel, float ragged) const {
        // Taken over a wider patch than a cell, so that the shore curves rather than steps.
        float wet = ragged;
        for (const Vector2& offset : {Vector2(22, 15), {-22, 15}, {22, -15}, {-22, -15}})
            wet += Share("~w=", pixel + offset) / 4;
        // A shortcut: below 0.2 the ramps further down would all leave the land as it is.
        if (wet < 0.2f) return land;
        const float ripple = glm::smoothstep(0.7f, 0.9f, Noise(pixel / Vector2(26, 4), 4));
        const Color water =
            Mix(Mix({0.4f, 0.7f, 0.72f}, {0.16f, 0.41f, 0.6f}, (wet - 0.45f) * 2.2f), {}, ripple * 0.14f);
        // With growing wetness, sand fades in from 0.26, pale foam replaces it from 0.42, and the
        // foam gives way to water between 0.44 and 0.48.
        const Color shore = Mix(land, {0.78f, 0.72f, 0.53f}, (wet - 0.26f) * 12);
        return Mix(shore, Mix({0.87f, 0.95f, 0.93f}, water, (wet - 0.44f) * 25), (wet - 0.42f) * 40);
    }

    Color Bridge(Color under, Vector2 pixel) const {
        const auto isDeck = [&](float dx, float dy) {
            return Is("=", int((pixel.x + dx) / kCell.x), int((pixel.y + dy) / kCell.y));
        };
        // Looking 26 pixels to both sides makes the deck reach that far beyond its cells, onto the
        // banks.
        const auto covers = [&](float dy) { return isDeck(-26, dy) || isDeck(26, dy); };
        // A pixel off the deck but within 9 pixels below it lies in the bridge's shadow.
        if (!covers(0)) return covers(-9) ? Shaded(under, 0.65f) : under;
        const Color wood{0.62f, 0.44f, 0.26f};
        // The outer 6 pixels along the upper and lower edges form a rail, darkest at its very rim.
        if (!covers(-6) || !covers(6)) return Shaded(wood, covers(2) && covers(-1) ? 0.8f : 0.5f);
        // All pixels of a 13 pixel wide plank share one Scatter value; the first column of each is
        // the dark gap.
        const float plank = 0.9f + 0.22f * Scatter(int(pixel.x / 13)) + 0.1f * Noise(pixel / Vector2(2, 20), 5);
        return Shaded(wood, int(pixel.x) % 13 == 0 ? 0.55f : plank);
    }

    std::vector<std::string> rows;
};

}  // namespace

void DrawGround(const std::string& source) {
    const Terrain terrain(SampleMaps().front().bytes);
    int number = 0;
    // Starts at 1 because row 0 is not ground. Tiles are numbered from left to right, then
    // downwards: with 10 columns, row 3 and column 4 give 5 + 2 = 7.
    for (int row = 1; row < terrain.Rows(); row += 2) {
        for (int column = 0; column < terrain.Columns(); column += 2) {
            // The tile's bottom edge lies two rows below its top in the map, hence row + 2; going
            // up in the tile then subtracts from y.
            const Vector2 lowerLeft = Vector2(column, row + 2) * kCell;
            const Paint ground([&](Vector2 point) { return terrain.At(lowerLeft + Vector2(point.x, -point.y)); });
            Painting tile(2 * kCellWidth, 2 * kCellHeight);
            // The box reaches 2 pixels past the tile, so its soft edge falls outside and the
            // border pixels are fully opaque.
            tile.Fill(Grown(Box(tile.Area()), 2), ground).Save(fmt::format("{}/tiles/Tiles0/{}.png", source, number++));
        }
    }
}

}  // namespace tamrel::art
