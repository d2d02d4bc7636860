/*
 * Captures the screen or the main camera as textures without alpha, and saves textures as JPEG
 * files. A request stores its callback and starts a routine that waits for the end of the frame,
 * runs the chosen capture and passes the texture on. There is one callback and one routine, so a
 * new request replaces one that is still waiting.
 */
#include "net_platform/screen/screen_capture.h"

#include "base/file.h"
#include "base/path.h"
#include "base/scope_exit.h"
#include "engine/host/device.h"
#include "engine/host/host.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/scene/engine.h"
#include "net_platform/utility/host_classes.h"

namespace tamrel {
namespace {

constexpr int kJpegQuality = 75;

// The check comes before the conversion, since a float beyond the range of int has no defined
// result. NaN fails it too. Fractions are cut, so 100.7 becomes 100.
glm::ivec2 WholePixels(Vector2 size) {
    const auto fits = [](float side) { return side >= 1 && side <= kMaxPictureSide; };
    if (!fits(size.x) || !fits(size.y)) throw Error("no picture has the size {} x {}", size.x, size.y);
    return size;
}

Texture& WithoutAlpha(const Picture& picture) {
    Bytes raw;
    raw.reserve(picture.pixels.size() * 3);
    // Copies the first three bytes of each pixel and leaves the fourth, so a 2 x 2 picture gives
    // 12 bytes.
    for (const Color32& pixel : picture.pixels) raw.append(reinterpret_cast<const char*>(&pixel), 3);
    return Create<Texture>(picture.width, picture.height, PixelFormat::Rgb8, raw);
}

// Samples at x / width, so a width of 4 reads at 0, 0.25, 0.5 and 0.75 and never at 1.
Picture Resample(const Texture& source, glm::ivec2 size) {
    Picture copy(size.x, size.y);
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x)
            copy.At(x, y) = ToColor32(source.SampleBilinear(Vector2(x, y) / Vector2(size)));
    return copy;
}

}  // namespace

int M_ScreenCapture::GetScreenOrientation() {
    return static_cast<int>(Service<Device>().Orientation());
}

void M_ScreenCapture::TakeScreenshotFull(Receiver callback) {
    Request(&M_ScreenCapture::TakeFullCapture, std::move(callback));
}

void M_ScreenCapture::TakeScreenshotWithRect(float width, float height, Receiver callback) {
    // The size is checked only when the capture runs, so a bad one fails in the routine and not in
    // this call.
    rectSize = {width, height};
    Request(&M_ScreenCapture::TakeRectCapture, std::move(callback));
}

void M_ScreenCapture::Request(Capture capture, Receiver callback) {
    OnCaptureFinish = std::move(callback);
    StopRoutine(coru_take);
    coru_take = StartRoutine(CaptureWhenDrawn(capture));
}

Routine M_ScreenCapture::CaptureWhenDrawn(Capture capture) {
    co_await Wait::EndOfFrame();
    // An expired callback saves the capture as well as the call.
    if (!OnCaptureFinish.Expired()) OnCaptureFinish(&(this->*capture)());
}

Texture& M_ScreenCapture::TakeFullCapture() const {
    return WithoutAlpha(Service<Graphics>().ReadPixels());
}

Texture& M_ScreenCapture::TakeRectCapture() const {
    const glm::ivec2 size = WholePixels(rectSize);
    return WithoutAlpha(Service<Graphics>().ReadPixels(nullptr, PixelRect{0, 0, size.x, size.y}));
}

Texture& M_ScreenCapture::TakeCamCapture() const {
    Camera* camera = Camera::Main();
    if (!camera) throw Error("there is no main camera");
    // A recorded size of 0 x 0 counts as none, and the device's screen size is used.
    glm::ivec2 size = recordedScreenSize ? recordedScreenSize() : glm::ivec2(0);
    if (size == glm::ivec2(0)) size = Service<Device>().ScreenSize();

    const Owned<RenderTarget> target = Create<RenderTarget>(TargetSpec{size.x, size.y, PixelFormat::Rgba8, 24});
    // Gives the camera its earlier target back even when rendering or reading throws. Being
    // declared after the new target, it runs before that one is released.
    const ScopeExit restore([camera, before = std::exchange(camera->target, target)] { camera->target = before; });
    camera->Render();
    return WithoutAlpha(Service<Graphics>().ReadPixels(target));
}

bool M_ScreenCapture::SaveToLocal(const Texture* texture, const std::string& dicPath, const std::string& fileName,
                                  float widthS, float heightS) const {
    if (!texture) return false;
    try {
        const std::string path = PathUnder(dicPath, fileName);
        // A second, resized picture is written only when both sides are given. For "a.jpg" it is
        // named "s_a.jpg".
        if (widthS != 0 && heightS != 0) {
            const Picture copy = Resample(*texture, WholePixels({widthS, heightS}));
            WriteFile(PathUnder(dicPath, "s_" + fileName), EncodeJpeg(copy, kJpegQuality));
        }
        // A failure here or in the scan returns false, but a resized picture written before it
        // stays.
        WriteFile(path, EncodeJpeg(texture->ToPicture(), kJpegQuality));
        ScanFile({path});
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void M_ScreenCapture::ScanFile(const std::vector<std::string>& path) const {
    // Stands for the arguments that are left empty, both in the constructor and in the call.
    constexpr std::monostate kNone;
    Host& host = Service<Host>();
    const HostValue arguments[] = {host.Activity(), kNone};
    host.NewObject(host_classes::kMediaScanner, arguments)->Call("scanFile", host.Activity(), path, kNone, kNone);
}

}  // namespace tamrel
