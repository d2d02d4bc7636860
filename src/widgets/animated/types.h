/*
 * Declares the single function through which the animated widgets' types are entered in a
 * Registry.
 */
#pragma once

namespace tamrel {

class Registry;

void RegisterAnimatedTypes(Registry& types);

}  // namespace tamrel
