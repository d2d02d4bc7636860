/*
 * Turns draws into driver calls. Paint resolves a draw into a Look, then either adds its triangles
 * to the open batch or draws it at once; both ways lead through Apply, which sets the program, the
 * state and the inputs. A batch reads `engineInputs` when it is flushed and not when it is
 * painted, so Flush must come before the target or the view changes. It also keeps bare pointers
 * to materials and properties, which must live until then.
 */
#include "engine/render/device/painter.h"

#include <algorithm>
#include <cmath>

#include <GLES3/gl3.h>

#include "base/error.h"
#include "base/scope_exit.h"
#include "engine/host/display.h"
#include "engine/scene/frame.h"

namespace tamrel {
namespace {

constexpr std::string_view kErrorShader = "Tamrel/Error";

/// Beyond this, moving a mesh's vertices into a batch costs more than a call of its own.
constexpr size_t kMaxBatchedVertices = 1024;

const PropertyBlock kNoProperties;

/// The uniforms that the engine sets.
const ShaderName kWorldFromModel = "worldFromModel", kViewFromWorld = "viewFromWorld", kClipFromWorld = "clipFromWorld",
                 kCameraPosition = "cameraPosition", kCameraLens = "cameraLens", kTargetSize = "targetSize",
                 kGameTime = "gameTime";

// Keeps a range inside the mesh's indices: of 12, {9, 6} becomes {9, 3} and {20, 6} becomes {12,
// 0}, which Paint skips. Clamping `first` beforehand keeps the unsigned subtraction from wrapping
// round.
IndexRange Clamped(const Mesh& mesh, IndexRange range) {
    const auto total = uint32_t(mesh.Indices().size());
    const uint32_t first = std::min(range.first, total);
    return {first, std::min(range.count, total - first)};
}

/// Mirroring turns the order of corners round. What has been scaled flat no longer tells which way it was facing.
Culling CullingFor(Culling wanted, const Matrix4& transform) {
    // The triple product of the columns has the sign of the determinant: scaling x by -1 gives -1.
    // `wanted` must not be Off, since a mirrored Off would come out as Back; StateFor sees to
    // that.
    const float volume = dot(cross(Vector3(transform[0]), Vector3(transform[1])), Vector3(transform[2]));
    if (volume == 0) return Culling::Off;
    if (volume > 0) return wanted;
    return wanted == Culling::Back ? Culling::Front : Culling::Back;
}

/// Cheap and on the safe side: a comment that names the word counts too.
bool MayDiscard(const ShaderFile::Pass& pass) {
    return pass.fragment.find("discard") != std::string::npos;
}

}  // namespace

// Main textures are compared as driver textures, after Paint has resolved them, so draws of
// different textures on one sheet can still join. That is why the blocks are compared without
// theirs.
bool Painter::Look::JoinsWith(const Look& other) const {
    return pass == other.pass && mainTexture == other.mainTexture && filter == other.filter && wrap == other.wrap &&
           state == other.state && properties->SameApartFromMainTexture(*other.properties) &&
           (material == other.material ||
            (material->keywords == other.material->keywords && material->SameApartFromMainTexture(*other.material)));
}

void Painter::Finish() {
    glFinish();
}

// Anything still in the batch is dropped here, not drawn. Destroyed assets go last, when no batch
// points at their copies any more.
FrameStats Painter::EndFrame() {
    SetTarget(nullptr);
    framebuffer.Settle();
    stream.Rewind();
    residents.DropDestroyed();
    return std::exchange(stats, {});
}

void Painter::SetTarget(const RenderTarget* target, const RenderTarget* depthTarget) {
    // A batch is still open here only after a failure, and what it points at may have gone.
    if (std::exchange(batch, std::nullopt)) stream.DropBatch();

    if (target) {
        if (depthTarget && depthTarget->Size() != target->Size())
            throw Error("depth target \"{}\" is not the size of \"{}\"", depthTarget->name, target->name);
        const Residents::Buffers buffers = residents.BuffersOf(*target);
        framebuffer.Bind(buffers.color, depthTarget ? residents.BuffersOf(*depthTarget).depth : buffers.depth);
    } else {
        framebuffer.BindScreen(display.Size().x, display.Size().y);
    }
    engineInputs.SetVector(kTargetSize, {framebuffer.Area().width, framebuffer.Area().height, 0, 0});
    engineInputs.SetFloat(kGameTime, float(CurrentFrame().time));
}

void Painter::SetView(const View& view) {
    screenSpace = false;
    clipFromWorld = view.clipFromView * view.viewFromWorld;
    engineInputs.SetMatrix(kViewFromWorld, view.viewFromWorld);
    engineInputs.SetMatrix(kClipFromWorld, clipFromWorld);
    engineInputs.SetVector(kCameraPosition, {view.position, 1});
    engineInputs.SetVector(kCameraLens, view.lens);
}

void Painter::SetScreenSpace() {
    screenSpace = true;
    engineInputs.SetMatrix(kClipFromWorld, clipFromWorld = Matrix4());
}

void Painter::Paint(const Draw& draw) {
    const Shader& shader = draw.material->shader ? *draw.material->shader : Shader::Require(kErrorShader);
    for (const ShaderFile::Pass& pass : shader.Passes(globals.maxDetail)) Paint(draw, shader, pass);
}

void Painter::Paint(const Draw& draw, const Shader& shader, const ShaderFile::Pass& pass) {
    const Mesh& mesh = *draw.mesh;
    const IndexRange range = Clamped(mesh, draw.range);
    Look look{&shader, &pass, draw.material, draw.properties ? draw.properties : &kNoProperties};
    look.state = StateFor(draw, pass);
    if (range.count == 0 || (look.state.scissor && look.state.scissor->Empty())) return;
    // Counts passes painted, while `drawCalls` counts calls to the driver: ten draws joined in one
    // batch add 10 here and 1 there.
    ++stats.draws;

    const Batching batching = shader.File().batching;
    // Append copies a whole mesh. The clamped count can equal the total only when the range starts
    // at 0.
    const bool batched = batching != Batching::None && range.count == mesh.Indices().size() &&
                         mesh.Vertices().size() <= kMaxBatchedVertices;
    const Texture& texture = draw.texture ? *draw.texture : TextureFor(ShaderName::MainTexture(), look);
    // On a shared sheet, coordinates outside 0 to 1 would reach a neighbouring texture, so such
    // meshes get the texture's own copy.
    const bool paged = batched && batching == Batching::Textures && !screenSpace && mesh.UvWithinTexture();
    const TexturePages::Cell* cell = paged ? residents.CellOf(texture) : nullptr;
    look.mainTexture = cell ? &cell->Sheet() : &residents.CopyOf(texture);
    // Without mipmaps Bind gives both filters the same setting, so naming them alike lets such
    // draws join.
    look.filter = texture.filter == Filter::Trilinear && !texture.mipmaps ? Filter::Bilinear : texture.filter;
    look.wrap = texture.wrap;

    if (batch && !(batched && batch->JoinsWith(look))) Flush();
    if (batched) {
        if (!batch) batch = look;
        Append(draw, cell ? cell->uv : Rect{0, 0, 1, 1});
    } else {
        Apply(look, draw.transform);
        residents.CopyOf(mesh).DrawTriangles(range, 0, uint32_t(mesh.Vertices().size()) - 1);
    }
}

// Leaves the painter in screen space, so SetView must follow before anything is painted in the
// world. The first Flush sends earlier draws off without `covering`; the last has to run while it
// is still set, as Apply reads it at that moment.
void Painter::Cover(const Draw& draw, const Shader& shader, const ShaderFile::Pass& pass) {
    Flush();
    SetScreenSpace();
    covering = true;
    const ScopeExit done([this] { covering = false; });
    Paint(draw, shader, pass);
    Flush();
}

void Painter::Flush() {
    if (!batch) return;
    // Append has already moved the vertices into world space. The batch is reset last, so a
    // failure on the way leaves it for SetTarget to drop.
    Apply(*batch, Matrix4());
    stats.uploadedBytes += stream.DrawBatch();
    batch.reset();
}

Framebuffer::State Painter::StateFor(const Draw& draw, const ShaderFile::Pass& pass) const {
    Framebuffer::State state{pass.state, draw.stencil};
    RenderState& render = state.render;
    if (screenSpace) render = {render.blend, Comparison::Always, false, Culling::Off, render.colorMask};
    if (render.cull != Culling::Off) render.cull = CullingFor(render.cull, draw.transform);
    if (draw.clip) state.scissor = ScissorFor(*draw.clip, draw.transform);
    return state;
}

// Projects the four corners and gives the pixel rectangle around them. Clip space x from -0.5 to
// 0.5 becomes shares 0.25 to 0.75, or pixels 200 to 600 on a target 800 wide. A clip entirely off
// one side is squeezed to no width or height.
PixelRect Painter::ScissorFor(Rect clip, const Matrix4& transform) const {
    if (!(clip.width > 0 && clip.height > 0)) return {};
    const PixelRect area = framebuffer.Area();
    const Matrix4 clipFromModel = clipFromWorld * transform;
    Vector2 min(1), max(0);
    for (const Vector2& corner : {clip.Min(), clip.Max(), {clip.x, clip.Max().y}, {clip.Max().x, clip.y}}) {
        const Vector4 projected = clipFromModel * Vector4(corner, 0, 1);
        const Vector2 share = Vector2(projected) / projected.w * 0.5f + 0.5f;
        // A corner behind the camera has no place on the screen.
        if (projected.w <= 0 || std::isnan(share.x + share.y)) return area;
        min = glm::min(min, glm::max(share, 0.0f));
        max = glm::max(max, glm::min(share, 1.0f));
    }
    const Vector2 size(area.width, area.height);
    // Edges are rounded, not sizes, so two clips that share an edge meet without a gap or overlap.
    const glm::ivec2 low = round(min * size), high = round(max * size);
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

const Texture& Painter::TextureFor(ShaderName name, const Look& look) const {
    const Texture* texture = look.properties->FindTexture(name);
    if (!texture) texture = look.material->FindTexture(name);
    if (!texture) texture = look.shader->DefaultTexture(name);
    // Globals come after the shader's default, so a global texture shows just where the shader has
    // none.
    if (!texture) texture = globals.FindTexture(name);
    return texture ? *texture : Texture::White();
}

void Painter::Append(const Draw& draw, Rect uv) {
    const Mesh& mesh = *draw.mesh;
    stream.Reserve(mesh.Vertices().size(), mesh.Indices().size());
    // Mesh indices count from the mesh's own first vertex: with 8 vertices already in the stream,
    // index 2 becomes 10.
    const uint32_t first = stream.NextVertex();
    for (const uint32_t index : mesh.Indices()) stream.Add(first + index);
    for (Vertex vertex : mesh.Vertices()) {
        vertex.position = TransformPoint(draw.transform, vertex.position);
        vertex.normal = draw.transform * Vector4(vertex.normal, 0);
        // Squeezes the coordinates into the cell: where it starts at 0.25 and is 0.125 wide, 0.5
        // becomes 0.3125.
        vertex.uv = uv.Min() + vertex.uv * uv.Size();
        stream.Add(vertex);
    }
}

void Painter::Apply(const Look& look, const Matrix4& worldFromModel) {
    const uint32_t keywordMask = look.shader->KeywordMask(look.material->keywords, globals.keywords);
    GpuProgram* program = residents.ProgramOf(*look.shader, *look.pass, keywordMask);
    // The error shader stands in for one that does not compile, with its inputs still looked up
    // through the original look.
    if (!program) {
        const Shader& error = Shader::Require(kErrorShader);
        program = residents.ProgramOf(error, error.Passes(0).front(), 0);
        if (!program) throw Error("this device cannot compile the simplest shader");
    }
    framebuffer.Prepare(look.state, covering && !MayDiscard(*look.pass));
    engineInputs.SetMatrix(kWorldFromModel, worldFromModel);
    for (GpuProgram::Input& input : program->Use()) SetInput(input, look);
    ++stats.drawCalls;
}

void Painter::SetInput(GpuProgram::Input& input, const Look& look) {
    // Engine inputs come first, so that no material can replace a value such as `worldFromModel`.
    const auto firstOf = [&](auto find, const auto& otherwise) {
        for (const PropertyBlock* block : std::initializer_list<const PropertyBlock*>{
                 &engineInputs, look.properties, look.material, &look.shader->Defaults(), &globals})
            if (const auto* value = (block->*find)(input.name)) return *value;
        return otherwise;
    };

    if (input.kind == GpuProgram::Input::Kind::Numbers) {
        input.Set(firstOf(&PropertyBlock::FindVector, Vector4()));
    } else if (input.kind == GpuProgram::Input::Kind::Matrix) {
        input.Set(firstOf(&PropertyBlock::FindMatrix, Matrix4()));
    } else if (input.name == ShaderName::MainTexture()) {
        // Taken from the look, as a search by name would miss the draw's own texture and the
        // sheet.
        look.mainTexture->Bind(input.unit, look.filter, look.wrap);
    } else {
        const Texture& texture = TextureFor(input.name, look);
        // CopyOf may upload on the way, but on the spare unit, so inputs bound earlier in the loop
        // keep their textures.
        residents.CopyOf(texture).Bind(input.unit, texture.filter, texture.wrap);
    }
}

}  // namespace tamrel
