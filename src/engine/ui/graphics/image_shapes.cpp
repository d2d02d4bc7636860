/*
 * Cuts a picture into quads or triangles and appends them to the caller's mesh. Sliced and tiled
 * pictures share one path: CutAxis divides each axis by itself into strips, and AddStrips crosses
 * columns with rows. A filled picture becomes a full quad, a cropped quad or a fan around a centre
 * point. Fills take position and texture coordinates from the same fractions, so a partial fill
 * crops the picture and does not squeeze it.
 */
#include "engine/ui/graphics/image_shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tamrel {
namespace {

/// Tiles grow rather than pass this count along an axis.
constexpr float kMostTiles = 128;

/// A stretch of one axis, and the stretch of the texture that covers it.
struct Strip {
    float from, length, uvFrom, uvLength;
    // Lies between the two borders. A quad that is middle on both axes belongs to the centre.
    bool middle;
};

// Returns the low border, the strips between, then the high border. Borders of zero length stay in
// the list, and AddQuad drops the empty quads they lead to.
std::vector<Strip> CutAxis(Rect area, const ImageSource& picture, int axis, bool repeat) {
    const float from = area.Min()[axis], length = area.Size()[axis];
    const float low = picture.border[axis], high = picture.border[axis + 2];
    const float uvFrom = picture.uv.Min()[axis], uvPerUnit = picture.uv.Size()[axis] / picture.size[axis];
    // Borders that do not fit shrink in proportion: 30 and 10 on a length of 20 give 0.5, so they
    // become 15 and 5 and the gap is 0.
    const float squeeze = low + high > length ? length / (low + high) : 1;
    const float gap = length - (low + high) * squeeze, middle = picture.size[axis] - low - high;
    // Without repeating, one tile spans the gap. With it, a middle of 5 in a gap of 1000 gives
    // max(5, 1000 / 128), about 7.8, which holds the count at 128.
    const float tile = repeat && middle > 0 ? std::max(middle, gap / kMostTiles) : gap;

    std::vector<Strip> strips{{from, low * squeeze, uvFrom, low * uvPerUnit, false}};
    // Starts are multiplied out from the index, so rounding errors do not add up. A gap of 0
    // yields no middle strip.
    for (float index = 0; index < kMostTiles && index * tile < gap; ++index) {
        // A gap of 25 with tiles of 10 gives pieces of 10, 10 and 5, and the last shows only half
        // of the middle's texture.
        const float piece = std::min(tile, gap - index * tile);
        strips.push_back({from + low * squeeze + index * tile, piece, uvFrom + low * uvPerUnit,
                          middle * uvPerUnit * piece / tile, true});
    }
    strips.push_back(
        {from + length - high * squeeze, high * squeeze, uvFrom + (low + middle) * uvPerUnit, high * uvPerUnit, false});
    return strips;
}

void AddStrips(MeshBuilder& mesh, Rect area, const ImageSource& picture, bool withCenter, bool repeat) {
    // Written as a negation so that a NaN size is turned away too.
    if (!(area.width > 0 && area.height > 0)) return;
    // A picture without borders is all centre and would vanish if its centre were left out.
    withCenter |= picture.border == Vector4();
    const std::vector<Strip> columns = CutAxis(area, picture, 0, repeat);
    for (const Strip& y : CutAxis(area, picture, 1, repeat))
        for (const Strip& x : columns)
            if (withCenter || !x.middle || !y.middle)
                mesh.AddQuad({x.from, y.from, x.length, y.length}, {x.uvFrom, y.uvFrom, x.uvLength, y.uvLength},
                             picture.color);
}

Rect PartOf(Rect whole, Rect part) {
    return Rect::Between(whole.Min() + whole.Size() * part.Min(), whole.Min() + whole.Size() * part.Max());
}

/// A sector of the square from -1 to 1. Its angles are eighths of a turn, clockwise from the top.
struct Sector {
    Rect visible;  ///< The part of that square which the picture covers.
    float start, sweep;
};

Sector SectorOf(const Fill& fill) {
    constexpr Rect kQuarters[] = {{0, 0, 1, 1}, {0, -1, 1, 1}, {-1, -1, 1, 1}, {-1, 0, 1, 1}};
    constexpr Rect kHalves[] = {{-1, 0, 2, 1}, {0, -1, 1, 2}, {-1, -1, 2, 1}, {-1, -1, 1, 2}};
    // Keeping the two low bits holds the index inside the tables: 5 is read as 1, and -1 as 3.
    const int origin = fill.origin & 3;
    const auto turn = static_cast<float>(2 * origin);
    if (fill.method == FillMethod::Radial90) return {kQuarters[origin], turn, 2};
    // For origin 0 this starts at -2, which points left, and sweeps four eighths over the top to
    // the right, around the middle of the bottom edge.
    if (fill.method == FillMethod::Radial180) return {kHalves[origin], turn - 2, 4};
    return {{-1, -1, 2, 2}, 4 - turn, 8};
}

Vector2 OnSquare(float eighths) {
    const float radians = eighths * std::numbers::pi_v<float> / 4;
    const Vector2 direction(std::sin(radians), std::cos(radians));
    // Dividing by the longer component pushes the point from the circle out to the square: one
    // eighth gives (0.707, 0.707), which becomes (1, 1).
    return direction / std::max(std::abs(direction.x), std::abs(direction.y));
}

void AddFan(MeshBuilder& mesh, Rect area, const ImageSource& picture, const Fill& fill) {
    const Sector sector = SectorOf(fill);
    const auto add = [&](Vector2 point) {
        const Vector2 at = (point - sector.visible.Min()) / sector.visible.Size();
        mesh.vertices.push_back(
            {Vector3(area.Min() + area.Size() * at, 0), picture.color, picture.uv.Min() + picture.uv.Size() * at});
        return static_cast<uint32_t>(mesh.vertices.size() - 1);
    };
    const float sweep = sector.sweep * fill.amount;
    // Counterclockwise, the end stays put and the start moves back: a Radial90 at origin 0 with
    // amount 0.25 sweeps 0.5 and runs from 1.5 to 2.
    const float from = fill.clockwise ? sector.start : sector.start + sector.sweep - sweep, to = from + sweep;
    const uint32_t center = add({0, 0});
    add(OnSquare(from));
    for (float angle = from; angle < to;) {
        // Stops at each whole eighth, because the square's corners lie on the odd ones and a
        // longer step would cut them off. From 0 to 2.5 the points are 1, 2 and 2.5.
        angle = std::min(std::floor(angle) + 1, to);
        const uint32_t last = add(OnSquare(angle));
        mesh.AddTriangle(center, last - 1, last);
    }
}

}  // namespace

