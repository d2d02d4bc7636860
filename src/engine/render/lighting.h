#pragma once

#include "engine/render/shader.h"
#include "engine/scene/component.h"

namespace tamrel {

class Camera;

enum class LightType { Spot, Directional, Point, Area };
enum class LightRenderMode { Auto, PerPixel, PerVertex };
enum class LightShadows { None, Hard, Soft };

/// The engine lights with the brightest enabled directional light only. The other kinds, and the shadow values, are
/// for a game's own pipeline to read.
class Light : public Component {
public:
    LightType type = LightType::Point;
    Color color;
    float intensity = 1, bounceIntensity = 1;
    float range = 10, spotAngle = 30;
    LightRenderMode renderMode = LightRenderMode::Auto;
    LightShadows shadows = LightShadows::None;
    float shadowStrength = 1, shadowBias = 0.05f, shadowNormalBias = 0.4f, shadowNearPlane = 0.2f;
    int cullingMask = -1;  ///< It lights the views of cameras that share a layer with it.

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// A scene's baked reflection, kept for its shaders' owner to hand on.
class ReflectionProbe : public Component {
public:
    float intensity = 1;
    int importance = 1;
    Vector3 size{10, 10, 10};
    Vector3 center;
    Ref<Texture> bakedTexture;
};

/// The places at which a scene's light was sampled.
class LightProbeGroup : public Component {
public:
    std::vector<Vector3> probePositions;
};

enum class AmbientMode { Flat, Gradient };
enum class FogMode { Linear = 1, Exponential, ExponentialSquared };

/// The service that holds the world's ambient light, fog and reflection. Shaders get them from `lighting.glsl`.
class Lighting {
public:
    AmbientMode ambientMode = AmbientMode::Flat;
    Color ambientLight{0.2f, 0.2f, 0.2f};
    Color ambientSkyColor, ambientEquatorColor, ambientGroundColor;
    float ambientIntensity = 1;

    bool fog = false;
    FogMode fogMode = FogMode::Linear;
    Color fogColor{0.5f, 0.5f, 0.5f};
    float fogStartDistance = 0, fogEndDistance = 300, fogDensity = 0.01f;

    /// The surroundings as a panorama: longitude across, latitude up.
    Ref<Texture> customReflection;
    float reflectionIntensity = 1;

    /// Sets the global values for one camera's view.
    void Publish(PropertyBlock& globals, const Camera& camera) const;

private:
    friend class Light;

    const Light* SunFor(const Camera& camera) const;

    std::vector<const Light*> lights;
};

}  // namespace tamrel
