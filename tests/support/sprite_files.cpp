#include "support/sprite_files.h"

#include <fmt/core.h>

#include "base/file.h"
#include "formats/bundle_file.h"
#include "formats/offset_table.h"
#include "formats/texture_pack.h"

namespace tamrel {

void WriteFrameModel(const std::string& folder, std::string_view path,
                     const std::map<std::string, std::vector<TestFrame>>& animations) {
    std::map<std::string, Bytes> files;
    std::vector<AnimationOffsets> table;
    for (const auto& [name, frames] : animations) {
        table.push_back({name});
        for (int index = 0; const TestFrame& frame : frames) {
            files[FrameName(name, index++) + ".png"] = EncodePng(frame.picture);
            table.back().frames.push_back(frame.offset);
        }
    }
    files[fmt::format("{}.bytes", kOffsetTableName)] = WriteOffsetTable(table);

    BundleFile bundle{path};
    for (const auto& [name, bytes] : files) bundle.entries.push_back(EntryOfFile(name, bytes));
    WriteFile(fmt::format("{}/{}{}", folder, path, kBundleExtension), bundle.Write());
}

void WriteLocalPack(const std::string& folder, std::string_view name, const std::map<int, TestFrame>& entries) {
    std::map<int32_t, PackEntry> packed;
    std::set<int32_t> keys;
    for (const auto& [key, frame] : entries) {
        packed[key] = PackEntry::Of(frame.picture, int(frame.offset.x), int(frame.offset.y));
        keys.insert(key);
    }
    const TexturePackFiles files = WriteTexturePack(packed);
    const auto pathWith = [&](auto extension) { return fmt::format("{}/scenemap1/{}{}", folder, name, extension); };
    WriteFile(pathWith(kPackExtension), files.pack);
    WriteFile(pathWith(kPackIndexExtension), files.index);
    WriteFile(pathWith(kPackProgressExtension), WritePackProgress(keys));
}

}  // namespace tamrel
