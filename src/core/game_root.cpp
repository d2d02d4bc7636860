/*
 * Fills `GameRoot`'s static handles from the start-up scene, and lists the active scene's roots.
 */
#include "core/game_root.h"

#include "core/event_system_switch.h"
#include "engine/render/camera.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"

namespace tamrel {
namespace {

SceneObject& Require(std::string_view name) {
    SceneObject* found = SceneObject::Find(name);
    if (!found) throw Error("the start-up scene has no active object \"{}\"", name);
    return *found;
}

}  // namespace

// The order decides what a failure leaves behind: without "Hud", the pool, canvas, UI camera and
// light are already replaced, while `mainCamera` and `eventSystem` are not.
void GameRoot::Setup(Transform* /*root*/) {
    poolObject = SceneObject::New("poolObject");
    poolObject->SetActive(false);
    Canvas = Require("Canvas").GetTransform();
    UICamera = Require("UICamera").GetTransform();
    UICam = UICamera->Owner().GetComponent<Camera>();
    // Looked up without `Require`, so a missing light gives an empty handle instead of an error.
    Directional_light = SceneObject::Find("Directional light");
    HudLayout = Require("Hud").GetTransform();
    mainCamera = Camera::Main();
    eventSystem = Require("EventSystem").GetOrAddComponent<EventSystemSwitch>();
}

// The list is a copy, so the caller may change the scene while walking it.
std::vector<Ref<SceneObject>> GameRoot::GetRootObject() {
    const auto& roots = Service<Scenes>().Active().Roots();
    return {roots.begin(), roots.end()};
}

}  // namespace tamrel
