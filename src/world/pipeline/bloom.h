#pragma once

#include <vector>

#include "engine/render/material.h"
#include "engine/render/render_target.h"

namespace tamrel {

/// The passes of the pipeline's shader. That of `UIBloom` has the first four.
struct PostProcessPass {
    static constexpr int BloomFilter = 0, BloomDownSample = 1, BloomUpSample = 2, FinalBlit = 3, ReverseDepth = 4,
                         HeightFog = 5;
};

enum class ToneMappingType { ACES, Reinhard, Photographic };

struct ToneSettings {
    float adaptedLum = 1;  ///< The exposure.
    ToneMappingType toneMappingType = ToneMappingType::Reinhard;

    void ApplyToneMapping(Material& material) const;
};

struct BloomSettings : ToneSettings {
    float bloomThreshold = 1;
    float bloomIntensity = 1;
    float knee = 0.5f;  ///< How far below the threshold the glow fades in; 0 for a hard edge.
};

/// Targets from the pool for the length of one effect. They go back together, however that ends.
class BorrowedTargets {
public:
    BorrowedTargets() = default;
    BorrowedTargets(const BorrowedTargets&) = delete;
    BorrowedTargets& operator=(const BorrowedTargets&) = delete;
    ~BorrowedTargets();

    /// No side is less than one pixel.
    RenderTarget& Borrow(int width, int height, PixelFormat format);

private:
    std::array<RenderTarget*, 12> targets{};
    size_t count = 0;
};

/// Blurs what is bright down a chain of ever smaller targets and up again.
class HighQualityBloom {
public:
    static constexpr int RT_COUNT = 5;

    HighQualityBloom();

    void UpdatingBloom(Material& material, const BloomSettings& settings) const;

    /// Leaves the glow bound to the material, for a final pass that must be drawn while `levels` lives.
    static void DoBloom(const Texture& source, Material& material, int levelCount, BorrowedTargets& levels);

private:
    float sampleScale;
};

}  // namespace tamrel
