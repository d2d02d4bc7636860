/*
 * Photographs the scene from straight above and saves the result as image files. aa renders the
 * camera into an offscreen square, reads the pixels back and writes them at full size, then has
 * SmallPictureOf scale the same target down and pad it. A second component turns a switch into a
 * one-time request to CB_Renderer.
 */
#include "devtools/overlays/mini_map_camera.h"

#include "base/file.h"
#include "base/log.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "formats/picture.h"
#include "world/pipeline/cb_renderer.h"

namespace tamrel {
namespace {

// The 572-pixel square lies in a frame 620 wide, with 25 clear columns on its left and 23 on its
// right.
constexpr int kSmallSide = 572, kSmallWidth = 620, kSmallLeft = 25;
constexpr Color32 kClear{255, 255, 255, 0};

void LookDown(Camera& camera, int side) {
    camera.GetTransform().SetPosition({0, 164, 0});
    camera.GetTransform().SetLocalEulerAngles({90, 0, 0});
    camera.backgroundColor = ToColor(kClear);
    camera.orthographic = true;
    // A side of 2000 gives a size of 20, so the view grows with the picture and the map's scale in
    // pixels stays the same.
    camera.orthographicSize = static_cast<float>(side) / 100;
}

Owned<RenderTarget> NewTarget(int side) {
    RequirePictureSize(side, side);
    return Create<RenderTarget>(TargetSpec{side, side, PixelFormat::Rgba8, 24});
}

Picture SmallPictureOf(const RenderTarget& whole) {
    const Owned<RenderTarget> scaled = NewTarget(kSmallSide);
    Service<Graphics>().Blit(&whole, scaled);
    const Picture square = Service<Graphics>().ReadPixels(scaled);
    Picture framed(kSmallWidth, kSmallSide, kClear);
    for (int y = 0; y < kSmallSide; ++y)
        for (int x = 0; x < kSmallSide; ++x) framed.At(x + kSmallLeft, y) = square.At(x, y);
    return framed;
}

}  // namespace

void MiniMapCamera::Awake() {
    Owner().GetOrAddComponent<Camera>();
}

void MiniMapCamera::aa() {
    // The target is a square on the longer side, so a 3000 by 2000 map is captured at 3000 by
    // 3000.
    const int side = std::max(width1, height1);
    const std::string stem = fmt::format("MiniMap/{0}/{0}", id);
    Within(fmt::format("the capture of map {}", id), [&] {
        // The camera draws on the screen again once this has gone, however the capture ends.
        const Owned<RenderTarget> whole = NewTarget(side);
        Camera& camera = Owner().GetOrAddComponent<Camera>();
        LookDown(camera, side);
        camera.target = whole;
        camera.Render();
        const Picture big = Service<Graphics>().ReadPixels(whole);
        WriteFile(stem + "_Big.png", EncodePng(big));
        WriteFile(stem + "_Big.tga", EncodeTga(big));
        WriteFile(stem + ".png", EncodePng(SmallPictureOf(*whole)));
    });
    LogInfo("wrote {0}_Big.png, {0}_Big.tga and {0}.png", stem);
}

void MiniMapCamera1::Tick(const Frame&) {
    // The exchange clears the switch while reading it, so setting it once raises the flag once.
    if (std::exchange(Capture, false)) CB_Renderer::Capture = true;
}

}  // namespace tamrel
