#pragma once

#include <string>

#include "engine/object/reflected.h"
#include "net_platform/utility/host_classes.h"

namespace tamrel {

/// Sets the brightness of the app's screen through a class of the host.
class ScreenBrightness : public Shared {
public:
    static inline std::string className{host_classes::kBrightness};

    /// Fetches the host's object unless that has been done.
    static void Init();

    /// From 0 to 1, which the host gets as 0 to 225.
    static void SetScreenBrightness(float value);

    void AndroidCallback_setAppScreenBrightness(std::string_view str) const;
};

}  // namespace tamrel
