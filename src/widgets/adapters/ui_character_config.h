#pragma once

#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace tamrel {

/// Holds, for the scripts, how a character in a window is meant to be lit. It applies nothing itself.
class UICharacterConfig : public Component {
public:
    Color characterSkyColor, characterEquatorColor, characterGroundColor;
    Ref<Texture> characterCubemap;
    float intensityMultiplier = 0;
    int bounces = 0;
    int ambientMode = 1;  ///< 0 for the sky box, 1 for the three colours, 3 for one colour, 4 for custom.

    void SetRenderSettings() {}
};

}  // namespace tamrel
