/*
 * Declares the single call that registers the script types of all list widgets.
 */
#pragma once

namespace tamrel {

class Registry;

void RegisterLoopListTypes(Registry& types);

}  // namespace tamrel
