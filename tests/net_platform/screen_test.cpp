/*
 * Checks screen captures, camera captures, saved pictures and the brightness call in a window of
 * 64 by 32. The camera draws nothing but its background, so a capture is a plain area whose size
 * and color tell when and from what it was taken. Requests are made from Lua, and the frames that
 * a test steps through complete them.
 */
#include "engine/render/camera.h"
#include "net_platform/screen/screen_capture.h"
#include "support/pixels.h"
#include "support/test_framework.h"

namespace tamrel {
namespace {

class Screen : public TestFramework {
protected:
    // The members are built before this body runs, so the script finds the capture component as
    // M_ScreenCapture.Instance. The background has an alpha of 0, yet captures of it are compared
    // with colors::kRed. The folder is not created here; saving has to do that.
    Screen() : TestFramework({.width = 64, .height = 32}) {
        camera.isMain = true;
        camera.backgroundColor = {1, 0, 0, 0};
        SetGlobal("folder", folder / "new/shots");
        RunLua("capture = M_ScreenCapture.Instance shots = {} function keep(shot) shots[#shots + 1] = shot end");
    }

    void ExpectShot(std::string_view source, int width, int height, Color32 color) {
        EXPECT_TRUE(RunLua<Ref<Texture>>(source)->ToPicture() == Picture(width, height, color)) << source;
    }

    Camera& camera = SceneObject::New("Camera").AddComponent<Camera>();
    M_ScreenCapture& capture = SceneObject::New("Capture").AddComponent<M_ScreenCapture>();
};

TEST_F(Screen, CapturesTheFinishedFrameForTheLastRequest) {
    // A later request in the same frame replaces the earlier one. The replaced callback is Lua's
    // error, which would raise if it were called.
    RunLua("capture:TakeScreenshotFull(error) capture:TakeScreenshotFull(keep)");
    Step();
    RunLua("capture:TakeScreenshotFull(error) capture:TakeScreenshotWithRect(8, 4, keep)");
    // The color changes after the request, and the shot must be blue, so it is taken when the
    // frame is finished. The second of the two steps shows that a request is served once.
    camera.backgroundColor = {0, 0, 1, 1};
    Step(2);
    EXPECT_EQ(RunLua<int>("return #shots"), 2);
    ExpectShot("return shots[1]", 64, 32, colors::kRed);
    ExpectShot("return shots[2]", 8, 4, colors::kBlue);
}

TEST_F(Screen, RendersTheMainCameraAtTheRecordedSize) {
    ExpectShot("return capture:TakeCamCapture()", 64, 32, colors::kRed);
    // The hook is static, so it is cleared again below; otherwise later captures would keep the
    // size 20 by 10. The camera must also be left without a target.
    M_ScreenCapture::recordedScreenSize = [] { return glm::ivec2(20, 10); };
    ExpectShot("return capture:TakeCamCapture()", 20, 10, colors::kRed);
    M_ScreenCapture::recordedScreenSize = nullptr;
    EXPECT_FALSE(camera.target);
}

TEST_F(Screen, SavesAJpegAndASmallerCopy) {
    Picture picture(64, 64, colors::kRed);
    // The first 32 of the 64 rows turn blue, so the copy of height 32 changes color at row 16. The
    // checks at rows 3 and 28 keep clear of the edge and allow for JPEG's losses.
    std::fill_n(picture.pixels.begin(), 64 * 32, colors::kBlue);
    SetGlobal("shot", &Create<Texture>(picture));
    EXPECT_TRUE(RunLua<bool>("return capture:SaveToLocal(shot, folder, 'a.jpg', 16, 32)"));
    // A height of 0 asks for no smaller copy, so the listing has no s_b.jpg.
    EXPECT_TRUE(RunLua<bool>("return capture:SaveToLocal(shot, folder, 'b.jpg', 16, 0)"));
    // Refused are a name that leaves the folder, a missing texture, impossible sizes and a folder
    // that is really a file.
    for (const char* arguments : {"shot, folder, '../c.jpg', 0, 0", "nil, folder, 'c.jpg', 0, 0",
                                  "shot, folder, 'c.jpg', -1, 1e30", "shot, folder .. '/a.jpg', 'c.jpg', 0, 0"})
        EXPECT_FALSE(RunLua<bool>(fmt::format("return capture:SaveToLocal({})", arguments))) << arguments;

    EXPECT_THAT(ListFiles(folder / "new"), ElementsAre("shots/a.jpg", "shots/b.jpg", "shots/s_a.jpg"));
    EXPECT_THAT(LogEntriesWith("has been saved"), ElementsAre(HasSubstr("/a.jpg"), HasSubstr("/b.jpg")));
    const Picture copy = DecodePicture(ReadFile(folder / "new/shots/s_a.jpg"), kMaxPictureSide);
    ASSERT_EQ(std::pair(copy.width, copy.height), std::pair(16, 32));
    EXPECT_THAT(copy.At(8, 3), IsColor(colors::kBlue, 20));
    EXPECT_THAT(copy.At(8, 28), IsColor(colors::kRed, 20));
}

// The failed lookup must not be remembered: once the known class name is back, the next call
// works.
TEST_F(Screen, AsksForItsBrightnessObjectUntilItHasOne) {
    RunLua("known = ScreenBrightness.className ScreenBrightness.className = 'unknown'");
    EXPECT_FAILS(RunLua("ScreenBrightness.SetScreenBrightness(1)"), "unknown");
    RunLua("ScreenBrightness.className = known ScreenBrightness.SetScreenBrightness(0.5)");
    EXPECT_LOGGED("brightness to 112");
}

}  // namespace
}  // namespace tamrel
