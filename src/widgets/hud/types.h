/*
 * Declares the one call that adds the HUD's types to a registry.
 */
#pragma once

namespace tamrel {

class Registry;

void RegisterHudTypes(Registry& types);

}  // namespace tamrel
