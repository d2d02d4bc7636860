/*
 * Registers the animated widgets by name, in three groups: bars and flip books, tweens, and model
 * graphics. Where a C++ signature does not suit a caller by name, a small lambda stands in
 * between, to fill in missing arguments or to reach a public method in place of a private handler.
 * The order of the quoted argument names follows the parameters of the function beside them.
 */
#include "widgets/animated/types.h"

#include "engine/object/type_builder.h"
#include "widgets/animated/exp_slider.h"
#include "widgets/animated/fade_slider.h"
#include "widgets/animated/flip_books.h"
#include "widgets/animated/tween_widgets.h"
#include "widgets/animated/ui_sprite_animation_2d.h"

namespace tamrel {
namespace {

constexpr Scripts kOpen = Scripts::ReadWrite;
using TextOrNil = std::optional<std::string>;

void RegisterBarsAndFlipBooks(Registry& types) {
    // `curValue` is the plain field, so assigning it does not redraw the bar. The picture follows
    // when `SetValue` next runs.
    types.Component<ExpSlider>("ExpSlider")
        .Setting("speed", &ExpSlider::speed, kOpen)
        .Setting("handle", &ExpSlider::handle, kOpen)
        .Setting("hanleWidth", &ExpSlider::hanleWidth, kOpen)
        .Property("curValue", &ExpSlider::curValue)
        .Property("callBack", &ExpSlider::callBack)
        .Method("AddQueue", &ExpSlider::AddQueue, "value", "isDirect")
        .Method("SetSlider", &ExpSlider::SetSlider, "value")
        .Method("ActiveHandle", &ExpSlider::ActiveHandle, "active");
    // `factor` applies per frame, not per second, and is clamped to 0 to 1 where it is used. At
    // 0.2, a gap of 0.5 shrinks to 0.4 in one frame.
    types.Component<FadeSlider>("FadeSlider")
        .Setting("target", &FadeSlider::target)
        .Setting("factor", &FadeSlider::factor);
    // Whether it cycles is settled in `Start`, so a `count` that is corrected later does not set
    // it going. `SetIndex` throws for an index outside the list, and while the cycle runs, the
    // next tick replaces what it chose.
    types.Component<AnimSprite>("AnimSprite")
        .Setting("sprites", &AnimSprite::sprites, kOpen)
        .Setting("img", &AnimSprite::img, kOpen)
        .Setting("count", &AnimSprite::count, kOpen)
        .Method("SetIndex", &AnimSprite::SetIndex, "index");
    // `Pause` leaves the current sprite in view, and a later `Play` begins again at the first.
    // `Clear` also hides the image and drops its override sprite.
    types.Component<SpriteEffect>("SpriteEffect")
        .Setting("sprites", &SpriteEffect::sprites)
        .Setting("interval", &SpriteEffect::interval)
        .Setting("loop", &SpriteEffect::loop)
        .Method("Play", &SpriteEffect::Play, "finish")
        .Method("Pause", &SpriteEffect::Pause)
        .Method("Clear", &SpriteEffect::Clear);
}

// `T` needs public `Press` and `Release`, since its pointer handlers are private. The builder is
// returned so that the caller can add the settings of its own type.
template <class T>
TypeBuilder<T> RegisterPressEffect(Registry& types, std::string_view name) {
    // The event data is ignored, so the effect is the same whatever is passed.
    const auto press = [](T& self, const std::shared_ptr<PointerData>&) { self.Press(); };
    const auto release = [](T& self, const std::shared_ptr<PointerData>&) { self.Release(); };
    return types.Component<T>(name)
        .Method("OnPointerDown", press, "eventData")
        .Method("OnPointerUp", release, "eventData");
}

void RegisterTweens(Registry& types) {
    types.Component<ImageFadeTween>("ImageFadeTween");
    // `scale` and `duration` go through setters that raise negative values to 0. Like the other
    // three, they are read in `OnEnable`, so a change takes effect at the next enabling.
    types.Component<TweenDoScale>("TweenDoScale")
        .Setting("ease", &TweenDoScale::ease)
        .Setting("loop", &TweenDoScale::loop)
        .Setting("update", &TweenDoScale::update)
        .Setting("scale", &TweenDoScale::Scale, &TweenDoScale::SetScale)
        .Setting("duration", &TweenDoScale::Duration, &TweenDoScale::SetDuration);
    // `tw` is empty until the first press makes the tween.
    RegisterPressEffect<TweenScale>(types, "TweenScale")
        .Setting("endScale", &TweenScale::endScale, kOpen)
        .Setting("duration", &TweenScale::duration, kOpen)
        .Property("tw", &TweenScale::tw);
    // `downEndScale` is read at each press, so a change counts from the next one.
    RegisterPressEffect<ButtonTween>(types, "ButtonTween").Setting("downEndScale", &ButtonTween::downEndScale, kOpen);
}

void RegisterModelGraphics(Registry& types) {
    using Picked = UISpriteAnimation2D;
    using Playing = UISpriteAutoAnimation2D;
    // A missing path becomes an empty string, and a missing `isEffect` becomes false.
    const auto pick = [](Picked& self, const TextOrNil& path, LuaTable table, std::optional<bool> isEffect) {
        self.SetMeshModelData(path.value_or(""), std::move(table), isEffect.value_or(false));
    };
    // The index is accepted but not used. The count depends on the name alone.
    const auto count = [](Picked& self, std::string_view name, std::optional<int>) { return self.GetAnimCount(name); };
    // Just the path and the name may be missing here. The remaining arguments have no defaults.
    const auto play = [](Playing& self, const TextOrNil& path, bool isEffect, const TextOrNil& name, bool loop,
                         bool cent, float speed, float lifetime) {
        self.SetMeshModelData(path.value_or(""), isEffect, name.value_or(""), loop, cent, speed, lifetime);
    };
    types.Component<Picked, Graphic>("UISpriteAnimation2D")
        .Method("SetMeshModelData", pick, "path", "luaTable", "isEffect")
        .Method("SetAnimByName", &Picked::SetAnimByName, "name", "index")
        .Method("GetAnimCount", count, "name", "index");
    // `SetMeshModelData` is registered here under the same name as on the base, but with seven
    // arguments in place of three, so a call has to suit the type it is made on.
    types.Component<Playing, Picked>("UISpriteAutoAnimation2D")
        .Setting("cent", &Playing::cent, kOpen)
        .Setting("loop", &Playing::loop, kOpen)
        .Property("curAnimTime", &Playing::curAnimTime)
        .Property("lifeTime", &Playing::lifeTime)
        .Property("startTime", &Playing::startTime)
        .Method("SetMeshModelData", play, "path", "isEffect", "aniName", "loop", "cent", "speed", "lifetime")
        .Method("PlayAnimByName", &Playing::PlayAnimByName, "name", "loop");
    // Adds no members of its own here, just the name and its base.
    types.Component<UICharSpriteAutoAnimation2D, Playing>("UICharSpriteAutoAnimation2D");
}

}  // namespace

// The three groups do not refer to each other's types. Within the last, a base is registered
// before the type that names it.
void RegisterAnimatedTypes(Registry& types) {
    RegisterBarsAndFlipBooks(types);
    RegisterTweens(types);
    RegisterModelGraphics(types);
}

}  // namespace tamrel
