/*
 * Turns a map drawn as rows of characters into three files: walkability, heights and tiles. The
 * constructor of MapSource does the reading and checking and fills one grid of cells; the three
 * writers only read that grid. Ground numbers go in first and the layers are painted over them in
 * order, so a later layer wins, property by property. A map that fails becomes a line in the
 * mistakes, and the others are still packed.
 */
#include "pack/maps.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "base/compression.h"
#include "base/error.h"
#include "base/path.h"
#include "base/text.h"
#include "formats/height_table.h"
#include "formats/tile_map_file.h"
#include "formats/walkability.h"

namespace tamrel {
namespace {

using Json = nlohmann::json;

constexpr int kLongestSide = 65535;

// What no layer sets keeps the values here: open, not safe, level with the ground.
struct SourceCell {
    TileRecord tile;
    bool blocked = false, safe = false;
    double height = 0;
};

int Whole(const Json& json, int most) {
    // The parser stores only whole numbers without a sign or a point as unsigned, so -1, 2.5 and
    // even 1.0 are refused.
    if (!json.is_number_unsigned() || json > most) throw Error("must be a whole number from 0 to {}", most);
    return json;
}

bool Flag(const Json& json) {
    if (!json.is_boolean()) throw Error("must be true or false, got {}", json.dump());
    return json;
}

double Number(const Json& json) {
    if (!json.is_number()) throw Error("must be a number, got {}", json.dump());
    return json;
}

/// Of a list of pictures, a place always gets the same one, with no pattern that the eye would find.
int Picture(const Json& json, uint32_t place) {
    // Scrambles the cell's number, with unsigned arithmetic that wraps round. Nothing random goes
    // in, so packing again gives the same map. Cell 0 stays 0 and gets the first picture of a
    // list.
    for (int round = 0; round < 2; ++round) place = (place ^ place >> 15) * 0x2C1B3C6D;
    // Lists of equal length pick the same position at the same cell, whichever property they are
    // for. An empty list is passed on as it is, and Whole refuses it.
    return Whole(json.is_array() && !json.empty() ? json[(place >> 8) % json.size()] : json,
                 TileRecord::kMostPictures - 1);
}

void Apply(const std::string& key, const Json& value, uint32_t place, SourceCell& cell) {
    TileRecord& tile = cell.tile;
    if (key == "ground")
        tile.ground.picture = Picture(value, place);
    else if (key == "tile")
        tile.smallTile.picture = Picture(value, place);
    else if (key == "object")
        tile.object.picture = Picture(value, place);
    else if (key == "groundArea")
        tile.ground.area = Whole(value, UINT8_MAX);
    else if (key == "tileArea")
        tile.smallTile.area = Whole(value, UINT8_MAX);
    else if (key == "objectArea")
        tile.object.area = Whole(value, UINT8_MAX);
    else if (key == "frames")
        tile.frames = Whole(value, TileRecord::kMostFrames);
    else if (key == "frameStep")
        tile.frameStep = Whole(value, UINT8_MAX);
    else if (key == "additive")
        tile.additive = Flag(value);
    else if (key == "blocked")
        cell.blocked = Flag(value);
    else if (key == "safe")
        cell.safe = Flag(value);
    else if (key == "height")
        cell.height = Number(value);
    else
        throw Error("there is no such property");
    // Heights are stored in thousandths as 16-bit numbers: 32.767 becomes 32767, the most that
    // fits. Heights() relies on this limit when it casts.
    if (std::abs(cell.height) > 32.767) throw Error("must be within 32.767 of the ground");
}

// Cells lie row by row from the top: on a map 10 wide, column 3 of row 2 is cell 23.
class MapSource {
public:
    explicit MapSource(const Json& json) {
        const auto layers = json.at("layers").get<std::vector<std::vector<std::string>>>();
        // Each test makes the next index valid, so their order matters.
        if (layers.empty() || layers[0].empty() || layers[0][0].empty()) throw Error("the map has no cells");
        if (std::max(layers[0].size(), layers[0][0].size()) > kLongestSide) throw Error("the map is too large");
        // The first row of the first layer sets the size, and Paint holds each layer to it.
        size = {static_cast<int>(layers[0][0].size()), static_cast<int>(layers[0].size())};
        cells.resize(static_cast<size_t>(size.width) * size.height);
        // Before the layers, so that a "ground" in the legend can replace a numbered picture.
        if (json.contains("firstGround")) NumberGround(json["firstGround"]);
        for (size_t i = 0; i < layers.size(); ++i)
            Within(fmt::format("layer {}", i + 1), [&] { Paint(layers[i], json.at("legend")); });
    }

