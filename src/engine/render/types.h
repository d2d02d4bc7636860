/*
 * Declares the entry point that registers the rendering types.
 */
#pragma once

namespace tamrel {

class Registry;

void RegisterRenderTypes(Registry& types);

}  // namespace tamrel
