#pragma once

#include "engine/runtime/runtime.h"

namespace tamrel {

/// Opens the window unless headless, has every frame begin with the device's input, and passes focus, pause and quit on
/// to the engine. It comes before anything that draws, which looks for the window.
void ConnectDevice(Engine& engine, const Runtime::Options& options);

/// `Input` and `Screen`, as scripts see them.
void RegisterDeviceTypes(Registry& types);

}  // namespace tamrel
