/*
 * Keeps a second, orthographic camera looking along the shadow light and fits it around the near
 * part of the main camera's view. UpdateShadow runs once per LateTick of the renderer: it decides
 * whether shadows are on, refits when something has moved, and publishes the map, the matrix and
 * the strengths as shader globals. The keyword, the map and the matrix are shared by all shaders,
 * so they have to change together.
 */
#include "world/pipeline/shadow_camera.h"

#include <glm/trigonometric.hpp>

#include "engine/io/job_pool.h"
#include "engine/render/graphics.h"
#include "engine/scene/engine.h"
#include "world/big_world.h"
#include "world/pipeline/pipeline_shader.h"

namespace tamrel {
namespace {

constexpr float kShadowDepth = 100;

/// The rectangle around a slice of the camera's view, in the light's x and y.
Rect ShadowAABB(const Camera& camera, float near, float far, const Matrix4& lightFromCamera) {
    // The half extents of the view at distance 1. At 60 degrees and 16:9 they are about 1.03 by
    // 0.58, so at distance 30 about 30.8 by 17.3.
    const Vector2 slope = Vector2(camera.Aspect(), 1) * std::tan(glm::radians(camera.fieldOfView) / 2);
    std::array<Vector2, 8> corners;
    // The bits of i choose the corner: 1 for bottom, 2 for left, 4 for far. Each job writes only
    // its own slot, so no lock is needed, but all must be done before the loop below reads them.
    Service<JobPool>().ParallelFor(corners.size(), [&](size_t i) {
        const Vector2 side(i & 2 ? -1 : 1, i & 1 ? -1 : 1);
        corners[i] = TransformPoint(lightFromCamera, Vector3(side * slope, 1) * (i & 4 ? far : near));
    });
    Vector2 min = corners[0], max = corners[0];
    for (const Vector2& corner : corners) {
        min = glm::min(min, corner);
        max = glm::max(max, corner);
    }
    return Rect::Between(min, max);
}

}  // namespace

ShadowCamera::ShadowCamera(Camera& mainCamera)
    : mainCamera(mainCamera),
      shadowCameraGo(SceneObject::New("Shadow Camera")),
      shadowmapTexture(Create<RenderTarget>(TargetSpec{SHADOW_MAP_SIZE, SHADOW_MAP_SIZE, PixelFormat::Depth, 16})) {
    shadowmapTexture->name = "Shadowmap";
    shadowCameraGo->KeepAcrossScenes();
    shadowCamera = shadowCameraGo->AddComponent<Camera>();
    // It stays off until UpdateShadow finds that shadows are wanted.
    shadowCamera->SetEnabled(false);
    shadowCamera->backgroundColor = {0, 0, 0, 0};
    shadowCamera->orthographic = true;
    shadowCamera->nearClip = -kShadowDepth;
    shadowCamera->farClip = kShadowDepth;
    shadowCamera->replacementShader = LoadPipelineShader("Shadowmapping");
    shadowCamera->replacementTag = "RenderType";
    shadowCamera->target = shadowmapTexture;
}

ShadowCamera::~ShadowCamera() {
    // The keyword is global and would otherwise outlive the map that it tells shaders to read.
    Service<Graphics>().globals.keywords.Set("SHADOW_ON", false);
}

void ShadowCamera::UpdateShadow(const GlobalSceneData* config) {
    ShaderGlobals& globals = Service<Graphics>().globals;
    // Without settings the shadow camera is left as it is.
    if (!config) return globals.keywords.Set("SHADOW_ON", false);
    const bool on = shadowCamera && BigWorld::showShadow && config->useShadow && config->shadowLight;
    globals.keywords.Set("SHADOW_ON", on);
    if (shadowCamera) shadowCamera->SetEnabled(on);
    if (!on) return;

    const std::pair places(mainCamera->GetTransform().LocalToWorld(),
                           config->shadowLight->GetTransform().LocalToWorld());
    // Empty before the first fit, so the first call always fits. After that only a changed matrix
    // of the camera or the light does.
    if (std::exchange(fittedFor, places) != places) Fit(*config);
    // Drawn first, so that the map and the matrix are of the same frame.
    shadowCamera->depth = mainCamera->depth - 1;
    globals.SetTexture("_ShadowMappingTexture", shadowmapTexture);
    globals.SetMatrix("_LightMatrix", worldToLightMatrix);
    globals.SetFloat("_ShadowStr", config->shadowStr);
    globals.SetFloat("_ShadowBias", config->shadowBias);
}

void ShadowCamera::Fit(const GlobalSceneData& config) {
    Transform& light = shadowCamera->GetTransform();
    // The light's space starts at the main camera, and the area is measured in it. Only then may
    // the position move to the centre of that area, since TransformPoint relies on the old one.
    light.SetPosition(mainCamera->GetTransform().Position());
    light.SetRotation(config.shadowLight->GetTransform().Rotation());
    const Rect area = ShadowAABB(*mainCamera, config.shadowNearClip, config.shadowDistance,
                                 light.WorldToLocal() * mainCamera->GetTransform().LocalToWorld());

    constexpr float kSteps = SHADOW_MAP_SIZE;
    // Rounds the centre down to a multiple of 1/2048: a sum of 3.0005 becomes 3072 / 1024 = 3, and
    // the centre 1.5.
    const Vector2 centre = glm::floor((area.Min() + area.Max()) * kSteps) / kSteps / 2.0f;
    light.SetPosition(light.TransformPoint({centre, 0}));
    // The map is square, so the longer side decides: an area of 40 by 24 gives a half size of 20.
    shadowCamera->orthographicSize = std::max(area.width, area.height) / 2;
    worldToLightMatrix = shadowCamera->ProjectionMatrix() * shadowCamera->ViewMatrix();
}

}  // namespace tamrel
