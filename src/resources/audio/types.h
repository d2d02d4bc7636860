#pragma once

namespace tamrel {

class Registry;

void RegisterAudioPoolTypes(Registry& types);

}  // namespace tamrel
