#pragma once

#include "engine/render/camera.h"
#include "world/pipeline/bloom.h"

namespace tamrel {

/// Gives the camera of its object a glow of its own. While `start` is on, the result is left in `colorBuffer` for a
/// script to show; while it is off, the camera's own picture goes to the screen.
class UIBloom : public Component, public BloomSettings {
public:
    Ref<Camera> camera_;
    Ref<Shader> postProcessShader;  ///< The built-in one when absent.
    bool useLut = false;
    Ref<Texture> bloomLut;
    bool useFastMode = false;  ///< One level fewer.
    Ref<RenderTarget> colorBuffer;
    Ref<RenderTarget> colorBuffer1;  ///< What the camera draws into.
    bool start = false;

private:
    void Awake() override;
    void OnDestroy() override;
    void AfterRender();

    Owned<Material> postProcessMaterial;
    std::optional<HighQualityBloom> bloom;
};

/// A target of the screen's size that a camera can draw bright things into, as far as the device allows.
RenderTarget& NewBloomSource();

/// A plain one of the screen's size.
RenderTarget& NewBloomResult(std::string name);

}  // namespace tamrel
