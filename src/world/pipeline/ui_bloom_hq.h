#pragma once

#include "engine/render/camera.h"
#include "world/pipeline/bloom.h"

namespace tamrel {

class RawImage;

/// A finer glow for an interface camera, with a tint and a stretch. The result is shown by a raw image.
class UIBloomHQ : public Component, public ToneSettings {
public:
    static constexpr int k_MaxPyramidSize = 6;

    /// Of each pair, the second is the cheaper one.
    enum Pass {
        Prefilter13,
        Prefilter4,
        Downsample13,
        Downsample4,
        UpsampleTent,
        UpsampleBox,
        DebugOverlayThreshold,
        DebugOverlayTent,
        DebugOverlayBox,
        Composite
    };

    float intensity1 = 0;  ///< 10 adds the glow once, and every further 10 doubles it.
    float threshold1 = 1;
    float softKnee = 0.5f;
    float clamp = 65472;
    float diffusion = 7;        ///< How far it spreads, up to 10.
    float anamorphicRatio = 0;  ///< From -1, a tall glow, to 1, a wide one.
    Color color;
    bool fastMode = true;

    Ref<Shader> shader;  ///< The built-in one when absent.
    Ref<Material> material;
    Ref<RenderTarget> colorBuffer;
    Ref<RenderTarget> colorBuffer1;                         ///< What the camera draws into.
    std::vector<Ref<RenderTarget>> downTexture, upTexture;  ///< The levels of the last bloom.
    bool start = false;
    bool support = true;  ///< Whether the device has floating-point targets.

    Camera* GetCamera() const { return _camera; }
    void SetCamera(Camera* camera);

    /// Makes both targets anew at the screen's size.
    void CreateRenderTexture();
    void SetRawimage(RawImage* image);
    void SetCameraLayer(int mask) const { _camera->cullingMask = mask; }

private:
    void Awake() override;
    void OnDestroy() override {
        if (colorBuffer) DestroyTargets();
    }
    void DestroyTargets() const;
    void AfterRender();
    void DoBloom(BorrowedTargets& levels);
    void SetThreshold() const;

    Ref<Camera> _camera;
    Ref<RawImage> rawImage;
    Owned<Material> ownMaterial;
};

}  // namespace tamrel
