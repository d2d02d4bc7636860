/*
 * Uses a Light as a store of values: Start switches it off, and Refresh copies its position, range
 * and colour to the shader globals every frame.
 */
#include "world/effects/point_light.h"

#include "engine/render/graphics.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"

namespace tamrel {

void PointLight::Start() {
    plight = Owner().GetComponent<Light>();
    if (!plight) throw Error("it needs a Light on the same object");
    plight->SetEnabled(false);
    plight->cullingMask = -1;
    Refresh();
    // Reached only if a Light was found, as the throw above comes first.
    pointLight = this;
}

void PointLight::SetLight(float height, Color color, float intensity, float range) const {
    if (!plight) return;
    const Vector3 place = GetTransform().LocalPosition();
    // Only the height changes; x and z stay as placed.
    GetTransform().SetLocalPosition({place.x, height, place.z});
    plight->color = color;
    plight->intensity = intensity;
    plight->range = range;
}

void PointLight::Refresh() const {
    if (!plight) return;
    ShaderGlobals& globals = Service<Graphics>().globals;
    // The fourth component is the inverse range: 10 gives 0.1. The lower bound keeps a range of 0
    // from dividing by zero.
    globals.SetVector("_PointLightPosition", {plight->GetTransform().Position(), 1 / std::max(plight->range, 1e-6f)});
    globals.SetColor("_PointLightColor", plight->color * plight->intensity);
}

void PointLight::OnEnable() {
    Service<Graphics>().globals.keywords.Set("POINT_LIGHT_ON", true);
}

void PointLight::OnDisable() {
    Service<Graphics>().globals.keywords.Set("POINT_LIGHT_ON", false);
}

}  // namespace tamrel
