#pragma once

namespace tamrel {

class Registry;

void RegisterAnimationTypes(Registry& types);

/// The part of the above that concerns tweens.
void RegisterTweenTypes(Registry& types);

}  // namespace tamrel
