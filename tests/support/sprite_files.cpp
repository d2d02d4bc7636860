/*
 * Turns in-memory test frames into the files that the engine loads. A frame model becomes one
 * bundle with a PNG per frame, a table of offsets and optionally a table of visible boxes. A local
 * pack becomes three sibling files: the pack, its index and its download progress. Both go through
 * the format library's own writers.
 */
#include "support/sprite_files.h"

#include <fmt/core.h>

#include "base/file.h"
#include "formats/bundle_file.h"
#include "formats/offset_table.h"
#include "formats/texture_pack.h"
#include "formats/visible_boxes.h"

namespace tamrel {

void WriteFrameModel(const std::string& folder, std::string_view path,
                     const std::map<std::string, std::vector<TestFrame>>& animations, VisibleTable table) {
    std::map<std::string, Bytes> files;
    std::vector<AnimationOffsets> offsets;
    tamrel::VisibleBoxes boxes;
    for (const auto& [name, frames] : animations) {
        offsets.push_back({name});
        for (int index = 0; const TestFrame& frame : frames) {
            // One name keys both the image and its visible box, so the two stay matched. The index
            // starts at 0 again for each animation.
            const std::string frameName = FrameName(name, index++);
            files[frameName + ".png"] = EncodePng(frame.picture);
            boxes[frameName] = VisibleBoxOf(frame.picture);
            offsets.back().frames.push_back(frame.offset);
        }
    }
    files[fmt::format("{}.bytes", kOffsetTableName)] = WriteOffsetTable(offsets);
    // The boxes are collected in either case; a model without the table differs only in this
    // entry.
    if (table == VisibleTable::Written) files[fmt::format("{}.bytes", kVisibleBoxTableName)] = WriteVisibleBoxes(boxes);

    BundleFile bundle{path};
    // The map yields the entries sorted by name, so equal input gives the same order.
    for (const auto& [name, bytes] : files) bundle.entries.push_back(EntryOfFile(name, bytes));
    WriteFile(fmt::format("{}/{}{}", folder, path, kBundleExtension), bundle.Write());
}

void WriteLocalPack(const std::string& folder, std::string_view name, const std::map<int, TestFrame>& entries) {
    std::map<int32_t, PackEntry> packed;
    std::set<int32_t> keys;
    for (const auto& [key, frame] : entries) {
        // Offsets lose their fraction here, toward zero: 2.9 becomes 2 and -2.9 becomes -2.
        packed[key] = PackEntry::Of(frame.picture, int(frame.offset.x), int(frame.offset.y));
        keys.insert(key);
    }
    const TexturePackFiles files = WriteTexturePack(packed);
    const auto pathWith = [&](auto extension) { return fmt::format("{}/scenemap1/{}{}", folder, name, extension); };
    WriteFile(pathWith(kPackExtension), files.pack);
    WriteFile(pathWith(kPackIndexExtension), files.index);
    // Lists every key of the pack as fetched, so none looks outstanding.
    WriteFile(pathWith(kPackProgressExtension), WritePackProgress(keys));
}

}  // namespace tamrel
