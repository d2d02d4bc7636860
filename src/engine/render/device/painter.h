#pragma once

#include "engine/render/device/framebuffer.h"
#include "engine/render/device/geometry_stream.h"
#include "engine/render/device/residents.h"
#include "engine/render/draw.h"

namespace tamrel {

class Display;

/// Hands draws to the driver in the order given, joining neighbours that look alike into one call.
class Painter {
public:
    struct View {
        Matrix4 viewFromWorld, clipFromView;
        Vector3 position;
        Vector4 lens;
    };

    Painter(Display& display, const ShaderGlobals& globals) : display(display), globals(globals) {}

    void BeginFrame() { framebuffer.BeginFrame(); }

    /// Leaves the screen ready to be shown.
    FrameStats EndFrame();

    /// Waits until the last pixel is drawn. With nobody to show a frame to, the driver would queue frames without end.
    void Finish();

    /// Null is the screen.
    void SetTarget(const RenderTarget* target, const RenderTarget* depthTarget = nullptr);
    void Clear(std::optional<Color> color, bool depth) { framebuffer.Clear(color, depth); }
    Picture Read(std::optional<PixelRect> area) { return framebuffer.Read(area.value_or(framebuffer.Area())); }

    void SetView(const View& view);

    /// Positions are in clip space from here on, and depth is ignored. Shaders still see the last view's camera.
    void SetScreenSpace();

    /// With every pass of the material's shader.
    void Paint(const Draw& draw);
    void Paint(const Draw& draw, const Shader& shader, const ShaderFile::Pass& pass);

    /// Paints a pass over the whole target, in screen space. The draw must reach every pixel.
    void Cover(const Draw& draw, const Shader& shader, const ShaderFile::Pass& pass);

    /// Draws what is being held back. Call it before anything else changes.
    void Flush();

private:
    /// Everything about a draw apart from its triangles.
    struct Look {
        bool JoinsWith(const Look& other) const;

        const Shader* shader;
        const ShaderFile::Pass* pass;
        const Material* material;
        const PropertyBlock* properties;
        GpuTexture* mainTexture;
        Filter filter;
        Wrap wrap;
        Framebuffer::State state;
    };

    Framebuffer::State StateFor(const Draw& draw, const ShaderFile::Pass& pass) const;
    PixelRect ScissorFor(Rect clip, const Matrix4& transform) const;
    const Texture& TextureFor(ShaderName name, const Look& look) const;
    void Append(const Draw& draw, Rect uv);

    void Apply(const Look& look, const Matrix4& worldFromModel);
    void SetInput(GpuProgram::Input& input, const Look& look);

    Display& display;
    const ShaderGlobals& globals;
    FrameStats stats;
    Framebuffer framebuffer;
    Residents residents{stats};
    GeometryStream stream;

    PropertyBlock engineInputs;
    Matrix4 clipFromWorld;
    bool screenSpace = false;
    bool covering = false;  ///< What is painted now reaches every pixel.
    std::optional<Look> batch;
};

}  // namespace tamrel
