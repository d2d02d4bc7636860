/*
 * The texts live in statics, so a call made before the panel exists loses nothing: LoadFinish
 * clones the template, and the clone's Start puts the latest stored texts on it. Once Instance is
 * set, SetProgress pushes them itself.
 */
#include "app/windows/ui_loading.h"

#include "engine/scene/scene_object.h"
#include "resources/pools/engine_asset_object.h"

namespace tamrel {

void UILoading::SetProgress(std::optional<std::string> titleStr, std::optional<std::string> contentStr) {
    // A missing text clears the stored one instead of keeping what the previous call left.
    title = std::move(titleStr).value_or("");
    content = std::move(contentStr).value_or("");
    // The handle is never released, so the bundle stays until the soft restart.
    if (!std::exchange(requested, true))
        std::make_shared<EngineAssetObjectCallBackD>()->Init<SceneObject>("prefab/ui/login/progress_g", "progress_g",
                                                                          &LoadFinish);
    SetActive(true);
    if (Instance) Instance->SetValue();
}

void UILoading::SetActive(bool active) {
    if (Instance) Instance->Owner().SetActive(active);
}

void UILoading::LoadFinish(SceneObject& original) {
    Instance = SceneObject::Clone(original).GetComponent<UILoading>();
}

void UILoading::SetValue() {
    if (txt_des) txt_des->SetText(title);
    if (txt_progress) txt_progress->SetText(content);
}

}  // namespace tamrel
