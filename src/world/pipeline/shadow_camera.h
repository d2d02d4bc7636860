#pragma once

#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "world/pipeline/global_scene_data.h"

namespace tamrel {

/// Draws the depth of the scene as its shadow light sees it, over just the slice of a camera's view that has shadows,
/// and publishes that map under the global keyword "SHADOW_ON".
class ShadowCamera {
public:
    static constexpr int SHADOW_MAP_SIZE = 1024;

    explicit ShadowCamera(Camera& mainCamera);
    ShadowCamera(const ShadowCamera&) = delete;
    ShadowCamera& operator=(const ShadowCamera&) = delete;
    ~ShadowCamera();

    void UpdateShadow(const GlobalSceneData* config);

private:
    void Fit(const GlobalSceneData& config);

    Ref<Camera> mainCamera, shadowCamera;
    Owned<SceneObject> shadowCameraGo;
    Owned<RenderTarget> shadowmapTexture;
    Matrix4 worldToLightMatrix;

    /// Where the camera and the light were at the last fit.
    std::optional<std::pair<Matrix4, Matrix4>> fittedFor;
};

}  // namespace tamrel
