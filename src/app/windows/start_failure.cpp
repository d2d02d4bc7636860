/*
 * Clones a built-in template and writes the failure into it; the template must have a Text at
 * "Panel/Message/Text", as the lookup is not tested.
 */
#include "app/windows/start_failure.h"

#include "engine/assets/built_in.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/text.h"

namespace tamrel {

void ShowStartFailure(std::string_view failure) {
    SceneObject& panel = SceneObject::Clone(BuiltIn<SceneObject>("templates/start_failure"));
    Text& text = *panel.GetTransform().Find("Panel/Message/Text")->Owner().GetComponent<Text>();
    text.SetText(std::string(failure));
}

}  // namespace tamrel
