/*
 * Packs each folder of pictures into one sheet image and a JSON list that says where each picture
 * lies on it. Arrange has to run first, since it sets the place of each tile and the size of the
 * sheet; only then can Paint copy pixels and the list be written. The tiles point at pictures in
 * the visited folder and own none of them, so they must not outlive the visit.
 */
#include <algorithm>
#include <cmath>
#include <utility>

#include "base/error.h"
#include "pack/art/art.h"
#include "pack/art/picture_folder.h"
#include "pack/bundles.h"

namespace tamrel {
namespace {

/// Each picture's edge is repeated so far outwards, so that filtering never reaches a neighbour.
constexpr int kMargin = 1;

struct Tile {
    std::string name;
    const Picture* picture;
    int x = 0, y = 0;

    int Width() const { return picture->width + 2 * kMargin; }
    int Height() const { return picture->height + 2 * kMargin; }
};

/// Lays the tiles out in rows, tallest first, on a sheet that is about square. Gives the blank sheet.
Picture Arrange(std::vector<Tile>& tiles) {
    std::ranges::stable_sort(tiles, std::greater(), &Tile::Height);
    double area = 0;
    int width = 0;
    for (const Tile& tile : tiles) {
        area += double(tile.Width()) * tile.Height();
        width = std::max(width, tile.Width());
    }
    // The widest tile sets the least width, so that each tile fits in a row. Two tiles of 34 by 34
    // cover 2312, whose root is about 48.1, so the sheet is 49 wide, the second tile starts a new
    // row and the height is 68.
    width = std::max(width, int(std::ceil(std::sqrt(area))));

    int x = 0, y = 0, height = 0;
    for (Tile& tile : tiles) {
        // The first tile of a row is its tallest, thanks to the sorting, so `height` is the bottom
        // of the finished row here.
        if (x + tile.Width() > width) x = 0, y = height;
        tile.x = std::exchange(x, x + tile.Width());
        tile.y = y;
        height = std::max(height, y + tile.Height());
    }
    RequirePictureSize(width, height);
    return {width, height};
}

void Paint(Picture& sheet, const Tile& tile) {
    const Picture& picture = *tile.picture;
    // Runs over the margin too; clamping repeats the edge. For a picture 4 wide, x goes from 0 to
    // 5 and reads columns 0, 0, 1, 2, 3, 3.
    for (int y = 0; y < tile.Height(); ++y)
        for (int x = 0; x < tile.Width(); ++x)
            sheet.At(tile.x + x, tile.y + y) = picture.At(std::clamp(x - kMargin, 0, picture.width - 1),
                                                          std::clamp(y - kMargin, 0, picture.height - 1));
}

FileSet MakeAtlas(const PictureFolder& source) {
    std::vector<Tile> tiles;
    // The binding refers to the map's own element, so the pointer stays good after the loop.
    for (const auto& [name, file] : source.files) tiles.push_back({name, &file.picture});
    Picture sheet = Arrange(tiles);

    nlohmann::json atlas{{"texture", "@" + source.name + "_sheet"}};
    for (const Tile& tile : tiles) {
        Paint(sheet, tile);
        nlohmann::json sprite = source.NotesOn(tile.name);
        // Set after the notes are taken, so a "name" or "rect" in the notes is overwritten. The
        // rectangle leaves out the margin.
        sprite["name"] = tile.name;
        sprite["rect"] = {tile.x + kMargin, tile.y + kMargin, tile.picture->width, tile.picture->height};
        atlas["sprites"].push_back(std::move(sprite));
    }
    return {{source.name + ".atlas.json", atlas.dump()}, {source.name + "_sheet.png", EncodePng(sheet)}};
}

}  // namespace

void PackAtlases(const std::string& folder, FileSet& resources) {
    VisitPictureFolders(folder, [&](const PictureFolder& source) {
        AddBundle(resources, "texture/atlas/" + source.name, MakeAtlas(source));
    });
}

}  // namespace tamrel
