/*
 * Declares the call that registers the text types with a Registry.
 */
#pragma once

namespace tamrel {

class Registry;

void RegisterTextTypes(Registry& types);

}  // namespace tamrel
