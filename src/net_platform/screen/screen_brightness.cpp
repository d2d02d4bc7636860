/*
 * Sends brightness levels to a host object that the static methods share through the Fragment
 * service.
 */
#include "net_platform/screen/screen_brightness.h"

#include <cmath>

#include "base/log.h"
#include "engine/host/host.h"
#include "engine/scene/engine.h"

namespace tamrel {
namespace {

struct Fragment {
    HostRef object;
    bool asked = false;
};

}  // namespace

void ScreenBrightness::Init() {
    HostRef& object = Service<Fragment>().object;
    if (!object)
        object = Service<Host>().FindClass(className)->Call<HostRef>("getInstance", std::string("ScreenBrightness"));
}

void ScreenBrightness::SetScreenBrightness(float value) {
    Fragment& fragment = Service<Fragment>();
    if (!fragment.asked) Init();
    // Set after Init, so an Init that throws is tried again, while one that finds no object is
    // not.
    fragment.asked = true;
    // Rounds down: 0.5 gives 112.5 and so 112.
    const auto level = static_cast<int>(std::lrint(std::floor(value * 225)));
    if (fragment.object) fragment.object->Call("setAppScreenBrightness", level);
}

void ScreenBrightness::AndroidCallback_setAppScreenBrightness(std::string_view str) const {
    Log(LogLevel::Info, str);
}

}  // namespace tamrel
