/*
 * Runs the main loop for a few frames and checks which pictures it leaves on disk. FrameGrey gives
 * each frame its own shade, so the grey read back from a file by GreyOf tells in which frame it
 * was taken.
 */
#include "engine/runtime/main_loop.h"

#include "base/file.h"
#include "engine/render/camera.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/scene_object.h"
#include "formats/picture.h"
#include "support/expect.h"
#include "support/logged.h"
#include "support/temp_folder.h"

namespace tamrel {
namespace {

/// Clears the screen to a grey as light as the frame's number.
struct FrameGrey : Component {
    void Tick(const Frame& frame) override {
        const float grey = float(frame.number) * 0.1f;
        // Needs a Camera on the same object. The colour must be set before the frame is drawn, or
        // each picture would show the shade of the frame before.
        Owner().GetComponent<Camera>()->backgroundColor = Color(grey, grey, grey, 1);
    }
};

uint8_t GreyOf(const std::string& file) {
    const Picture picture = DecodePicture(ReadFile(file), kMaxPictureSide);
    // The whole screen has one shade, so the red of a single pixel is enough.
    return picture.At(picture.width / 2, picture.height / 2).r;
}

TEST(MainLoop, WritesTheChosenFramesAsTheyAreDrawnAndTheLastOnQuitting) {
    const TempFolder folder;
    Runtime runtime({.dataFolder = folder.Path(), .width = 64, .height = 32});
    SceneObject& camera = SceneObject::New("Camera");
    camera.AddComponent<Camera>();
    camera.AddComponent<FrameGrey>();
    // The snapshots are out of order and name frame 2 twice, and frame 9 lies beyond the end of
    // the run.
    const LoopOptions options{
        .step = 0.1,
        .frames = 5,
        .screenshot = folder / "last.png",
        .snapshots = {
            {2, folder / "two.png"}, {4, folder / "four.png"}, {2, folder / "again.png"}, {9, folder / "nine.png"}}};
    EXPECT_EQ(RunMainLoop(runtime.engine, options), 0);
    // Frame 2 gives 0.2 * 255 = 51, frame 4 gives 102, and the last frame, 5, gives 127.5, which
    // the tolerance of 1 allows to round either way.
    const std::pair<const char*, uint8_t> pictures[] = {
        {"two.png", 51}, {"again.png", 51}, {"four.png", 102}, {"last.png", 128}};
    for (const auto& [file, grey] : pictures) EXPECT_NEAR(GreyOf(folder / file), grey, 1) << file;
    EXPECT_FALSE(FileExists(folder / "nine.png"));
    EXPECT_EQ(ClaimLogged(fmt::format("{} was not written: the run ended after frame 5", folder / "nine.png")), 1);
}

}  // namespace
}  // namespace tamrel
