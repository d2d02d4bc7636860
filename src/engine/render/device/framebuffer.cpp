/*
 * Binds the screen or a pair of textures as the place to draw, and sets the GL state for each draw
 * and clear. Binding comes first, since the other steps work on whatever is bound. Clears of the
 * screen are put off: two flags record what is owed, and it is paid when a draw or a read depends
 * on it. Draw state goes through `Apply`, which skips a state equal to the last, so blending,
 * depth, culling, stencil, masks and scissor must not be changed behind its back.
 */
#include "engine/render/device/framebuffer.h"

#include <algorithm>
#include <utility>

#include <GLES3/gl3.h>

#include "base/error.h"

namespace tamrel {
namespace {

constexpr GLbitfield kDepthAndStencil = GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT;

GLenum ToGl(BlendFactor factor) {
    constexpr GLenum kFactors[] = {GL_ZERO,      GL_ONE,
                                   GL_SRC_COLOR, GL_ONE_MINUS_SRC_COLOR,
                                   GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA,
                                   GL_DST_COLOR, GL_ONE_MINUS_DST_COLOR,
                                   GL_DST_ALPHA, GL_ONE_MINUS_DST_ALPHA};
    return kFactors[int(factor)];
}

GLenum ToGl(Comparison comparison) {
    // GL numbers its eight comparisons in a row from GL_NEVER to GL_ALWAYS, so the enumerators
    // must keep that order.
    return GL_NEVER + GLenum(comparison);
}

GLenum ToGl(StencilAction action) {
    constexpr GLenum kActions[] = {GL_KEEP, GL_REPLACE, GL_INCR, GL_DECR};
    return kActions[int(action)];
}

bool Switch(GLenum feature, bool on) {
    on ? glEnable(feature) : glDisable(feature);
    return on;
}

bool UsesStencil(const Stencil& stencil) {
    return stencil.test != Comparison::Always || stencil.action != StencilAction::Keep;
}

/// Whether the draw leaves nothing of what was there where it reaches.
bool Replaces(const Framebuffer::State& state) {
    const RenderState& render = state.render;
    return render.blend == RenderState::kNoBlend && render.colorMask == 0b1111 &&
           render.depthTest == Comparison::Always && state.stencil.test == Comparison::Always &&
           state.stencil.writesColor && !state.scissor;
}

/// Whether the draw would pass everywhere on a cleared depth buffer, and leave it as it is.
bool IgnoresClearedDepth(const Framebuffer::State& state) {
    const Comparison test = state.render.depthTest;
    // Cleared depth is the farthest, 1, so these tests pass for anything nearer. Stencil use
    // counts too, because the same clear covers both buffers.
    return !state.render.depthWrite && !UsesStencil(state.stencil) &&
           (test == Comparison::Always || test == Comparison::LessEqual || test == Comparison::Less);
}

}  // namespace

Framebuffer::Framebuffer() {
    glGenFramebuffers(1, &id);
    // Clockwise triangles count as front, which decides what the culling in `Apply` drops.
    glFrontFace(GL_CW);
    glDisable(GL_DITHER);
}

Framebuffer::~Framebuffer() {
    glDeleteFramebuffers(1, &id);
}

void Framebuffer::BindScreen(int screenWidth, int screenHeight) {
    onScreen = true;
    format = PixelFormat::Rgba8;
    area = {0, 0, screenWidth, screenHeight};
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, area.width, area.height);
}

void Framebuffer::Bind(const GpuTexture* color, const GpuTexture* depth) {
    const GpuTexture& first = color ? *color : *depth;
    onScreen = false;
    format = first.format;
    area = {0, 0, first.width, first.height};
    glBindFramebuffer(GL_FRAMEBUFFER, id);
    const Attached wanted{color ? color->serial : 0, depth ? depth->serial : 0};
    if (std::exchange(attached, wanted) != wanted) Attach(color, depth);
    glViewport(0, 0, area.width, area.height);
}

void Framebuffer::Attach(const GpuTexture* color, const GpuTexture* depth) {
    // Detached first, so that the last pair's depth does not stay on when the new pair has none.
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_TEXTURE_2D, 0, 0);
    color ? color->Attach() : glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
    if (depth) depth->Attach();
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) return;
    // Forgets the pair, so that binding it again attaches and checks again instead of going on
    // with an incomplete framebuffer.
    attached = {};
    throw Error("this device cannot draw into pixel format {}", int(format));
}

