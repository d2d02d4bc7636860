/*
 * Switches a button off and greys its image in one step, so the two states change together; going
 * back enables the button and passes a null material. A button without an Image is still switched.
 */
#include "widgets/effects/gray_button.h"

#include "engine/assets/built_in.h"
#include "engine/render/material.h"
#include "engine/ui/graphics/image.h"

namespace tamrel {

void GrayButton::SetGray(bool gray) {
    SetEnabled(!gray);
    if (auto* image = Owner().GetComponent<Image>())
        image->SetMaterial(gray ? &BuiltIn<Material>("chuangjue/mats/other/gray") : nullptr);
}

}  // namespace tamrel
