/*
 * Keeps the driver's copies in maps keyed by the asset's handle. A request for a texture or mesh
 * finds what has changed by version, size or changed area, and adds the bytes it uploads to the
 * shared stats. A texture can have both a copy of its own and a cell on a sheet, and the two are
 * brought up to date separately.
 */
#include "engine/render/device/residents.h"

#include <algorithm>

#include "base/error.h"
#include "base/log.h"

namespace tamrel {
namespace {

// A cell's margin imitates clamping and its sheet has no mipmaps, so textures that repeat or need
// mipmaps stay out.
bool SuitsPage(const Texture& texture) {
    return texture.Format() == PixelFormat::Rgba8 && !texture.Raw().empty() && texture.wrap == Wrap::Clamp &&
           !texture.mipmaps && std::max(texture.Width(), texture.Height()) <= TexturePages::kMaxSide;
}

std::unique_ptr<GpuTexture> MakeLike(const Texture& texture, PixelFormat format, int depthBits = 0) {
    return Within(texture.name,
                  [&] { return std::make_unique<GpuTexture>(texture.Width(), texture.Height(), format, depthBits); });
}

}  // namespace

GpuTexture& Residents::CopyOf(const Texture& texture) {
    // A texture without pixels is taken to be a render target, and the cast relies on it. A
    // depth-only target gives its depth buffer for sampling.
    if (texture.Raw().empty()) {
        const Buffers buffers = BuffersOf(static_cast<const RenderTarget&>(texture));
        return buffers.color ? *buffers.color : *buffers.depth;
    }

    std::unique_ptr<GpuTexture>& copy = textures[texture.GetHandle()].whole;
    PixelRect changed = texture.TakeChangedArea();
    if (!copy || copy->width != texture.Width() || copy->height != texture.Height()) {
        copy = MakeLike(texture, texture.Format());
        changed = {0, 0, texture.Width(), texture.Height()};
    }
    if (!changed.Empty()) {
        const size_t pixelSize = PixelSize(texture.Format());
        // With 4-byte pixels in rows of 64, an area starting at x 8, y 2 begins at byte (2 * 64 +
        // 8) * 4 = 544.
        copy->Upload(changed, &texture.Raw()[(size_t(changed.y) * texture.Width() + changed.x) * pixelSize],
                     texture.Width());
        stats.uploadedBytes += size_t(changed.width) * changed.height * pixelSize;
    }
    if (texture.mipmaps) copy->MakeMipmaps();
    return *copy;
}

const GpuGeometry& Residents::CopyOf(const Mesh& mesh) {
    MeshCopy& copy = meshes[mesh.GetHandle()];
    if (std::exchange(copy.version, mesh.Version()) != mesh.Version())
        stats.uploadedBytes += copy.geometry.Load(mesh.Vertices(), mesh.Indices());
    return copy.geometry;
}

Residents::Buffers Residents::BuffersOf(const RenderTarget& target) {
    TextureCopy& copy = textures[target.GetHandle()];
    const bool depthOnly = target.Format() == PixelFormat::Depth;
    if (!copy.whole && !depthOnly) copy.whole = MakeLike(target, target.Format());
    if (!copy.depth && (depthOnly || target.spec.depthBits > 0))
        copy.depth = MakeLike(target, PixelFormat::Depth, target.spec.depthBits);
    return {copy.whole.get(), copy.depth.get()};
}

const TexturePages::Cell* Residents::CellOf(const Texture& texture) {
    if (!SuitsPage(texture)) return nullptr;
    TextureCopy& copy = textures[texture.GetHandle()];
    if (std::exchange(copy.cellVersion, texture.Version()) != texture.Version()) {
        // A new size takes a new place before the old one is given back. When there is no room,
        // the next attempt comes with the next change of size; until then Paint uses the texture's
        // own copy.
        if (std::exchange(copy.cellSize, texture.Size()) != texture.Size())
            copy.cell = pages.Allocate(texture.Width(), texture.Height());
        if (copy.cell) stats.uploadedBytes += pages.Fill(*copy.cell, texture.Raw());
    }
    return copy.cell.get();
}

GpuProgram* Residents::ProgramOf(const Shader& shader, const ShaderFile::Pass& pass, uint32_t keywordMask) {
    ShaderCopy& copy = shaders[shader.GetHandle()];
    // The null entry stays when compiling fails, so a broken pass is not compiled again at each
    // draw.
    const auto [entry, isNew] = copy.programs.try_emplace({&pass, keywordMask});
    if (isNew) {
        try {
            entry->second = std::make_unique<GpuProgram>(shader.File(), pass, keywordMask);
        } catch (const Error& failure) {
            if (!std::exchange(copy.reported, true))
                LogError("shader \"{}\" does not compile: {}", shader.File().name, failure.what());
        }
    }
    return entry->second.get();
}

void Residents::DropDestroyed() {
    const auto destroyed = [](const auto& entry) { return !ObjectTable::Find(entry.first); };
    // Erasing a texture frees its cell, which refers to its page, so the pages have to go after
    // the textures.
    if (std::erase_if(textures, destroyed) > 0) pages.DropEmptyPages();
    std::erase_if(meshes, destroyed);
    std::erase_if(shaders, destroyed);
}

}  // namespace tamrel
