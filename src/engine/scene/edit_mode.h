#pragma once

#include "base/callback.h"

namespace tamrel {

class Component;

/// While an engine has this service its scenes are looked at and not played: most components never wake.
struct EditMode {
    Callback<bool(const Component&)> wakes;
};

}  // namespace tamrel
