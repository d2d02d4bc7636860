#pragma once

namespace tamrel {

class Registry;

/// The core's classes must be registered first.
void RegisterNetPlatformTypes(Registry& types);

}  // namespace tamrel
