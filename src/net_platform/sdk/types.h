#pragma once

namespace tamrel {

class Registry;

void RegisterSdkTypes(Registry& types);

}  // namespace tamrel
