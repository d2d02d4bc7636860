/*
 * Feeds shaders every frame by two ways: global values with a keyword that follows the component's
 * enabling and disabling, or one material.
 */
#include "world/effects/shader_feeds.h"

#include "engine/render/graphics.h"
#include "engine/render/renderers/renderer.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"

namespace tamrel {

void BridgingGlobalEffect::Tick(const Frame&) {
    ShaderGlobals& globals = Service<Graphics>().globals;
    globals.SetVector("_PlayerPos", {GetTransform().Position(), 0});
    globals.SetFloat("_WorkDistance", _WorkDistance);
    globals.SetTexture("_NoiseTex", _NoiseTex);
}

void BridgingGlobalEffect::OnEnable() {
    Service<Graphics>().globals.keywords.Set("_OcclusionCulling", true);
}

void BridgingGlobalEffect::OnDisable() {
    Service<Graphics>().globals.keywords.Set("_OcclusionCulling", false);
}

void WaterReflect::Start() {
    // Being shared, the material carries the direction to whatever else uses it. Without a
    // renderer it stays null, and Tick writes nothing.
    if (const auto* renderer = Owner().GetComponent<Renderer>()) waterMaterial = renderer->SharedMaterial();
}

void WaterReflect::Tick(const Frame&) {
    if (waterLight && waterMaterial) waterMaterial->SetVector("_WaterLightDir", {waterLight->Forward(), 0});
}

}  // namespace tamrel
