/*
 * Owns one driver texture from creation to deletion. The constructor fixes its storage, Upload
 * fills it, and Bind hands it to a shader. Creating, uploading and building mipmaps all go through
 * BindForChange on the spare unit, while Bind works on the unit it is given. The object remembers
 * the filter and wrap mode it last set, and whether its mipmaps match its pixels, so that repeated
 * calls can skip the driver.
 */
#include "engine/render/device/gpu_texture.h"

#include <algorithm>
#include <string_view>

#include <GLES3/gl3.h>

#include "base/error.h"

namespace tamrel {
namespace {

/// Shaders never sample from this unit, so that a change to a texture disturbs no binding.
constexpr GLenum kSpareUnit = GL_TEXTURE15;

struct Layout {
    GLint storage;
    GLenum channels, type;
};

// Serves both the allocation and each Upload, so the two agree on the form of the pixels.
// `stencil` matters to the depth format alone. PackedFloat takes three half floats, 6 bytes a
// pixel, and leaves the packing to the driver.
Layout LayoutOf(PixelFormat format, bool stencil) {
    switch (format) {
        case PixelFormat::Rgba8: return {GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE};
        case PixelFormat::Rgb8: return {GL_RGB8, GL_RGB, GL_UNSIGNED_BYTE};
        case PixelFormat::Alpha8: return {GL_R8, GL_RED, GL_UNSIGNED_BYTE};
        case PixelFormat::Rg8: return {GL_RG8, GL_RG, GL_UNSIGNED_BYTE};
        case PixelFormat::RgbaHalf: return {GL_RGBA16F, GL_RGBA, GL_HALF_FLOAT};
        case PixelFormat::RedHalf: return {GL_R16F, GL_RED, GL_HALF_FLOAT};
        case PixelFormat::PackedFloat: return {GL_R11F_G11F_B10F, GL_RGB, GL_HALF_FLOAT};
        case PixelFormat::Depth: break;
    }
    if (stencil) return {GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL, GL_UNSIGNED_INT_24_8};
    return {GL_DEPTH_COMPONENT16, GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT};
}

// Counts from 1, so 0 is never a texture's serial.
uint64_t NextSerial() {
    static uint64_t last = 0;
    return ++last;
}

}  // namespace

bool CanRenderTo(PixelFormat format) {
    if (format == PixelFormat::Rgba8 || format == PixelFormat::Rgb8 || format == PixelFormat::Depth) return true;
    const std::string_view extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    return format != PixelFormat::Alpha8 && format != PixelFormat::Rg8 &&
           extensions.find("GL_EXT_color_buffer_float") != std::string_view::npos;
}

GpuTexture::GpuTexture(int width, int height, PixelFormat format, int depthBits)
    : width(width), height(height), format(format), serial(NextSerial()), hasStencil(depthBits > 16) {
    // Checked before a name is generated: the destructor does not run when the constructor throws,
    // so a name made earlier would leak.
    GLint limit = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &limit);
    if (std::max(width, height) > limit)
        throw Error("{}x{} pixels is more than this device's limit of {} a side", width, height, limit);

    glGenTextures(1, &id);
    BindForChange();
    const Layout layout = LayoutOf(format, hasStencil);
    glTexImage2D(GL_TEXTURE_2D, 0, layout.storage, width, height, 0, layout.channels, layout.type, nullptr);
    // The one stored channel is red. The swizzle makes a stored 128 read as (1, 1, 1, 128/255),
    // white with that alpha.
    if (format == PixelFormat::Alpha8) {
        for (const GLenum channel : {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B})
            glTexParameteri(GL_TEXTURE_2D, channel, GL_ONE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
    }
}

GpuTexture::~GpuTexture() {
    glDeleteTextures(1, &id);
}

void GpuTexture::Upload(PixelRect area, const void* pixels, int rowLength) {
    BindForChange();
    const Layout layout = LayoutOf(format, hasStencil);
    // Rows come without padding. At the driver's default alignment of 4, a row of 3 Rgb8 pixels
    // would be read as 12 bytes instead of 9.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, rowLength);
    glTexSubImage2D(GL_TEXTURE_2D, 0, area.x, area.y, area.width, area.height, layout.channels, layout.type, pixels);
    // The smaller levels still hold the old pixels. Until MakeMipmaps runs again, Bind picks a
    // filter that reads level 0 alone.
    hasMipmaps = false;
}

void GpuTexture::MakeMipmaps() {
    if (hasMipmaps) return;
    BindForChange();
    glGenerateMipmap(GL_TEXTURE_2D);
    hasMipmaps = true;
}

void GpuTexture::Bind(int unit, Filter filter, Wrap wrap) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, id);

    // OpenGL ES cannot filter depth.
    if (format == PixelFormat::Depth) filter = Filter::Point;
    const GLenum plain = filter == Filter::Point ? GL_NEAREST : GL_LINEAR;
    const GLenum withMipmaps = filter == Filter::Point      ? GL_NEAREST_MIPMAP_NEAREST
                               : filter == Filter::Bilinear ? GL_LINEAR_MIPMAP_NEAREST
                                                            : GL_LINEAR_MIPMAP_LINEAR;
    // Each value of `minFilter` goes with one value of `plain`, so one comparison covers both
    // filters. It starts at 0, which is no filter, so the first Bind replaces the driver's
    // default, which expects mipmaps.
    if (const GLenum wanted = hasMipmaps ? withMipmaps : plain; wanted != minFilter) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GLint(minFilter = wanted));
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GLint(plain));
    }

    const GLenum wanted = wrap == Wrap::Repeat   ? GL_REPEAT
                          : wrap == Wrap::Mirror ? GL_MIRRORED_REPEAT
                                                 : GL_CLAMP_TO_EDGE;
    if (wanted != wrapMode) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GLint(wrapMode = wanted));
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GLint(wanted));
    }
}

void GpuTexture::Attach() const {
    const GLenum depthPoint = hasStencil ? GL_DEPTH_STENCIL_ATTACHMENT : GL_DEPTH_ATTACHMENT;
    glFramebufferTexture2D(GL_FRAMEBUFFER, format == PixelFormat::Depth ? depthPoint : GL_COLOR_ATTACHMENT0,
                           GL_TEXTURE_2D, id, 0);
}

void GpuTexture::BindForChange() const {
    glActiveTexture(kSpareUnit);
    glBindTexture(GL_TEXTURE_2D, id);
}

}  // namespace tamrel
