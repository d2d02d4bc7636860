/*
 * Declares the one call that registers the world's types, with Registry only forward-declared.
 */
#pragma once

namespace tamrel {

class Registry;

void RegisterWorldTypes(Registry& types);

}  // namespace tamrel
