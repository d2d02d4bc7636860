#include "world/scenes/light_records.h"

#include "engine/scene/scene_object.h"

namespace tamrel {
namespace {

void Place(Transform& transform, Vector3 position, Quaternion rotation) {
    transform.SetPosition(position);
    transform.SetRotation(rotation);
}

}  // namespace

void EngineLight::ValueToEngine(Light* light) const {
    if (!light) return;
    Place(light->GetTransform(), pos, r);
    light->type = type;
    light->color = Color;
    light->intensity = Intensity;
    light->bounceIntensity = bounceIntensity;
    light->range = Range;
    light->spotAngle = SpotAngle;
    light->renderMode = renderMode;
    light->shadows = shadows;
    light->shadowBias = shadowBias;
    light->shadowNearPlane = shadowNearPlane;
    light->shadowNormalBias = shadowNormalBias;
    light->shadowStrength = shadowStrength;
    light->cullingMask = layerMask;
}

void EngineLightProbeGroup::ValueToEngine(Transform& transform) const {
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
