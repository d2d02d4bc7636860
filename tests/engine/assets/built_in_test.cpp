/*
 * Compares the embedded files with the assets folder on disk: equal bytes, and the same paths in
 * the order in which the folder is listed.
 */
#include "engine/assets/built_in.h"

#include <gmock/gmock.h>

#include "base/file.h"

namespace tamrel {
namespace {

TEST(BuiltInFiles, HoldEveryFileOfTheAssetsFolderByteForByte) {
    const std::string folder = TAMREL_SOURCE "/assets";
    std::vector<std::string> paths;
    for (const EmbeddedFile& file : BuiltInFiles()) {
        paths.emplace_back(file.path);
        EXPECT_EQ(file.bytes, ReadFile(folder + "/" + paths.back())) << paths.back();
    }
    EXPECT_EQ(paths, ListFiles(folder));
}

}  // namespace
}  // namespace tamrel
