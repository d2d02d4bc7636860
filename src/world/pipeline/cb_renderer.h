#pragma once

#include "engine/render/camera.h"
#include "engine/render/command_buffer.h"
#include "world/pipeline/global_scene_data.h"
#include "world/pipeline/shadow_camera.h"

namespace tamrel {

/// Makes the camera of its object draw into a floating-point target, and brings that to the screen through bloom, tone
/// mapping, colour grading and a vignette. It also runs the height fog and the shadow map, and publishes the global
/// values that the world's shaders read.
class CB_Renderer : public Component {
public:
    static inline Ref<GlobalSceneData> globalSceneData;

    /// Raised by the map capture.
    static inline bool Capture = false;

    /// Destroys every one that has woken.
    static void DeleteRendererList();

    /// Makes the targets anew at this size, which they keep until the next call, whatever the screen does.
    void Scale(int w, int h);

    Camera* MainCamera() const { return mainCamera; }
    RenderTarget* ColorRT() const { return colorBuffer; }
    RenderTarget* DepthRT() const { return depthBuffer; }

    /// The distance in front of the camera, as a share of the far clip distance.
    RenderTarget* CameraDepthTexture() const { return reverseDepthBuffer; }

private:
    void Awake() override;
    void LateTick(const Frame& frame) override;
    void OnDestroy() override;

    void RecordCommands();
    void UpdateData(const GlobalSceneData& scene);
    void UpdateHeightFog(const GlobalSceneData& scene);
    void CreateViewPortCorner() const;
    void DescribeView();
    void DrawToScreen();

    Ref<Camera> mainCamera;
    Owned<RenderTarget> colorBuffer, depthBuffer, reverseDepthBuffer;
    Owned<Material> material;
    std::optional<ShadowCamera> shadowCamera;
    std::optional<HighQualityBloom> highQualityBloom;
    std::shared_ptr<CommandBuffer> reverseDepthCmd, heightFogCmd;
    bool heightFogRendering = false;
    bool support = true;  ///< Whether the device has floating-point targets.
};

}  // namespace tamrel
