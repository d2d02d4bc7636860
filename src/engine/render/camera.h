#pragma once

#include <memory>
#include <optional>

#include "base/event.h"
#include "engine/render/render_target.h"
#include "engine/render/shader.h"
#include "engine/scene/component.h"

namespace tamrel {

class CommandBuffer;

enum class CameraClear { Color, Depth, Nothing };
enum class CameraStage { BeforeOpaque, AfterOpaque };

struct Ray {
    Vector3 origin;
    Vector3 direction;
};

/// Draws what its object looks at, along +z, every frame while it is enabled.
class Camera : public Component {
public:
    /// The first enabled camera that has `isMain` set.
    static Camera* Main();

    bool isMain = false;
    bool orthographic = false;
    float orthographicSize = 5;  ///< Half the height of the view, in world units.
    float fieldOfView = 60;      ///< From bottom to top.
    float nearClip = 0.3f, farClip = 1000;
    float depth = 0;                         ///< Cameras draw from the lowest depth up.
    int cullingMask = -1;                    ///< A bit for each layer that it draws.
    CameraClear clear = CameraClear::Color;  ///< Clearing the colours clears depth too.
    Color backgroundColor{0, 0, 0, 1};

    /// Where it draws; the screen when absent.
    Ref<RenderTarget> target;

    /// A target of the same size, whose depth buffer is used in place of `target`'s own.
    Ref<RenderTarget> depthTarget;

    /// While this is set, each thing is drawn with those of its passes whose value for the tag is that of the thing's
    /// own shader, and not at all when there is none. With an empty tag, with all of them.
    Ref<Shader> replacementShader;
    std::string replacementTag;

    Event<> beforeRender;
    Event<> afterRender;

    /// Draws once, now, enabled or not.
    void Render();

    void AddCommands(CameraStage stage, std::shared_ptr<CommandBuffer> buffer);
    void RemoveCommands(const std::shared_ptr<CommandBuffer>& buffer);
    void RemoveAllCommands() { commands.clear(); }

    bool Sees(int layer) const { return (cullingMask >> layer & 1) != 0; }
    Vector2 PixelSize() const;
    float Aspect() const { return PixelSize().x / PixelSize().y; }

    /// From the world to view space, which looks along -z. It follows the transform, without its scale, until one is
    /// set, and again after a reset.
    Matrix4 ViewMatrix() const;
    void SetViewMatrix(const Matrix4& matrix) { viewOverride = matrix; }
    void ResetViewMatrix() { viewOverride.reset(); }

    /// From view space to clip space, exactly as shaders get it.
    Matrix4 ProjectionMatrix() const;

    // Viewport points run from 0 to 1 and screen points in pixels, both from the lower left corner. The z of either
    // is the distance in front of the camera.
    Vector3 WorldToViewportPoint(Vector3 point) const;
    Vector3 WorldToScreenPoint(Vector3 point) const;
    Vector3 ScreenToWorldPoint(Vector3 point) const;

    /// Starts on the near plane.
    Ray ScreenPointToRay(Vector2 point) const;

private:
    friend class Graphics;

    void OnEnable() override;
    void OnDisable() override;

    std::optional<Matrix4> viewOverride;
    std::vector<std::pair<CameraStage, std::shared_ptr<CommandBuffer>>> commands;
    bool rendering = false;
};

}  // namespace tamrel
