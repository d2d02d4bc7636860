/*
 * Redirects a camera into a target that can hold bright values, and after each render adds glow
 * and tone mapping on the way into a second target. Awake makes both targets unless a result was
 * given beforehand, and AfterRender does the work. The two functions that make targets also serve
 * the finer bloom.
 */
#include "world/pipeline/ui_bloom.h"

#include "engine/host/device.h"
#include "engine/object/bind.h"
#include "engine/render/graphics.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"

namespace tamrel {

RenderTarget& NewBloomSource() {
    const glm::ivec2 size = Service<Device>().ScreenSize();
    const bool hasHalf = Service<Graphics>().CanRenderTo(PixelFormat::RgbaHalf);
    return Create<RenderTarget>(TargetSpec{size.x, size.y, hasHalf ? PixelFormat::RgbaHalf : PixelFormat::Rgba8, 16});
}

RenderTarget& NewBloomResult(std::string name) {
    const glm::ivec2 size = Service<Device>().ScreenSize();
    auto& target = Create<RenderTarget>(TargetSpec{size.x, size.y});
    target.name = std::move(name);
    return target;
}

void UIBloom::Awake() {
    camera_ = Owner().GetComponent<Camera>();
    if (!camera_) throw Error("it needs a Camera on the same object");
    postProcessMaterial =
        Create<Material>(postProcessShader ? postProcessShader.Get() : &Shader::Require("Tamrel/UIBloom"));
    bloom.emplace();
    // A given result brings its source with it, or none: the camera then draws to the screen.
    if (!colorBuffer) {
        colorBuffer1 = NewBloomSource();
        colorBuffer = NewBloomResult("UI Color Buffer Texture");
    }
    camera_->target = colorBuffer1;
    camera_->afterRender.Add(Bind(this, &UIBloom::AfterRender));
}

void UIBloom::AfterRender() {
    if (!Running() || !colorBuffer || !colorBuffer1) return;
    Graphics& graphics = Service<Graphics>();
    // While switched off, the picture still has to be copied to the screen, since the camera draws
    // into colorBuffer1.
    if (!start) return graphics.Blit(colorBuffer1, nullptr);

    Material& material = *postProcessMaterial;
    bloom->UpdatingBloom(material, *this);
    ApplyToneMapping(material);
    material.SetTexture("_Lut", bloomLut);
    // Switching the table on without a texture would make the shader sample nothing useful, so
    // both are required.
    material.keywords.Set("USE_LUT", useLut && bloomLut);

    BorrowedTargets levels;
    // The flag counts as 0 or 1, giving 5 levels, or 4 in fast mode.
    HighQualityBloom::DoBloom(*colorBuffer1, material, HighQualityBloom::RT_COUNT - useFastMode, levels);
    graphics.Blit(colorBuffer1, colorBuffer, &material, PostProcessPass::FinalBlit);
}

// Targets that were given from outside are destroyed here as well.
void UIBloom::OnDestroy() {
    if (!colorBuffer) return;
    Destroy(colorBuffer);
    Destroy(colorBuffer1);
}

}  // namespace tamrel
