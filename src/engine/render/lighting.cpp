/*
 * Turns ambient light, fog, reflection and one chosen light into global shader values for a
 * camera. Lights join and leave a shared list as they are enabled and disabled, and Publish picks
 * the camera's sun from it. Each call writes every value, so nothing of the previous camera's view
 * stays behind.
 */
#include "engine/render/lighting.h"

#include "engine/render/camera.h"
#include "engine/scene/engine.h"
#include "engine/scene/transform.h"

namespace tamrel {

void Light::OnEnable() {
    Service<Lighting>().lights.push_back(this);
}

void Light::OnDisable() {
    std::erase(Service<Lighting>().lights, this);
}

void Lighting::Publish(PropertyBlock& globals, const Camera& camera) const {
    static const ShaderName kSky = "ambientSky", kEquator = "ambientEquator", kGround = "ambientGround",
                            kSunDirection = "sunDirection", kSunColor = "sunColor", kFogColor = "fogColor",
                            kFogShape = "fogShape", kReflection = "reflection",
                            kReflectionIntensity = "reflectionIntensity";

    const bool flat = ambientMode == AmbientMode::Flat;
    globals.SetColor(kSky, (flat ? ambientLight : ambientSkyColor) * ambientIntensity);
    globals.SetColor(kEquator, (flat ? ambientLight : ambientEquatorColor) * ambientIntensity);
    globals.SetColor(kGround, (flat ? ambientLight : ambientGroundColor) * ambientIntensity);

    const Light* sun = SunFor(camera);
    // Without a sun the direction still points somewhere, straight down, and the black colour
    // keeps it from adding light.
    globals.SetVector(kSunDirection, {sun ? sun->GetTransform().Forward() : Vector3(0, -1, 0), 0});
    globals.SetColor(kSunColor, sun ? sun->color * sun->intensity : Color{0, 0, 0});

    globals.SetColor(kFogColor, fogColor);
    // 0 stands for no fog, which is free because FogMode starts at 1.
    globals.SetVector(kFogShape, {fog ? int(fogMode) : 0, fogStartDistance, fogEndDistance, fogDensity});
    globals.SetTexture(kReflection, customReflection);
    globals.SetFloat(kReflectionIntensity, customReflection ? reflectionIntensity : 0);
}

// Only a strictly brighter light takes over, so among equals the one enabled first wins.
const Light* Lighting::SunFor(const Camera& camera) const {
    const Light* sun = nullptr;
    for (const Light* light : lights)
        if (light->type == LightType::Directional && (light->cullingMask & camera.cullingMask) != 0 &&
            (!sun || light->intensity > sun->intensity))
            sun = light;
    return sun;
}

}  // namespace tamrel
