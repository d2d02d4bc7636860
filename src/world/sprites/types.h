/*
 * Declares the call that registers the sprite model types with a Registry.
 */
#pragma once

namespace tamrel {

class Registry;

void RegisterSpriteModelTypes(Registry& types);

}  // namespace tamrel