void Framebuffer::Clear(std::optional<Color> color, bool depth) {
    if (color) glClearColor(color->r, color->g, color->b, color->a);
    if (color && onScreen) screenColorOwed = false;
    // Only noted here: `Prepare` clears once a draw needs it.
    if (depth && onScreen) screenDepthOwed = true;
    ClearNow((color ? GL_COLOR_BUFFER_BIT : 0) | (depth && !onScreen ? kDepthAndStencil : 0));
}

void Framebuffer::ClearNow(unsigned buffers) {
    if (buffers == 0) return;
    // Write masks and the scissor hold for clearing too.
    Apply({});
    glClear(buffers);
}

void Framebuffer::Prepare(State state, bool covering) {
    // A draw that replaces everything makes the black clear pointless, so the debt is dropped
    // before `Settle` would pay it.
    if (covering && onScreen && Replaces(state)) screenColorOwed = false;
    Settle();
    if (onScreen && screenDepthOwed) {
        if (IgnoresClearedDepth(state)) {
            // The buffer still holds old depths, which could fail the test. Passing always gives
            // what a cleared buffer would, and the debt stays for a later draw that writes or
            // needs depth.
            state.render.depthTest = Comparison::Always;
        } else {
            ClearNow(kDepthAndStencil);
            screenDepthOwed = false;
        }
    }
    // Comes last, since both clears above put the default state in place.
    Apply(state);
}

void Framebuffer::Apply(const State& state) {
    if (applied == state) return;
    applied = state;
    const auto& [render, stencil, scissor] = state;

    if (Switch(GL_BLEND, render.blend != RenderState::kNoBlend))
        glBlendFuncSeparate(ToGl(render.blend[0]), ToGl(render.blend[1]), ToGl(render.blend[2]), ToGl(render.blend[3]));
    // GL writes no depth while the depth test is off, so a draw that writes with `Always` still
    // needs it on.
    if (Switch(GL_DEPTH_TEST, render.depthWrite || render.depthTest != Comparison::Always))
        glDepthFunc(ToGl(render.depthTest));
    glDepthMask(render.depthWrite);
    if (Switch(GL_CULL_FACE, render.cull != Culling::Off))
        glCullFace(render.cull == Culling::Back ? GL_BACK : GL_FRONT);

    const int mask = stencil.writesColor ? render.colorMask : 0;
    // Bits 0 to 3 are red, green, blue and alpha: 0b0111 leaves alpha as it was.
    glColorMask(mask & 1, mask >> 1 & 1, mask >> 2 & 1, mask >> 3 & 1);
    if (Switch(GL_STENCIL_TEST, UsesStencil(stencil))) {
        glStencilFunc(ToGl(stencil.test), stencil.reference, 0xFF);
        glStencilOp(GL_KEEP, GL_KEEP, ToGl(stencil.action));
    }
    if (Switch(GL_SCISSOR_TEST, scissor.has_value()))
        glScissor(scissor->x, scissor->y, scissor->width, scissor->height);
}

Picture Framebuffer::Read(PixelRect rect) {
    if (format == PixelFormat::Depth) throw Error("a depth target has no colours to read");
    if (!rect.FitsIn(area.width, area.height))
        throw Error("cannot read {}x{} pixels at ({}, {}) out of {}x{}", rect.width, rect.height, rect.x, rect.y,
                    area.width, area.height);

    Settle();
    Picture picture(rect.width, rect.height);
    if (format == PixelFormat::Rgba8 || format == PixelFormat::Rgb8) {
        glReadPixels(rect.x, rect.y, rect.width, rect.height, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    } else {
        // GLES promises byte reads only for normalised colours; floating-point ones come as floats
        // and are converted.
        std::vector<Color> colors(picture.pixels.size());
        glReadPixels(rect.x, rect.y, rect.width, rect.height, GL_RGBA, GL_FLOAT, colors.data());
        std::ranges::transform(colors, picture.pixels.begin(), ToColor32);
    }
    if (onScreen)
        for (Color32& pixel : picture.pixels) pixel.a = 255;
    return picture;
}

void Framebuffer::Settle() {
    if (onScreen && screenColorOwed) Clear(Color{0, 0, 0, 1}, false);
}

}  // namespace tamrel
