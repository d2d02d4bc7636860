#pragma once

namespace tamrel {

class Registry;

void RegisterTweenTypes(Registry& types);

}  // namespace tamrel
