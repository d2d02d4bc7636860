/*
 * Declares the registration of the effect components with a registry.
 */
#pragma once

namespace tamrel {

class Registry;

void RegisterUIEffectTypes(Registry& types);

}  // namespace tamrel
