#pragma once

#include "engine/render/lighting.h"

namespace tamrel {

/// Hands the light of its object to the world's shaders, under the global keyword "POINT_LIGHT_ON".
class PointLight : public Component {
public:
    /// The one that started last, which the pipeline drives from the scene's settings.
    static inline Ref<PointLight> pointLight;

    Ref<Light> plight;

    void SetLight(float height, Color color, float intensity, float range) const;
    void Refresh() const;

private:
    void Start() override;
    void Tick(const Frame&) override { Refresh(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { pointLight = nullptr; }
};

}  // namespace tamrel
