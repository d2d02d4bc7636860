#include "world/pipeline/bloom.h"

#include <bit>
#include <cmath>

#include "engine/host/device.h"
#include "engine/render/graphics.h"
#include "engine/scene/engine.h"

namespace tamrel {
namespace {

int ClosestPowerOfTwo(int number) {
    const int below = static_cast<int>(std::bit_floor(static_cast<unsigned>(number)));
    return number - below < 2 * below - number ? below : 2 * below;
}

}  // namespace

void ToneSettings::ApplyToneMapping(Material& material) const {
    material.SetFloat("_Adapted_Lum", adaptedLum);
    material.keywords.Set("ACES", toneMappingType == ToneMappingType::ACES);
    material.keywords.Set("REINHARD", toneMappingType == ToneMappingType::Reinhard);
    material.keywords.Set("PHOTOGRAPHIC", toneMappingType == ToneMappingType::Photographic);
}

BorrowedTargets::~BorrowedTargets() {
    for (const RenderTarget* target : targets) Service<Graphics>().targets.GiveBack(target);
}

RenderTarget& BorrowedTargets::Borrow(int width, int height, PixelFormat format) {
    RenderTarget*& slot = targets.at(count++);
    slot = &Service<Graphics>().targets.Borrow({std::max(width, 1), std::max(height, 1), format});
    return *slot;
}

HighQualityBloom::HighQualityBloom() {
    const glm::ivec2 screen = Service<Device>().ScreenSize();
    const int half = std::max({screen.x / 2, screen.y / 2, 1});
    const float octaves = std::log2(static_cast<float>(half));
    sampleScale = (octaves + 0.5f - std::floor(octaves)) * 0.5f;
}

void HighQualityBloom::UpdatingBloom(Material& material, const BloomSettings& settings) const {
    const float knee = std::max(settings.knee, 0.0f);
    material.SetFloat("_Threshold", settings.bloomThreshold);
    material.SetFloat("_Intensity", settings.bloomIntensity);
    material.SetVector("_Curve", {settings.bloomThreshold - knee, knee * 2, knee > 0 ? 0.25f / knee : 0, 0});
    material.SetFloat("_SampleScale", sampleScale);
}

void HighQualityBloom::DoBloom(const Texture& source, Material& material, int levelCount, BorrowedTargets& levels) {
    Graphics& graphics = Service<Graphics>();
    const glm::ivec2 screen = Service<Device>().ScreenSize();
    const int width = ClosestPowerOfTwo(screen.x), height = ClosestPowerOfTwo(screen.y);

    std::array<RenderTarget*, RT_COUNT> down{};
    for (int i = 0; i < levelCount; ++i) {
        down[i] = &levels.Borrow(width >> (i + 1), height >> (i + 1), PixelFormat::Rgba8);
        graphics.Blit(i == 0 ? &source : down[i - 1], down[i], &material,
                      i == 0 ? PostProcessPass::BloomFilter : PostProcessPass::BloomDownSample);
    }
    material.SetTexture("_BloomTexture", down[levelCount - 1]);
    for (int i = levelCount - 2; i >= 0; --i) {
        RenderTarget& up = levels.Borrow(down[i]->Width(), down[i]->Height(), PixelFormat::Rgba8);
        graphics.Blit(down[i], &up, &material, PostProcessPass::BloomUpSample);
        material.SetTexture("_BloomTexture", &up);
    }
    material.keywords.Set("USE_BLOOM", true);
}

}  // namespace tamrel
