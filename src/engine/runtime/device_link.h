#pragma once

#include <string>

namespace tamrel {

class Engine;
class Registry;

/// Has every frame begin with the device's input, and passes focus, pause and quit on to the engine.
/// `replayFile` may be empty.
void ConnectDevice(Engine& engine, const std::string& replayFile);

/// `Input` and `Screen`, as scripts see them.
void RegisterDeviceTypes(Registry& types);

}  // namespace tamrel
