/*
 * Describes the effect components to the registry in three groups: those that feed shaders, those
 * that show sprites, and small tools. The registered strings stand apart from the C++ names, so a
 * renamed field can keep its registered name. Settings point straight at fields, so a write runs
 * no setter, and when it takes effect depends on when the component next reads the field.
 */
#include "world/effects/types.h"

#include "engine/object/type_builder.h"
#include "world/effects/motion_tools.h"
#include "world/effects/point_light.h"
#include "world/effects/shader_feeds.h"
#include "world/effects/sorting_tools.h"
#include "world/effects/tamrel_sprite_renderer.h"
#include "world/effects/timing_tools.h"
#include "world/effects/tr_sprite_render_component.h"

namespace tamrel {
namespace {

// Settings registered without this take the builder's default access.
constexpr Scripts kOpen = Scripts::ReadWrite;

void RegisterShaderFeeds(Registry& types) {
    types.Component<PointLight>("PointLight").Property("plight", &PointLight::plight);
    types.Component<BridgingGlobalEffect>("BridgingGlobalEffect")
        .Setting("_NoiseTex", &BridgingGlobalEffect::_NoiseTex)
        .Setting("_WorkDistance", &BridgingGlobalEffect::_WorkDistance);
    types.Component<WaterReflect>("WaterReflect").Setting("waterLight", &WaterReflect::waterLight);
}

void RegisterSpriteRenderers(Registry& types) {
    using Fill = TRSpriteRenderComponent;
    // SetLayer and SetSize write through the renderer found in Awake, so they need one there.
    // SetSprite can do without, as Show checks.
    types.Component<TamrelSpriteRenderer>("TamrelSpriteRenderer")
        .Method("SetSprite", &TamrelSpriteRenderer::SetSprite, "abpath", "spritename")
        .Method("SetLayer", &TamrelSpriteRenderer::SetLayer, "layer")
        .Method("SetSize", &TamrelSpriteRenderer::SetSize, "x", "y");
    // Writing a sprite, the colour or the level as a setting sends nothing to the shader. After
    // changing a sprite, call InitOffset to work out the rectangles and then Apply, since
    // ApplyProperty writes only colour and level.
    types.Component<Fill>("TRSpriteRenderComponent")
        .StaticProperty("useMaterialProperty", &Fill::useMaterialProperty)
        .Setting("sprite", &Fill::sprite, kOpen)
        .Setting("spriteBack", &Fill::spriteBack, kOpen)
        .Setting("spriteFade", &Fill::spriteFade, kOpen)
        .Setting("color", &Fill::color, kOpen)
        .Setting("percent", &Fill::percent, kOpen)
        .Method("Apply", &Fill::Apply)
        .Method("ApplyProperty", &Fill::ApplyProperty)
        .Method("InitOffset", &Fill::InitOffset)
        .Method("SetColor", &Fill::SetColor, "c")
        .Method("SetPercent", &Fill::SetPercent, "p");
}

void RegisterTools(Registry& types) {
    types.Component<ParticleDelay>("ParticleDelay")
        .Setting("m_ParticleSystems", &ParticleDelay::m_ParticleSystems)
        .Setting("m_delayTime", &ParticleDelay::m_delayTime);
    types.Component<EffectLoopTools>("EffectLoopTools")
        .Setting("loopTimes", &EffectLoopTools::loopTimes)
        .Setting("loopTime", &EffectLoopTools::loopTime);
    // The layer is read once, at start; a later change needs a call to SetSortingOrder.
    types.Component<PartucleSortLayer>("PartucleSortLayer")
        .Setting("renderers", &PartucleSortLayer::renderers, kOpen)
        .Setting("particle", &PartucleSortLayer::particle, kOpen)
        .Setting("layer", &PartucleSortLayer::layer, kOpen)
        .Method("SetSortingOrder", &PartucleSortLayer::SetSortingOrder, "sortingOrder");
    // Read in Init, which runs at start, so it has to be set before then.
    types.Component<RenderQueueModifier>("RenderQueueModifier").Setting("offetQueue", &RenderQueueModifier::offetQueue);
    // Read every frame, so a new order shows from the next one.
    types.Component<SortOrderChange>("SortOrderChange").Setting("order", &SortOrderChange::order);
    types.Component<DrawLineMgr>("DrawLineMgr").Setting("p1", &DrawLineMgr::p1);
    types.Component<MotionTransform>("MotionTransform")
        .Setting("moveSpeed", &MotionTransform::moveSpeed)
        .Setting("rotateSpeed", &MotionTransform::rotateSpeed)
        .Setting("sinRange", &MotionTransform::sinRange)
        .Setting("frequency", &MotionTransform::frequency);
}

}  // namespace

void RegisterEffectTypes(Registry& types) {
    RegisterShaderFeeds(types);
    RegisterSpriteRenderers(types);
    RegisterTools(types);
}

}  // namespace tamrel