    Bytes Walkability() const {
        Bytes bytes;
        // One byte for each cell, in which both marks can be set at once.
        for (const SourceCell& cell : cells)
            bytes += static_cast<char>(cell.blocked * kCellBlocked | cell.safe * kCellSafe);
        return Compress(bytes);
    }

    Bytes Heights() const {
        std::vector<CellHeight> heights;
        // Level cells are left out, and the keys come out in rising order. Rounding keeps a
        // product that falls a hair below a whole number from being cut to the one beneath.
        for (int key = 0; key < std::ssize(cells); ++key)
            if (cells[key].height != 0)
                heights.push_back({key, static_cast<int16_t>(std::lround(cells[key].height * 1000))});
        return Compress(WriteHeightTable(heights));
    }

    /// The client draws a tile one row below the cell of the same number, so each is filed one row above its cell.
    Bytes Tiles() const {
        std::vector<TileRecord> records;
        // Column by column, unlike the cells. A map 3 high gives each column the records of rows 1
        // and 2 and then an empty one, so the tile of row 0 is not written and the count is still
        // width times height.
        for (int column = 0; column < size.width; ++column) {
            for (int row = 1; row < size.height; ++row) {
                const SourceCell& cell = cells[row * size.width + column];
                TileRecord& record = records.emplace_back(cell.tile);
                record.canWalk = !cell.blocked;
                // Ground is kept at even columns and odd rows only, the same places that
                // NumberGround fills. Change both together.
                if (column % 2 != 0 || row % 2 != 1) record.ground = {};
            }
            records.emplace_back();
        }
        return TileMap::Write(size, records);
    }

private:
    void NumberGround(const Json& first) {
        // The limit itself is allowed as a start, because a map of one row uses no number at all.
        int next = Within("firstGround", [&] { return Whole(first, TileRecord::kMostPictures); });
        // On a map of 4 by 4 with a first number of 10, row 1 gets 10 and 11, and row 3 gets 12
        // and 13.
        for (int row = 1; row < size.height; row += 2)
            for (int column = 0; column < size.width; column += 2)
                cells[row * size.width + column].tile.ground.picture = next++;
        // `next` is one past the last number used, so being equal to the limit is still fine.
        if (next > TileRecord::kMostPictures) throw Error("the ground has more pictures than a pack can hold");
    }

    void Paint(const std::vector<std::string>& rows, const Json& legend) {
        if (std::ssize(rows) != size.height) throw Error("has {} rows, not {}", rows.size(), size.height);
        // `place` runs on across the rows and so matches the index in `cells`. The checks of row
        // count and row length keep it in range.
        for (uint32_t place = 0, number = 1; const std::string& row : rows) {
            Within(fmt::format("row {}", number++), [&] {
                if (std::ssize(row) != size.width) throw Error("has {} cells, not {}", row.size(), size.width);
                // A mark is one byte, and so is a cell. A letter outside ASCII takes several bytes
                // in UTF-8 and would count as several cells, so marks must be ASCII.
                for (const char mark : row) Paint(place++, std::string(1, mark), legend);
            });
        }
    }

    void Paint(uint32_t place, const std::string& mark, const Json& legend) {
        // A space leaves the cell as the layers below made it.
        if (mark == " ") return;
        if (!legend.contains(mark)) throw Error("the legend has no \"{}\"", mark);
        // Each property sets a field of its own, so their order within a mark makes no difference.
        for (const auto& property : legend[mark].items())
            Within(fmt::format("\"{}\": {}", mark, property.key()),
                   [&] { Apply(property.key(), property.value(), place, cells[place]); });
    }

    TileMap::Size size;
    std::vector<SourceCell> cells;
};

}  // namespace

void PackMap(int id, ByteView json, FileSet& resources) {
    // The whole source is read and checked before the first file is added, so a wrong row or
    // legend leaves nothing behind in `resources`.
    const MapSource map(ReadSourceJson(json));
    AddFile(resources, fmt::format("Byte/map/{}.bytes", id), map.Walkability());
    AddFile(resources, fmt::format("Byte/mapHeight/{}h.bytes", id), map.Heights());
    AddFile(resources, fmt::format("Byte/mapInfo/{}.bytes", id), map.Tiles());
}

void PackMaps(const std::string& folder, FileSet& resources, Mistakes& mistakes) {
    for (const auto& [name, bytes] : ReadFolder(folder)) {
        // Inside the loop, so that one run reports the mistakes of all the maps.
        try {
            const auto id = ParseNumber<int>(StemOf(name));
            if (!id || *id < 1) throw Error("a map is named after its id, from 1.json up");
            PackMap(*id, bytes, resources);
        } catch (const std::exception& failure) {
            mistakes.push_back(MistakeIn("maps/" + name, failure));
        }
    }
}

}  // namespace tamrel
