/*
 * Declares the one call that registers the helper types.
 */
#pragma once

namespace tamrel {

class Registry;

void RegisterHelperTypes(Registry& types);

}  // namespace tamrel
