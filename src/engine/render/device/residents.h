#pragma once

#include <map>
#include <unordered_map>

#include "engine/render/device/gpu_geometry.h"
#include "engine/render/device/gpu_program.h"
#include "engine/render/device/texture_pages.h"
#include "engine/render/frame_stats.h"
#include "engine/render/mesh.h"
#include "engine/render/render_target.h"
#include "engine/render/shader.h"

namespace tamrel {

/// The driver's copies of assets. Each is made when it is first asked for, brought up to date whenever it is asked for
/// again, and dropped after the frame in which its asset is destroyed.
class Residents {
public:
    struct Buffers {
        GpuTexture* color = nullptr;
        GpuTexture* depth = nullptr;
    };

    explicit Residents(FrameStats& stats) : stats(stats) {}

    GpuTexture& CopyOf(const Texture& texture);
    const GpuGeometry& CopyOf(const Mesh& mesh);
    Buffers BuffersOf(const RenderTarget& target);

    /// Null for a texture that does not suit a page, or when there is no room.
    const TexturePages::Cell* CellOf(const Texture& texture);

    /// Null when it does not compile, which is logged once for the shader.
    GpuProgram* ProgramOf(const Shader& shader, const ShaderFile::Pass& pass, uint32_t keywordMask);

    void DropDestroyed();

private:
    struct TextureCopy {
        std::unique_ptr<GpuTexture> whole, depth;
        std::unique_ptr<TexturePages::Cell> cell;
        uint64_t cellVersion = 0;
        Vector2 cellSize;
    };

    struct MeshCopy {
        GpuGeometry geometry;
        uint64_t version = 0;
    };

    struct ShaderCopy {
        std::map<std::pair<const ShaderFile::Pass*, uint32_t>, std::unique_ptr<GpuProgram>> programs;
        bool reported = false;
    };

    struct HandleHash {
        size_t operator()(Handle handle) const noexcept { return handle.index; }
    };

    template <class Copy>
    using ByAsset = std::unordered_map<Handle, Copy, HandleHash>;

    FrameStats& stats;
    TexturePages pages;
    ByAsset<TextureCopy> textures;
    ByAsset<MeshCopy> meshes;
    ByAsset<ShaderCopy> shaders;
};

}  // namespace tamrel
