/*
 * Packs two kinds of picture folder: models, whose pictures are the frames of animations, and
 * numbered tiles. A model becomes one bundle with a table of offsets, a table of visible boxes and
 * the source pictures as they are. A tile folder becomes a texture pack and its index, keyed by
 * the number in each file's name. Both take a picture's offset from the folder's notes, and both
 * throw on a name that does not fit the scheme.
 */
#include "base/error.h"
#include "base/text.h"
#include "formats/offset_table.h"
#include "formats/texture_pack.h"
#include "formats/visible_boxes.h"
#include "pack/art/art.h"
#include "pack/art/picture_folder.h"
#include "pack/bundles.h"

namespace tamrel {
namespace {

Vector2 OffsetIn(const nlohmann::json& notes) {
    // Without an "offset" both parts are 0. A list of fewer than two numbers throws.
    const auto [x, y] = notes.value("offset", std::array<float, 2>{});
    return {x, y};
}

std::vector<AnimationOffsets> TableOf(const PictureFolder& model) {
    std::map<std::string, int> frameCounts;
    for (const auto& [name, file] : model.files) {
        // The last underscore counts, so "walk_up_3" is a frame of "walk_up".
        const size_t mark = name.rfind('_');
        if (mark == name.npos || !ParseNumber<unsigned>(name.substr(mark + 1)))
            throw Error("a frame is named like \"walk_0\", not \"{}\"", name);
        ++frameCounts[name.substr(0, mark)];
    }
    std::vector<AnimationOffsets> table;
    for (const auto& [animation, count] : frameCounts) {
        table.push_back({animation});
        // Only the number of frames was kept, so this finds gaps: "walk_0" and "walk_2" count as
        // two frames, and the search for index 1 fails.
        for (int index = 0; index < count; ++index) {
            const std::string frame = FrameName(animation, index);
            if (!model.files.contains(frame)) throw Error("the frame \"{}\" is missing", frame);
            // The animation is the group, so an offset noted for "walk" holds for each of its
            // frames that has none of its own.
            table.back().frames.push_back(OffsetIn(model.NotesOn(frame, animation)));
        }
    }
    return table;
}

VisibleBoxes BoxesOf(const PictureFolder& model) {
    VisibleBoxes boxes;
    for (const auto& [name, file] : model.files) boxes[name] = VisibleBoxOf(file.picture);
    return boxes;
}

}  // namespace

void PackFrameModels(const std::string& folder, FileSet& resources) {
    VisitPictureFolders(folder, [&](const PictureFolder& model) {
        FileSet entries{{fmt::format("{}.bytes", kOffsetTableName), WriteOffsetTable(TableOf(model))},
                        {fmt::format("{}.bytes", kVisibleBoxTableName), WriteVisibleBoxes(BoxesOf(model))}};
        for (const auto& [name, file] : model.files) AddFile(entries, name + "." + file.format, file.bytes);
        AddBundle(resources, model.name, entries);
    });
}

void PackTiles(const std::string& folder, FileSet& resources) {
    VisitPictureFolders(folder, [&](const PictureFolder& tiles) {
        std::map<int32_t, PackEntry> entries;
        for (const auto& [name, file] : tiles.files) {
            const auto key = ParseNumber<int32_t>(name);
            if (!key) throw Error("a tile is named by its number, not \"{}\"", name);
            const Vector2 offset = OffsetIn(tiles.NotesOn(name));
            // The parsed number is the key, so two names that parse to the same number clash here.
            // The casts drop fractions: an offset of 2.7 becomes 2, and -2.7 becomes -2.
            if (!entries.emplace(*key, PackEntry::Of(file.picture, int32_t(offset.x), int32_t(offset.y))).second)
                throw Error("two tiles have the number {}", *key);
        }
        TexturePackFiles files = WriteTexturePack(entries);
        AddFile(resources, fmt::format("scenemap1/{}{}", tiles.name, kPackExtension), std::move(files.pack));
        AddFile(resources, fmt::format("scenemap1/{}{}", tiles.name, kPackIndexExtension), std::move(files.index));
    });
}

}  // namespace tamrel
