/*
 * LateTick copies the scene's settings into the material and the shader globals, and the camera
 * then renders into targets owned here. Commands attached after the opaque stage copy the depth
 * into a readable target and lay fog over the colour, while two camera hooks describe the view
 * before the render and bring the colour to the screen after it. Awake must build the material and
 * both command buffers before it calls Scale, because Scale records commands that refer to them.
 * New targets always mean recording again and pointing the camera at them.
 */
#include "world/pipeline/cb_renderer.h"

#include <glm/trigonometric.hpp>

#include "engine/host/device.h"
#include "engine/object/bind.h"
#include "engine/render/graphics.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "world/big_world.h"
#include "world/effects/point_light.h"
#include "world/pipeline/pipeline_shader.h"

namespace tamrel {
namespace {

// The recorded commands know the borrowed target only by this id, so borrowing, both blits and
// giving back must agree on it.
constexpr int kHeightFogTarget = 99;

std::vector<Ref<CB_Renderer>> cB_Renderers;

ShaderGlobals& Globals() {
    return Service<Graphics>().globals;
}

RenderTarget& NewTarget(const char* name, TargetSpec spec) {
    auto& target = Create<RenderTarget>(spec);
    target.name = name;
    return target;
}

std::shared_ptr<CommandBuffer> NewCommands(const char* name) {
    auto commands = std::make_shared<CommandBuffer>();
    commands->name = name;
    return commands;
}

void UpdatePointLight(const GlobalSceneData& scene) {
    PointLight* light = PointLight::pointLight;
    if (!light) return;
    light->SetEnabled(scene.usePointLight);
    if (scene.usePointLight)
        light->SetLight(scene.lightHeight, scene.lightColor, scene.lightIntensity, scene.lightRange);
}

void PublishLighting(const GlobalSceneData& scene) {
    ShaderGlobals& globals = Globals();
    globals.SetFloat("_LMSpecularStr", scene.lightampSpecularStr);
    globals.SetFloat("_LMSpecularTermStr", scene.lightmapSpecularTermStr);
    globals.SetColor("_ShadowMaskColor", scene.shadowMaskColor);
    globals.SetColor("_CharactorGISky", scene.sky);
    globals.SetColor("_CharactorGIMiddle", scene.middle);
    globals.SetColor("_CharactorGIGround", scene.ground);
}

}  // namespace

void CB_Renderer::DeleteRendererList() {
    // The list is emptied before the first Destroy, so the loop walks a copy that nothing run by a
    // destruction can change.
    for (CB_Renderer* renderer : std::exchange(cB_Renderers, {})) Destroy(renderer);
}

void CB_Renderer::Awake() {
    mainCamera = Owner().GetComponent<Camera>();
    if (!mainCamera) throw Error("it needs a Camera on the same object");
    material = Create<Material>(&LoadPipelineShader("CB_Renderer"));
    shadowCamera.emplace(*mainCamera);
    highQualityBloom.emplace();
    reverseDepthCmd = NewCommands("Reverse Depth Buffer");
    heightFogCmd = NewCommands("Height Fog Buffer");

    // Targets of no size would show nothing, so before the world knows the screen's size the screen's own is taken.
    const glm::ivec2 screen = Service<Device>().ScreenSize();
    BigWorld::widht > 0 ? Scale(BigWorld::widht, BigWorld::height) : Scale(screen.x, screen.y);
    mainCamera->AddCommands(CameraStage::AfterOpaque, reverseDepthCmd);
    mainCamera->beforeRender.Add(Bind(this, &CB_Renderer::DescribeView));
    mainCamera->afterRender.Add(Bind(this, &CB_Renderer::DrawToScreen));
    // Registration comes last, so a renderer whose Awake threw is not listed. Entries that have
    // become null are dropped on the way.
    std::erase(cB_Renderers, nullptr);
    cB_Renderers.emplace_back(this);
}

void CB_Renderer::Scale(int w, int h) {
    if (!mainCamera || !heightFogCmd) throw Error("the pipeline has not woken");
    // Once the device has failed this test, support stays false for this renderer, and
    // DrawToScreen then skips bloom and turns the fog keyword off.
    support = support && Service<Graphics>().CanRenderTo(PixelFormat::PackedFloat);
    colorBuffer = NewTarget("", {w, h, support ? PixelFormat::PackedFloat : PixelFormat::Rgba8});
    depthBuffer = NewTarget("Depth RT", {w, h, PixelFormat::Depth, 24});
    reverseDepthBuffer = NewTarget("CameraDepthTexture", {w, h, support ? PixelFormat::RedHalf : PixelFormat::Rgba8});
    RecordCommands();
    Globals().SetTexture("_GrabTextureContom", colorBuffer);
    mainCamera->target = colorBuffer;
    mainCamera->depthTarget = depthBuffer;
}

// The same command buffers are cleared and filled again, so one that is already attached to the
// camera need not be attached anew.
void CB_Renderer::RecordCommands() {
    reverseDepthCmd->Clear();
    reverseDepthCmd->SetGlobalTexture("_RawDepthTexture", depthBuffer);
    reverseDepthCmd->Blit(colorBuffer, reverseDepthBuffer, material, PostProcessPass::ReverseDepth);

    heightFogCmd->Clear();
    // The fog pass reads the colour buffer and its result must end up there, but a pass cannot
    // reliably sample the target it is writing. So it draws into a borrowed target of the same
    // spec, which is then copied back.
    heightFogCmd->BorrowTarget(kHeightFogTarget, colorBuffer->spec);
    heightFogCmd->Blit(colorBuffer, kHeightFogTarget, material, PostProcessPass::HeightFog);
    heightFogCmd->Blit(kHeightFogTarget, colorBuffer);
    heightFogCmd->GiveBackTarget(kHeightFogTarget);
}

void CB_Renderer::LateTick(const Frame&) {
    if (!mainCamera || !colorBuffer) return;

    Globals().SetTexture("_CameraDepthTexture", reverseDepthBuffer);
    if (globalSceneData) UpdateData(*globalSceneData);
    CreateViewPortCorner();
    shadowCamera->UpdateShadow(globalSceneData);
}

void CB_Renderer::UpdateData(const GlobalSceneData& scene) {
    UpdatePointLight(scene);
    UpdateHeightFog(scene);
    Globals().keywords.Set("VIGNETTE", scene.useVignette);
    material->SetTexture("_RGBLutTexture", scene.lutTexture);
    material->keywords.Set("COLOR_CORRECTION_ON", scene.useColorCorrection && scene.lutTexture);
    highQualityBloom->UpdatingBloom(*material, scene);
    scene.ApplyToneMapping(*material);
    PublishLighting(scene);
}

void CB_Renderer::UpdateHeightFog(const GlobalSceneData& scene) {
    // The flag remembers whether the commands are attached, so they are added or removed only when
    // the setting changes. With fog on for three frames in a row, only the first adds them.
    if (std::exchange(heightFogRendering, scene.useHeightFog) != scene.useHeightFog) {
        if (heightFogRendering)
            mainCamera->AddCommands(CameraStage::AfterOpaque, heightFogCmd);
        else
            mainCamera->RemoveCommands(heightFogCmd);
    }
    material->keywords.Set("USE_HEIGHT_FOG", scene.useHeightFog);
    // Both heights are relative to the root: a root of 10 with a start of 2 and an end of 30 gives
    // 12 and 40.
    material->SetFloat("_HeightFogStart", scene.fogRootHeight + scene.fogHeightStart);
    material->SetFloat("_HeightFogEnd", scene.fogRootHeight + scene.fogHeightEnd);
    material->SetColor("_HeightFogColor", scene.fogColor);
}

void CB_Renderer::CreateViewPortCorner() const {
    const Transform& eye = mainCamera->GetTransform();
    // With a far clip of 1000 and a field of view of 60 degrees this is 1000 * tan(30), about 577.
    // At 16:9 the half width below is then about 1026.
    const float halfHeight = mainCamera->farClip * std::tan(glm::radians(mainCamera->fieldOfView) / 2);
    const Vector4 ahead(eye.Forward() * mainCamera->farClip, 0), toTop(eye.Up() * halfHeight, 0);
    const Vector4 toRight(eye.Right() * halfHeight * mainCamera->Aspect(), 0);
    // The corners run top left, top right, bottom left, bottom right. The transpose turns each
    // from a column into a row.
    const Matrix4 columns(ahead - toRight + toTop, ahead + toRight + toTop, ahead - toRight - toTop,
                          ahead + toRight - toTop);
    Globals().SetMatrix("_ViewPortRay", glm::transpose(columns));
}

/// The corner rays hold only for a perspective camera, and only until something moves it later in the frame.
void CB_Renderer::DescribeView() {
    const Matrix4 projection = mainCamera->ProjectionMatrix();
    material->SetMatrix("_ViewFromClip", glm::inverse(projection));
    material->SetMatrix("_WorldFromView", glm::inverse(mainCamera->ViewMatrix()));
    material->SetVector("_ViewShape",
                        {1 / projection[0].x, 1 / projection[1].y, mainCamera->farClip, mainCamera->orthographic});
}

void CB_Renderer::DrawToScreen() {
    const bool withEffects = support && BigWorld::showBloom && globalSceneData;
    BorrowedTargets levels;
    // Cleared on every draw, so that a frame without bloom does not inherit the keyword from an
    // earlier one.
    material->keywords.Set("USE_BLOOM", false);
    if (!withEffects) material->keywords.Set("USE_HEIGHT_FOG", false);
    if (withEffects && globalSceneData->useBloom)
        HighQualityBloom::DoBloom(*colorBuffer, *material, HighQualityBloom::RT_COUNT, levels);
    Service<Graphics>().Blit(colorBuffer, nullptr, material, PostProcessPass::FinalBlit);
}

void CB_Renderer::OnDestroy() {
    shadowCamera.reset();
    if (!mainCamera) return;
    // The targets are owned by this component and go with it, so the camera has to let go of them
    // first.
    mainCamera->target = mainCamera->depthTarget = nullptr;
    mainCamera->RemoveAllCommands();
}

}  // namespace tamrel
