/*
 * Draws a frame in two steps hung on the engine's phases: Render paints the cameras in order of
 * depth and then the overlay, and Present finishes the frame and its bookkeeping. Each view
 * empties, fills, sorts and paints the same `list`, so only one view can be in progress at a time.
 * Display and painter come into being in Open(), which has to run before `painter` is used.
 */
#include "engine/render/graphics.h"

#include <algorithm>
#include <chrono>

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/host/device.h"
#include "engine/render/camera.h"
#include "engine/render/command_buffer.h"
#include "engine/render/device/painter.h"
#include "engine/render/lighting.h"
#include "engine/render/renderers/renderer.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"

namespace tamrel {
namespace {

/// How far in front of the screen and behind it the overlay reaches, in pixels.
constexpr float kOverlayDepth = 10000;

double MillisecondsFor(FunctionRef<void()> work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

Painter::View ViewOf(const Camera& camera) {
    return {camera.ViewMatrix(),
            camera.ProjectionMatrix(),
            camera.GetTransform().Position(),
            {camera.nearClip, camera.farClip, camera.orthographic ? 1 : 0, camera.orthographicSize}};
}

std::string_view TagOf(const ShaderFile::Pass& pass, std::string_view tag) {
    const auto found = pass.tags.find(tag);
    return found == pass.tags.end() ? std::string_view() : found->second;
}

// The first pass of the draw's own shader gives the value of the camera's tag, and every
// replacement pass with an equal value is painted. If the camera names a tag that the draw's
// shader lacks, the draw is left out.
void PaintReplaced(Painter& painter, const Draw& draw, const Camera& camera, int maxDetail) {
    const Shader* own = draw.material->shader;
    const std::string_view wanted = own ? TagOf(own->Passes(maxDetail).front(), camera.replacementTag) : "";
    if (wanted.empty() && !camera.replacementTag.empty()) return;
    for (const ShaderFile::Pass& pass : camera.replacementShader->Passes(maxDetail))
        if (TagOf(pass, camera.replacementTag) == wanted) painter.Paint(draw, *camera.replacementShader, pass);
}

}  // namespace

Graphics::Graphics(Engine& engine) : display(Engine::FindService<Display>()) {
    engine.On(Phase::Render).Add([this](const Frame&) { drawingMilliseconds = MillisecondsFor([&] { DrawFrame(); }); });
    engine.On(Phase::Present).Add([this](const Frame&) { Present(); });
}

Graphics::~Graphics() = default;

void Graphics::DrawMesh(Mesh& mesh, const Matrix4& transform, Material& material, int layer,
                        const PropertyBlock* properties) {
    if (layer < 0 || layer >= SceneObject::kLayerCount) throw Error("there is no layer {}", layer);
    // Slots from earlier frames are taken again: with 3 in use of 5, the fourth is overwritten.
    // Only when all are in use does the deque grow, which leaves references to its elements valid.
    if (immediateCount == immediateDraws.size()) immediateDraws.emplace_back();
    ImmediateDraw& draw = immediateDraws[immediateCount++];
    draw.mesh = mesh;
    draw.material = material;
    draw.transform = transform;
    draw.layer = layer;
    // A reused slot still has the values of its last draw.
    if (properties)
        draw.properties = *properties;
    else
        draw.properties.Clear();
}

void Graphics::Blit(const Texture* source, RenderTarget* destination, const Material* material, int pass) {
    if (source && source == destination) throw Error("\"{}\" cannot be drawn into itself", source->name);
    if (!material) material = &Material::Default(kCopyShader);
    if (!material->shader) throw Error("material \"{}\" has no shader", material->name);
    const auto passes = material->shader->Passes(globals.maxDetail);
    if (pass < 0 || pass >= std::ssize(passes))
        throw Error("shader \"{}\" has no pass {}", material->shader->name, pass);

    if (!wholeTarget) {
        wholeTarget = Create<Mesh>();
        // Maps 0 to 1 onto clip space, so (1, 0) lands at (1, -1), the lower right corner.
        const auto corner = [](float u, float v) { return Vertex{{2 * u - 1, 2 * v - 1, 0}, {}, {u, v}}; };
        wholeTarget->SetQuads(std::array{corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)});
    }
    Open().SetTarget(destination);
    painter->Cover({.mesh = wholeTarget, .material = material, .texture = source}, *material->shader, passes[pass]);
}

Picture Graphics::ReadPixels(const RenderTarget* source, std::optional<PixelRect> area) {
    Open().SetTarget(source);
    return painter->Read(area);
}

bool Graphics::CanRenderTo(PixelFormat format) {
    Open();
    return !std::ranges::count(withheld, format) && tamrel::CanRenderTo(format);
}

// A display of our own follows the screen size at each call; one that was provided is not resized
// here. The painter is built on the display, so it is made last.
Painter& Graphics::Open() {
    const glm::ivec2 size = Service<Device>().ScreenSize();
    if (!display) display = (ownDisplay = OpenOffscreen(size)).get();
    if (ownDisplay && ownDisplay->Size() != size) ownDisplay->Resize(size);
    if (!painter) painter = std::make_unique<Painter>(*display, globals);
    return *painter;
}

void Graphics::DrawFrame() {
    if (display) Open().BeginFrame();
    DrawCameras();
    // Every camera has had its turn by now. A DrawMesh call made while the overlay is collected
    // counts for the next frame.
    immediateCount = 0;
    DrawOverlay();
}

void Graphics::DrawCameras() {
    // An insertion sort keeps equal depths in their order without allocating.
    camerasByDepth.clear();
    // Each goes before the first camera with a greater depth: depths 2, 0, 2, 1 become 0, 1, 2, 2,
    // with the first 2 still ahead.
    for (Camera* camera : cameras)
        camerasByDepth.insert(
            std::ranges::find_if(camerasByDepth, [&](const Camera* other) { return other->depth > camera->depth; }),
            camera);
    for (Camera* camera : camerasByDepth)
        if (camera && camera->Running()) camera->Guard([&] { camera->Render(); });
}

void Graphics::DrawOverlay() {
    const Vector2 size = Service<Device>().ScreenSize();
    // Flipping z makes greater depths lie further from the viewer, and one unit is one pixel: at
    // 800 by 600, x runs from 0 to 800 and the half height is 300.
    const Painter::View view{Compose({}, {}, {1, 1, -1}),
                             glm::orthoRH_NO(0.0f, size.x, 0.0f, size.y, -kOverlayDepth, kOverlayDepth),
                             {size / 2.0f, -kOverlayDepth},
                             {-kOverlayDepth, kOverlayDepth, 1, size.y / 2}};
    list.Begin(view.viewFromWorld, view.clipFromView * view.viewFromWorld);
    collectingOverlay.Raise(list);
    // Leaves before Open(), so that an empty overlay opens no display.
    if (list.Size() == 0) return;

    list.Sort();
    Open().SetTarget(nullptr);
    // Clears depth alone, so that the cameras' picture stays beneath.
    painter->Clear(std::nullopt, true);
    painter->SetView(view);
    for (size_t i = 0; i < list.Size(); ++i) painter->Paint(list[i]);
    painter->Flush();
}

void Graphics::Present() {
    beforePresent.Raise();
    targets.EndFrame();
    CloseRendererGaps();
    if (!painter) return;
    lastFrame = painter->EndFrame();
    lastFrame.cpuMilliseconds = drawingMilliseconds;
    lastFrame.gpuMilliseconds = MillisecondsFor([&] { ownDisplay ? painter->Finish() : display->Present(); });
}

void Graphics::DrawView(const Camera& camera) {
    Collect(camera);
    // The globals hold the light of one camera at a time, so they are set before anything of this
    // view is painted.
    Service<Lighting>().Publish(globals, camera);

    Open().SetTarget(camera.target, camera.depthTarget);
    painter->Clear(camera.clear == CameraClear::Color ? std::optional(camera.backgroundColor) : std::nullopt,
                   camera.clear != CameraClear::Nothing);
    painter->SetView(ViewOf(camera));
    RunCommands(camera, CameraStage::BeforeOpaque);
    DrawListed(camera, 0, list.OpaqueCount());
    RunCommands(camera, CameraStage::AfterOpaque);
    DrawListed(camera, list.OpaqueCount(), list.Size());
}

void Graphics::Collect(const Camera& camera) {
    const Matrix4 viewFromWorld = camera.ViewMatrix();
    list.Begin(viewFromWorld, camera.ProjectionMatrix() * viewFromWorld);
    for (size_t i = 0; i < immediateCount; ++i) {
        const ImmediateDraw& draw = immediateDraws[i];
        // The draw points to the slot's properties, so the slot must stay as it is until the view
        // is painted.
        if (draw.mesh && camera.Sees(draw.layer))
            list.Add({draw.mesh, draw.mesh->Parts().front(), draw.transform, draw.material, &draw.properties});
    }
    for (Renderer* renderer : renderers)
        if (renderer && camera.Sees(renderer->Owner().Layer()))
            renderer->Guard([&] { renderer->Collect(camera, list); });
    collecting.Raise(camera, list);
    list.Sort();
}

void Graphics::RunCommands(const Camera& camera, CameraStage stage) {
    for (const auto& [when, buffer] : camera.commands)
        if (when == stage) Guarded([&, &buffer = buffer] { buffer->Run(*this); });
}

void Graphics::DrawListed(const Camera& camera, size_t first, size_t end) {
    if (first == end) return;
    // Commands may have drawn elsewhere.
    painter->SetTarget(camera.target, camera.depthTarget);
    painter->SetView(ViewOf(camera));
    for (size_t i = first; i < end; ++i) {
        if (camera.replacementShader)
            PaintReplaced(*painter, list[i], camera, globals.maxDetail);
        else
            painter->Paint(list[i]);
    }
    // Draws still waiting in a batch must go out before commands run or another target is set.
    painter->Flush();
}

// Each renderer knows its index as `place`, so the indices are written anew once the gaps are
// closed: of A, gap, B, the last moves from 2 to 1.
void Graphics::CloseRendererGaps() {
    if (std::erase(renderers, nullptr) == 0) return;
    for (size_t i = 0; i < renderers.size(); ++i) renderers[i]->place = i;
}

}  // namespace tamrel
