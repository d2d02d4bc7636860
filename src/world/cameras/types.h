/*
 * Declares the call that adds the camera components to a registry.
 */
#pragma once

namespace tamrel {

class Registry;

void RegisterCameraTypes(Registry& types);

}  // namespace tamrel
