/*
 * Tells the script registry about the two screen classes, so that scripts can create or find them
 * and call them by name. Registration only stores names and member pointers; the work happens in
 * the classes when a script calls. The quoted names are what scripts write, so changing one breaks
 * its callers even though the C++ still builds.
 */
#include "net_platform/screen/types.h"

#include "engine/object/type_builder.h"
#include "engine/render/texture.h"
#include "net_platform/screen/screen_brightness.h"
#include "net_platform/screen/screen_capture.h"

namespace tamrel {

void RegisterScreenTypes(Registry& types) {
    using Capture = M_ScreenCapture;
    // `Function` is for static members and `Method` for those that need an object. The argument
    // names follow the order of the C++ parameters. `recordedScreenSize` is not registered here.
    types.Component<Capture>("M_ScreenCapture")
        .StaticProperty("Instance", &Capture::Instance)
        .Property("OnCaptureFinish", &Capture::OnCaptureFinish)
        .Function("GetScreenOrientation", &Capture::GetScreenOrientation)
        .Method("TakeScreenshotFull", &Capture::TakeScreenshotFull, "callback")
        .Method("TakeScreenshotWithRect", &Capture::TakeScreenshotWithRect, "width", "height", "callback")
        .Method("TakeFullCapture", &Capture::TakeFullCapture)
        .Method("TakeRectCapture", &Capture::TakeRectCapture)
        .Method("TakeCamCapture", &Capture::TakeCamCapture)
        .Method("SaveToLocal", &Capture::SaveToLocal, "texture", "dicPath", "fileName", "widthS", "heightS")
        .Method("ScanFile", &Capture::ScanFile, "path");

    // Unlike the component above, this class is registered with a constructor.
    types.Class<ScreenBrightness>("ScreenBrightness")
        .Constructor<>()
        .StaticProperty("className", &ScreenBrightness::className)
        .Function("Init", &ScreenBrightness::Init)
        .Function("SetScreenBrightness", &ScreenBrightness::SetScreenBrightness, "value")
        .Method("AndroidCallback_setAppScreenBrightness", &ScreenBrightness::AndroidCallback_setAppScreenBrightness,
                "str");
}

}  // namespace tamrel
