/*
 * Declares the one call that registers the screen classes for scripts.
 */
#pragma once

namespace tamrel {

class Registry;

void RegisterScreenTypes(Registry& types);

}  // namespace tamrel
