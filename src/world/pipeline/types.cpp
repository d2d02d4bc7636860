/*
 * Tells the type registry which members of the pipeline's components scripts can reach, and under
 * what names. RegisterPipelineTypes is the single way in: it registers the tone mapping enum, then
 * the scene settings, the renderer and the two interface blooms. The two templates add the
 * settings that several components inherit, and hand back the builder so that each component can
 * go on with its own. Nothing here keeps state beyond what goes into the registry.
 */
#include "world/pipeline/types.h"

#include "engine/object/type_builder.h"
#include "engine/ui/graphics/image.h"
#include "world/pipeline/cb_renderer.h"
#include "world/pipeline/ui_bloom.h"
#include "world/pipeline/ui_bloom_hq.h"

namespace tamrel {
namespace {

// Each Setting in this file is registered with this access, so changing it changes them all at
// once.
constexpr Scripts kOpen = Scripts::ReadWrite;

// T must derive from ToneSettings. A pointer such as &T::adaptedLum then has the type of a member
// of ToneSettings, not of T, so the builder's Setting has to accept members of a base class.
template <class T>
TypeBuilder<T> WithTone(Registry& types, const char* name) {
    return types.Component<T>(name)
        .Setting("adaptedLum", &T::adaptedLum, kOpen)
        .Setting("toneMappingType", &T::toneMappingType, kOpen);
}

// T must derive from BloomSettings, which brings the tone settings with it. This is why it can
// start from WithTone and add only the three values that BloomSettings itself declares.
template <class T>
TypeBuilder<T> WithBloom(Registry& types, const char* name) {
    return WithTone<T>(types, name)
        .Setting("bloomThreshold", &T::bloomThreshold, kOpen)
        .Setting("bloomIntensity", &T::bloomIntensity, kOpen)
        .Setting("knee", &T::knee, kOpen);
}

void RegisterSceneData(Registry& types) {
    using Data = GlobalSceneData;
    // The tone and bloom values come from WithBloom, so the chain lists only what GlobalSceneData
    // declares itself. A new field there stays unknown to scripts until it gets a line here. The
    // string is the name that scripts use, so renaming the C++ member alone does not disturb them.
    WithBloom<Data>(types, "GlobalSceneData")
        .Setting("useBloom", &Data::useBloom, kOpen)
        .Setting("useColorCorrection", &Data::useColorCorrection, kOpen)
        .Setting("lutTexture", &Data::lutTexture, kOpen)
        .Setting("useVignette", &Data::useVignette, kOpen)
        .Setting("sky", &Data::sky, kOpen)
        .Setting("middle", &Data::middle, kOpen)
        .Setting("ground", &Data::ground, kOpen)
        .Setting("useShadow", &Data::useShadow, kOpen)
        .Setting("shadowLight", &Data::shadowLight, kOpen)
        .Setting("shadowNearClip", &Data::shadowNearClip, kOpen)
        .Setting("shadowDistance", &Data::shadowDistance, kOpen)
        .Setting("shadowBias", &Data::shadowBias, kOpen)
        .Setting("shadowStr", &Data::shadowStr, kOpen)
        .Setting("shadowMaskColor", &Data::shadowMaskColor, kOpen)
        .Setting("usePointLight", &Data::usePointLight, kOpen)
        .Setting("lightColor", &Data::lightColor, kOpen)
        .Setting("lightRange", &Data::lightRange, kOpen)
        .Setting("lightIntensity", &Data::lightIntensity, kOpen)
        .Setting("lightHeight", &Data::lightHeight, kOpen)
        .Setting("useHeightFog", &Data::useHeightFog, kOpen)
        .Setting("followPlayer", &Data::followPlayer, kOpen)
        .Setting("fogColor", &Data::fogColor, kOpen)
        .Setting("fogRootHeight", &Data::fogRootHeight, kOpen)
        .Setting("fogHeightStart", &Data::fogHeightStart, kOpen)
        .Setting("fogHeightEnd", &Data::fogHeightEnd, kOpen)
        .Setting("lightampSpecularStr", &Data::lightampSpecularStr, kOpen)
        .Setting("lightmapSpecularTermStr", &Data::lightmapSpecularTermStr, kOpen);
}

void RegisterUIBlooms(Registry& types) {
    // The two targets are registered as properties, without the access flag that the settings
    // carry. They are filled in by Awake unless a result was given before.
    WithBloom<UIBloom>(types, "UIBloom")
        .Setting("camera_", &UIBloom::camera_, kOpen)
        .Setting("postProcessShader", &UIBloom::postProcessShader, kOpen)
        .Setting("useLut", &UIBloom::useLut, kOpen)
        .Setting("bloomLut", &UIBloom::bloomLut, kOpen)
        .Setting("useFastMode", &UIBloom::useFastMode, kOpen)
        .Setting("start", &UIBloom::start, kOpen)
        .Property("colorBuffer", &UIBloom::colorBuffer)
        .Property("colorBuffer1", &UIBloom::colorBuffer1);
    // This type derives from ToneSettings only and has bloom values of its own, such as threshold1
    // and softKnee, so it starts from WithTone. The camera is registered through its getter and
    // setter rather than as a field, because SetCamera also has to move the render hook and the
    // target from one camera to the next.
    WithTone<UIBloomHQ>(types, "UIBloomHQ")
        .Setting("intensity1", &UIBloomHQ::intensity1, kOpen)
        .Setting("threshold1", &UIBloomHQ::threshold1, kOpen)
        .Setting("softKnee", &UIBloomHQ::softKnee, kOpen)
        .Setting("clamp", &UIBloomHQ::clamp, kOpen)
        .Setting("diffusion", &UIBloomHQ::diffusion, kOpen)
        .Setting("anamorphicRatio", &UIBloomHQ::anamorphicRatio, kOpen)
        .Setting("color", &UIBloomHQ::color, kOpen)
        .Setting("fastMode", &UIBloomHQ::fastMode, kOpen)
        .Setting("shader", &UIBloomHQ::shader, kOpen)
        .Setting("start", &UIBloomHQ::start, kOpen)
        .Setting("support", &UIBloomHQ::support, kOpen)
        .Property("material", &UIBloomHQ::material)
        .Property("colorBuffer", &UIBloomHQ::colorBuffer)
        .Property("colorBuffer1", &UIBloomHQ::colorBuffer1)
        .Property("downTexture", &UIBloomHQ::downTexture)
        .Property("upTexture", &UIBloomHQ::upTexture)
        .Setting("_camera", &UIBloomHQ::GetCamera, &UIBloomHQ::SetCamera, kOpen)
        .Method("CreateRenderTexture", &UIBloomHQ::CreateRenderTexture)
        .Method("SetCameraLayer", &UIBloomHQ::SetCameraLayer, "mask")
        .Method("SetRawimage", &UIBloomHQ::SetRawimage, "rawImage");
}

}  // namespace

void RegisterPipelineTypes(Registry& types) {
    using enum ToneMappingType;
    // Registered before the components, whose toneMappingType setting is of this type.
    types.Enum<ToneMappingType>("ToneMappingType",
                                {{"ACES", ACES}, {"Reinhard", Reinhard}, {"Photographic", Photographic}});
    RegisterSceneData(types);
    // The four target and camera entries are const getters, so they offer a script nothing to
    // assign through. A new size goes through Scale, which also records the commands again and
    // redirects the camera.
    types.Component<CB_Renderer>("CB_Renderer")
        .StaticProperty("globalSceneData", &CB_Renderer::globalSceneData)
        .StaticProperty("Capture", &CB_Renderer::Capture)
        .Function("DeleteRendererList", &CB_Renderer::DeleteRendererList)
        .Property("MainCamera", &CB_Renderer::MainCamera)
        .Property("ColorRT", &CB_Renderer::ColorRT)
        .Property("DepthRT", &CB_Renderer::DepthRT)
        .Property("CameraDepthTexture", &CB_Renderer::CameraDepthTexture)
        .Method("Scale", &CB_Renderer::Scale, "w", "h");
    RegisterUIBlooms(types);
}

}  // namespace tamrel
