/*
 * Copies stored light, probe group and reflection probe values onto the engine's live components.
 * A light is handed in directly, while the two probe records look their component up on the
 * transform's owner and leave the transform alone when it is missing. Place and rotation go
 * through one helper for all three.
 */
#include "world/scenes/light_records.h"

#include "engine/scene/scene_object.h"

namespace tamrel {
namespace {

void Place(Transform& transform, Vector3 position, Quaternion rotation) {
    transform.SetPosition(position);
    transform.SetRotation(rotation);
}

/// The stored numbers of a light, and where the engine's light keeps each.
constexpr std::pair<float EngineLight::*, float Light::*> kLightNumbers[] = {
    {&EngineLight::Intensity, &Light::intensity},
    {&EngineLight::bounceIntensity, &Light::bounceIntensity},
    {&EngineLight::Range, &Light::range},
    {&EngineLight::SpotAngle, &Light::spotAngle},
    {&EngineLight::shadowBias, &Light::shadowBias},
    {&EngineLight::shadowNearPlane, &Light::shadowNearPlane},
    {&EngineLight::shadowNormalBias, &Light::shadowNormalBias},
    {&EngineLight::shadowStrength, &Light::shadowStrength},
};

}  // namespace

void EngineLight::ValueToEngine(Light* light) const {
    if (!light) return;
    Place(light->GetTransform(), pos, r);
    light->type = type;
    light->color = Color;
    light->renderMode = renderMode;
    light->shadows = shadows;
    light->cullingMask = layerMask;
    // Each row pairs a member of the record with one of the light, so another float needs only
    // another row.
    for (const auto& [stored, shown] : kLightNumbers) light->*shown = this->*stored;
}

void EngineLightProbeGroup::ValueToEngine(Transform& transform) const {
    // Only the place and rotation reach the engine here; `probePositions` and `dering` stay in the
    // record.
    if (transform.Owner().GetComponent<LightProbeGroup>()) Place(transform, pos, r);
}

void EngineReflectionProbe::ValueToEngine(Transform& transform) const {
    auto* probe = transform.Owner().GetComponent<ReflectionProbe>();
    if (!probe || !bakedTexture) return;
    Place(transform, pos, r);
    probe->intensity = Intensity;
    probe->importance = importance;
    probe->size = boxSize;
    probe->center = boxOffset;
    probe->bakedTexture = bakedTexture;
}

}  // namespace tamrel