void AddSliced(MeshBuilder& mesh, Rect area, const ImageSource& picture, bool withCenter) {
    AddStrips(mesh, area, picture, withCenter, false);
}

void AddTiled(MeshBuilder& mesh, Rect area, const ImageSource& picture, bool withCenter) {
    AddStrips(mesh, area, picture, withCenter, true);
}

void AddFilled(MeshBuilder& mesh, Rect area, const ImageSource& picture, const Fill& fill) {
    if (!(fill.amount > 0 && area.width > 0 && area.height > 0)) return;
    if (fill.amount >= 1) return mesh.AddQuad(area, picture.uv, picture.color);
    // Relies on the order of the enum, in which the radial methods follow Vertical.
    if (fill.method > FillMethod::Vertical) return AddFan(mesh, area, picture, fill);
    // Origin 1 grows from the far end: an amount of 0.3 starts at 0.7. Any other origin starts at
    // 0.
    const float from = fill.origin == 1 ? 1 - fill.amount : 0;
    const Rect part =
        fill.method == FillMethod::Horizontal ? Rect{from, 0, fill.amount, 1} : Rect{0, from, 1, fill.amount};
    mesh.AddQuad(PartOf(area, part), PartOf(picture.uv, part), picture.color);
}

}  // namespace tamrel
