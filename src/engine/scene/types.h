/*
 * Declares the call that registers the scene types, to be made before `Binding::Install`.
 */
#pragma once

namespace tamrel {

class Registry;

void RegisterSceneTypes(Registry& types);

}  // namespace tamrel
