/*
 * Declares the call that adds the effect components to a registry.
 */
#pragma once

namespace tamrel {

class Registry;

void RegisterEffectTypes(Registry& types);

}  // namespace tamrel
