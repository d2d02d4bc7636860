/*
 * Registers the adapter widgets and their members by name. `RegisterAdapterTypes` is the way in,
 * and it hands the two longer registrations to helpers. The quoted names are separate from the C++
 * identifiers, so renaming a member leaves its registered name as it was, and users of that name
 * depend on the string.
 */
#include "widgets/adapters/types.h"

#include "engine/object/type_builder.h"
#include "widgets/adapters/cover_fitters.h"
#include "widgets/adapters/gravity_background.h"
#include "widgets/adapters/screen_adapter.h"
#include "widgets/adapters/size_adapter.h"
#include "widgets/adapters/ui_canvas_match.h"
#include "widgets/adapters/ui_character_config.h"

namespace tamrel {
namespace {

void RegisterScreenAdapter(Registry& types) {
    // Changing a side moves nothing by itself. Adapters read the sides when `AdapteScreen` next
    // runs.
    types.Class<ScreenPadding>("ScreenPadding")
        .Constructor<>()
        .Property("left", &ScreenPadding::left)
        .Property("right", &ScreenPadding::right)
        .Property("top", &ScreenPadding::top)
        .Property("bottom", &ScreenPadding::bottom);
    // `padding` is null until an adapter starts or `SetOff` or `SetPadding` is called. Assigning
    // `horizitalOff` skips the new layout that `SetOff` brings about.
    types.Component<ScreenAdapter, UIComponent>("ScreenAdapter")
        .StaticProperty("padding", &ScreenAdapter::padding)
        .StaticProperty("horizitalOff", &ScreenAdapter::horizitalOff)
        .StaticProperty("adapters", &ScreenAdapter::adapters)
        .Function("SetOff", &ScreenAdapter::SetOff, "off")
        .Function("SetPadding", &ScreenAdapter::SetPadding, "left", "right", "top", "bottom")
        .Function("OnOrientationChange", &ScreenAdapter::OnOrientationChange)
        .Method("AdapteScreen", &ScreenAdapter::AdapteScreen);
}

// `SetRenderSettings` has an empty body, so calling it by name changes nothing. The values matter
// just to those who read them.
void RegisterCharacterConfig(Registry& types) {
    using C = UICharacterConfig;
    constexpr Scripts kOpen = Scripts::ReadWrite;
    types.Component<C>("UICharacterConfig")
        .Setting("characterSkyColor", &C::characterSkyColor, kOpen)
        .Setting("characterEquatorColor", &C::characterEquatorColor, kOpen)
        .Setting("characterGroundColor", &C::characterGroundColor, kOpen)
        .Setting("characterCubemap", &C::characterCubemap, kOpen)
        .Setting("intensityMultiplier", &C::intensityMultiplier, kOpen)
        .Setting("bounces", &C::bounces, kOpen)
        .Setting("ambientMode", &C::ambientMode, kOpen)
        .Method("SetRenderSettings", &C::SetRenderSettings);
}

}  // namespace

void RegisterAdapterTypes(Registry& types) {
    RegisterScreenAdapter(types);
    RegisterCharacterConfig(types);
    // `CoverFitter` is abstract, because `Enlarge` is pure virtual, and cannot be created itself.
    // Its `mode` is read in `OnEnable`, so a later change waits for the next enabling.
    types.Class<CoverFitter, UIComponent>("CoverFitter").HiddenFromScripts().Setting("mode", &CoverFitter::mode);
    types.Component<ScaleAdapte, CoverFitter>("ScaleAdapte").HiddenFromScripts();
    types.Component<SpinScaleAdapte, CoverFitter>("SpinScaleAdapte").HiddenFromScripts();
    // The two are read in `Match`. Left at 0 and 0, the comparison there is 0 < 0, and the height
    // is matched.
    types.Component<UICanvasMatch>("UICanvasMatch")
        .HiddenFromScripts()
        .Setting("width", &UICanvasMatch::width)
        .Setting("height", &UICanvasMatch::height);
    // With no target, the rectangle keeps its own place and size.
    types.Component<SizeAdapter, UIComponent>("SizeAdapter")
        .HiddenFromScripts()
        .Setting("targetRect", &SizeAdapter::targetRect);
    // Without `rect` the tilt is still worked out and kept in `cur_x` and `cur_y`, but nothing is
    // moved.
    types.Component<GravityBackground>("GravityBackground")
        .HiddenFromScripts()
        .Setting("rect", &GravityBackground::rect);
}

}  // namespace tamrel
