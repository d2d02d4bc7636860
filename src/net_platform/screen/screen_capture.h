#pragma once

#include "base/geometry.h"
#include "engine/scene/component.h"

namespace tamrel {

class Texture;

/// Takes and saves screenshots for the scripts. Whoever receives a texture owns it.
class M_ScreenCapture : public Component {
public:
    using Receiver = Callback<void(Texture*)>;

    /// The one that woke last.
    static inline Ref<M_ScreenCapture> Instance;

    /// The size of `TakeCamCapture`. While it is not set, or gives zero, the screen's is used.
    static inline Callback<glm::ivec2()> recordedScreenSize;

    static int GetScreenOrientation();

    Receiver OnCaptureFinish;

    /// Both capture at the end of this frame. Of several requests in one frame, only the last is answered.
    void TakeScreenshotFull(Receiver callback);
    void TakeScreenshotWithRect(float width, float height, Receiver callback);

    Texture& TakeFullCapture() const;

    /// The lower left part of the screen, of the size that was last asked for.
    Texture& TakeRectCapture() const;

    /// What the main camera alone draws.
    Texture& TakeCamCapture() const;

    /// Writes a JPEG, after a resampled copy named "s_" + `fileName` unless a side of that is 0. Any failure gives
    /// false.
    bool SaveToLocal(const Texture* texture, const std::string& dicPath, const std::string& fileName, float widthS,
                     float heightS) const;

    /// Tells the device's gallery of new pictures.
    void ScanFile(const std::vector<std::string>& path) const;

private:
    using Capture = Texture& (M_ScreenCapture::*)() const;

    void Awake() override { Instance = this; }

    void Request(Capture capture, Receiver callback);
    Routine CaptureWhenDrawn(Capture capture);

    Vector2 rectSize{};
    int coru_take = 0;
};

}  // namespace tamrel
