#pragma once

#include "engine/render/lighting.h"
#include "world/pipeline/bloom.h"

namespace tamrel {

/// The look of a scene. The one that woke last counts.
class GlobalSceneData : public Component, public BloomSettings {
public:
    static constexpr Color kBlack{0, 0, 0, 1};

    bool useBloom = false;
    bool useColorCorrection = false;
    Ref<Texture> lutTexture;
    bool useVignette = false;

    // What lights characters from above, from the side and from below.
    Color sky, middle{0.5f, 0.5f, 0.5f, 1}, ground = kBlack;

    bool useShadow = false;
    Ref<Light> shadowLight;
    float shadowNearClip = 0.5f, shadowDistance = 30;  ///< The slice of the view that has shadows.
    float shadowBias = 0.0005f;
    float shadowStr = 1;
    Color shadowMaskColor = kBlack;

    bool usePointLight = false;
    Color lightColor = kBlack;
    float lightRange = 1, lightIntensity = 1, lightHeight = 1;

    bool useHeightFog = false;
    bool followPlayer = false;  ///< Kept for stored scenes.
    Color fogColor = kBlack;    ///< Its alpha is the fog's greatest thickness.
    float fogRootHeight = 0, fogHeightStart = 0, fogHeightEnd = 0;

    float lightampSpecularStr = 1, lightmapSpecularTermStr = 0.25f;

private:
    void Awake() override;
};

}  // namespace tamrel
