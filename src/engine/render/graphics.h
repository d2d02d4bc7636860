#pragma once

#include <deque>
#include <memory>

#include "base/event.h"
#include "engine/render/draw_list.h"
#include "engine/render/frame_stats.h"
#include "engine/render/render_target.h"

namespace tamrel {

class Camera;
class Display;
class Engine;
class Painter;
class Renderer;
enum class CameraStage;

/// The service that draws the frame: the cameras by depth, then the overlay. It draws on the engine's `Display`
/// service, which must have been provided before; without one it opens an off-screen display when it first has
/// something to draw.
class Graphics {
public:
    static constexpr std::string_view kCopyShader = "Tamrel/Copy";

    explicit Graphics(Engine& engine);
    ~Graphics();

    ShaderGlobals globals;
    TargetPool targets;

    /// Lets what is no `Renderer` add draws for a camera. Listeners must change nothing in the scene.
    Event<const Camera&, DrawList&> collecting;

    /// The same for the overlay, whose space is screen pixels from the lower left corner.
    Event<DrawList&> collectingOverlay;

    /// The last moment at which the frame can be read from a window.
    Event<> beforePresent;

    /// Has every camera that sees `layer` draw the mesh in this frame. The properties are copied.
    void DrawMesh(Mesh& mesh, const Matrix4& transform, Material& material, int layer = 0,
                  const PropertyBlock* properties = nullptr);

    /// Draws one pass over the whole of `destination`, or of the screen for null, with `source` as the main texture.
    /// Without a material it copies.
    void Blit(const Texture* source, RenderTarget* destination, const Material* material = nullptr, int pass = 0);

    /// Reads a target, or the screen for null. Read a window at the end of the frame, when all has been drawn.
    Picture ReadPixels(const RenderTarget* source = nullptr, std::optional<PixelRect> area = {});

    /// False also for a format in `withheld`.
    bool CanRenderTo(PixelFormat format);

    /// Formats to answer as missing, as the drivers of many phones lack those of floating-point colour.
    std::vector<PixelFormat> withheld;

    const FrameStats& LastFrame() const { return lastFrame; }

private:
    friend class Camera;
    friend class Renderer;

    struct ImmediateDraw {
        Ref<Mesh> mesh;
        Ref<Material> material;
        Matrix4 transform;
        int layer = 0;
        PropertyBlock properties;
    };

    Painter& Open();
    void DrawFrame();
    void DrawCameras();
    void DrawOverlay();
    void Present();

    void DrawView(const Camera& camera);
    void Collect(const Camera& camera);
    void RunCommands(const Camera& camera, CameraStage stage);
    void DrawListed(const Camera& camera, size_t first, size_t end);
    void CloseRendererGaps();

    Display* display;
    std::unique_ptr<Display> ownDisplay;
    std::unique_ptr<Painter> painter;

    // Both in the order in which they were enabled. A renderer that leaves makes a gap until the frame ends.
    std::vector<Camera*> cameras;
    std::vector<Renderer*> renderers;

    std::vector<Ref<Camera>> camerasByDepth;
    std::deque<ImmediateDraw> immediateDraws;  ///< Reused from frame to frame.
    size_t immediateCount = 0;
    DrawList list;
    Owned<Mesh> wholeTarget;
    double drawingMilliseconds = 0;
    FrameStats lastFrame;
};

}  // namespace tamrel
