/*
 * Runs the real program's "edit" command on a bundle written by the test and checks the picture
 * that the action leaves on disk.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "base/file.h"
#include "formats/bundle_file.h"
#include "formats/picture.h"
#include "support/command.h"
#include "support/emulator.h"
#include "support/temp_folder.h"

namespace tamrel {
namespace {

TEST(Edit, CapturesASceneOfAGivenBundleWithTheObjectThatItNames) {
    // Decoy comes first and has the same component, so an edit that took the first match instead
    // of the named object would be caught.
    constexpr std::string_view kIsle = R"({"objects": [
        {"name": "Decoy", "components": {"MiniMapCamera": {"id": 1}}},
        {"name": "Rig", "components": {"MiniMapCamera": {"width1": 96, "height1": 48}}},
        {"name": "Rock", "components": {
            "Transform": {"localScale": [0.96, 1, 0.96]},
            "MeshFilter": {"sharedMesh": "@meshes/cube"},
            "MeshRenderer": {"materials": ["@materials/preview/red"]}}}]})";
    const TempFolder folder;
    folder.Write("isle.bundle", BundleFile{"isle", {{"scenes/Isle", "scene.json", kIsle}}}.Write());
    RunCommand(
        fmt::format("cd '{}' && {} edit --bundle isle.bundle --scene Isle --object Rig --set id=9 "
                    "--action aaa --headless --frames 0",
                    folder.Path(), ShellProgram(TAMREL_PROGRAMS "/tamrel")));
    // The id set on the command line names both the folder and the file.
    const Picture big = DecodePicture(ReadFile(folder / "MiniMap/9/9_Big.png"), kMaxPictureSide);
    ASSERT_EQ(std::pair(big.width, big.height), std::pair(96, 96));
    // The rock covers the middle and is opaque; near the left edge nothing is drawn, so the
    // picture stays transparent.
    EXPECT_EQ(big.At(48, 48).a, 255);
    EXPECT_EQ(big.At(10, 48).a, 0);
    // Decoy's id is 1, so a picture of it would land here.
    EXPECT_FALSE(FileExists(folder / "MiniMap/1/1.png"));
}

}  // namespace
}  // namespace tamrel
