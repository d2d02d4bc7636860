/*
 * Registers the widget layer's types with one registry. The root and two image types are described
 * here, and the others by the functions of their own folders, which `RegisterWidgetTypes` calls in
 * turn.
 */
#include "widgets/types.h"

#include "engine/object/type_builder.h"
#include "widgets/adapters/types.h"
#include "widgets/animated/types.h"
#include "widgets/controls/path_raw_image.h"
#include "widgets/controls/tamrel_sprite.h"
#include "widgets/controls/types.h"
#include "widgets/effects/types.h"
#include "widgets/events/types.h"
#include "widgets/hud/types.h"
#include "widgets/lists/types.h"
#include "widgets/pages/types.h"
#include "widgets/ui_root.h"

namespace tamrel {
namespace {

void RegisterRootAndImages(Registry& types) {
    // Scripts can read the root but not replace it; `UIRoot::Awake` sets it.
    types.Component<UIRoot>("UIRoot").StaticProperty("Instance", &UIRoot::Instance, Scripts::ReadOnly);
    types.Component<PathRawImage, RawImage>("PathRawImage").Method("LoadTexture", &PathRawImage::LoadTexture, "path");
    types.Component<TamrelSprite, Image>("TamrelSprite");
}

}  // namespace

// Every call adds to the same registry, so a new folder of widgets joins with one more line.
void RegisterWidgetTypes(Registry& types) {
    RegisterRootAndImages(types);
    RegisterHudTypes(types);
    RegisterUIEffectTypes(types);
    RegisterAnimatedTypes(types);
    RegisterAdapterTypes(types);
    RegisterControlWidgetTypes(types);
    RegisterEventWidgetTypes(types);
    RegisterPageTypes(types);
    RegisterLoopListTypes(types);
}

}  // namespace tamrel
