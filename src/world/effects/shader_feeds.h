#pragma once

#include "engine/render/material.h"
#include "engine/scene/transform.h"

namespace tamrel {

/// Sits on the player, and has the world's shaders cut away what stands between the player and the camera.
class BridgingGlobalEffect : public Component {
public:
    Ref<Texture> _NoiseTex;   // NOLINT(bugprone-reserved-identifier): the world's shaders read this name
    float _WorkDistance = 0;  // NOLINT(bugprone-reserved-identifier): the world's shaders read this name

private:
    void Tick(const Frame& frame) override;
    void OnEnable() override;
    void OnDisable() override;
};

/// Keeps the shared material of its object's renderer told of a light's direction.
class WaterReflect : public Component {
public:
    Ref<Transform> waterLight;

private:
    void Start() override;
    void Tick(const Frame& frame) override;

    Ref<Material> waterMaterial;
};

}  // namespace tamrel
