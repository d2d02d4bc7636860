#pragma once

#include "engine/render/bounds.h"
#include "engine/render/lighting.h"
#include "engine/scene/transform.h"

// The stored values of a lit scene. Each `ValueToEngine` copies its record onto the engine's component, and does
// nothing without one.
namespace tamrel {

struct EngineLight {
    LightType type = LightType::Spot;
    Vector3 pos;
    Quaternion r;
    tamrel::Color Color;
    float Range = 0, SpotAngle = 0, Intensity = 0, bounceIntensity = 0;
    LightRenderMode renderMode = LightRenderMode::Auto;
    LightShadows shadows = LightShadows::None;
    float shadowBias = 0, shadowNormalBias = 0, shadowNearPlane = 0, shadowStrength = 0;
    int layerMask = 0;

    void ValueToEngine(Light* light) const;
};

struct EngineLightProbeGroup {
    bool dering = false;
    std::vector<Vector3> probePositions;
    Vector3 pos;
    Quaternion r;

    void ValueToEngine(Transform& transform) const;
};

struct EngineReflectionProbe {
    float Intensity = 0;
    int importance = 0;
    Vector3 boxSize, boxOffset;
    Ref<Texture> bakedTexture;
    Vector3 pos;
    Quaternion r;

    /// Also does nothing without a baked texture.
    void ValueToEngine(Transform& transform) const;
};

struct LightDataInfo {
    std::vector<std::string> t;
};

struct LightDataGroundInfo {
    int childIndex = 0, lightmapIndex = 0;
    Vector4 lightmapScaleOffset;
};

struct LightDataMeshInfo {
    std::string meshInfoName, tagMesh;
    Vector3 pos, s;
    Quaternion q;
    int meshIndex = 0;
    bool isStatic = false;
    std::vector<int> materials;
    int layerMask = 0, lightmapIndex = 0;
    Vector4 lightmapScaleOffset;
    Bounds bounds;
};

}  // namespace tamrel
