#pragma once

namespace tamrel {

class Registry;

/// Lets a "clip.json" file load as an animation clip, so that the preview's characters need no packed model.
void RegisterWrittenClips(Registry& types);

}  // namespace tamrel
