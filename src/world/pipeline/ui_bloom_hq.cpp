/*
 * After its camera has rendered, shrinks the bright parts of the picture through a chain of
 * targets, adds them up again on the way back, and composes the result into the texture of a raw
 * image. Camera and raw image may be set in any order, before or after Awake, because
 * CreateRenderTexture connects whichever are present. The levels are borrowed for one call of
 * AfterRender and must last until its final blit.
 */
#include "world/pipeline/ui_bloom_hq.h"

#include <cmath>

#include "engine/host/device.h"
#include "engine/object/bind.h"
#include "engine/render/graphics.h"
#include "engine/scene/engine.h"
#include "engine/ui/graphics/image.h"
#include "world/big_world.h"
#include "world/pipeline/ui_bloom.h"

namespace tamrel {
namespace {

// The sRGB curve: 0.5 becomes about 0.214.
float ToLinear(float gamma) {
    return gamma <= 0.04045f ? gamma / 12.92f : std::pow((gamma + 0.055f) / 1.055f, 2.4f);
}

// Halves the size and makes the width even: 270 by 135 becomes 136 by 67. A side may reach 0,
// which Borrow raises to one pixel.
glm::ivec2 NextLevel(glm::ivec2 size) {
    const glm::ivec2 half = size / 2;
    return {half.x + half.x % 2, half.y};
}

}  // namespace

void UIBloomHQ::Awake() {
    downTexture.assign(k_MaxPyramidSize, nullptr);
    upTexture.assign(k_MaxPyramidSize, nullptr);
    ownMaterial = Create<Material>(shader ? shader.Get() : &Shader::Require("Tamrel/UIBloomHQ"));
    material = ownMaterial;
    CreateRenderTexture();
}

void UIBloomHQ::SetCamera(Camera* camera) {
    const Action hook = Bind(this, &UIBloomHQ::AfterRender);
    // Removing the hook first means that setting the same camera twice still leaves it with one
    // hook.
    if (_camera) _camera->afterRender.Remove(hook);
    _camera = camera;
    if (!camera) return;
    camera->afterRender.Add(hook);
    if (colorBuffer1) camera->target = colorBuffer1;
}

void UIBloomHQ::CreateRenderTexture() {
    DestroyTargets();
    colorBuffer1 = NewBloomSource();
    colorBuffer1->name = "UI bloom TargetBuffers";
    colorBuffer = NewBloomResult("rawImage.texture");
    support = support && colorBuffer1->Format() == PixelFormat::RgbaHalf &&
              Service<Graphics>().CanRenderTo(PixelFormat::PackedFloat);
    // The camera and the image still refer to the old targets, so both are pointed at the new
    // ones.
    if (_camera) _camera->target = colorBuffer1;
    SetRawimage(rawImage);
}

void UIBloomHQ::SetRawimage(RawImage* image) {
    rawImage = image;
    if (!image) return;
    image->SetEnabled(true);
    image->SetTexture(colorBuffer);
}

void UIBloomHQ::AfterRender() {
    if (!Running() || !start || !material || !material->shader) return;
    if (!colorBuffer || !colorBuffer1 || colorBuffer1->Size() != Vector2(Service<Device>().ScreenSize()))
        CreateRenderTexture();

    const bool blooms = BigWorld::showBloom && support;
    BorrowedTargets levels;
    if (blooms) DoBloom(levels);
    material->keywords.Set("BLOOM", blooms && !fastMode);
    material->keywords.Set("BLOOM_LOW", blooms && fastMode);
    material->keywords.Set("FINALPASS", true);
    ApplyToneMapping(*material);
    Service<Graphics>().Blit(colorBuffer1, colorBuffer, material, Composite);
}

void UIBloomHQ::SetThreshold() const {
    // The small addend keeps the division below finite when softKnee is 0. A threshold of 1 with a
    // softKnee of 0.5 gives about {1, 0.5, 1, 0.5}.
    const float threshold = ToLinear(threshold1), knee = threshold * std::max(softKnee, 0.0f) + 0.00001f;
    material->SetVector("_Threshold", {threshold, threshold - knee, knee * 2, 0.25f / knee});
    material->SetVector("_Params", {ToLinear(clamp), 0, 0, 0});
}

void UIBloomHQ::DoBloom(BorrowedTargets& levels) {
    const float ratio = std::clamp(anamorphicRatio, -1.0f, 1.0f);
    // A ratio of 0 halves both sides. At 1 only the width is halved, and at -1 only the height,
    // which stretches the glow along the halved side.
    glm::ivec2 size = colorBuffer1->Size() / (2.0f - glm::max(Vector2(-ratio, ratio), 0.0f));
    const float octaves =
        std::log2(static_cast<float>(std::max({size.x, size.y, 1}))) + std::clamp(diffusion, -10.0f, 10.0f) - 10;
    // A width of 960 with a diffusion of 7 gives about 6.9 octaves: 6 levels and a scale of about
    // 1.41. The fraction keeps the spread changing between whole levels.
    const float sampleScale = octaves + 0.5f - std::floor(octaves);
    const int count = std::clamp(static_cast<int>(octaves), 1, k_MaxPyramidSize);
    material->SetFloat("_SampleScale", sampleScale);
    SetThreshold();

    Graphics& graphics = Service<Graphics>();
    RenderTarget* last = colorBuffer1;
    for (int i = 0; i < count; last = downTexture[i++], size = NextLevel(size)) {
        downTexture[i] = levels.Borrow(size.x, size.y, PixelFormat::PackedFloat);
        // Adding fastMode picks the cheaper pass, so the two of each pair must stay neighbours in
        // the enum.
        graphics.Blit(last, downTexture[i], material, (i == 0 ? Prefilter13 : Downsample13) + fastMode);
    }
    // Starts from the smallest level; with a single level nothing runs. Six levels borrow 6 + 5 =
    // 11 targets of the 12 that BorrowedTargets has room for, so a seventh would not fit.
    for (int i = count - 2; i >= 0; last = upTexture[i--]) {
        upTexture[i] = levels.Borrow(downTexture[i]->Width(), downTexture[i]->Height(), PixelFormat::PackedFloat);
        material->SetTexture("_BloomTex", downTexture[i]);
        graphics.Blit(last, upTexture[i], material, UpsampleTent + fastMode);
    }
    material->SetTexture("_BloomTex", last);
    // The strength is 0 at an intensity of 0, 1 at 10 and 3 at 20.
    material->SetVector("_Bloom_Settings", {sampleScale, std::exp2(intensity1 / 10) - 1, 0, count});
    material->SetColor("_Bloom_Color", {ToLinear(color.r), ToLinear(color.g), ToLinear(color.b), color.a});
}

void UIBloomHQ::DestroyTargets() const {
    Destroy(colorBuffer);
    Destroy(colorBuffer1);
}

}  // namespace tamrel
