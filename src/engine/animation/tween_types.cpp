/*
 * Publishes the tween enums, Tween and Sequence to the type registry by name, and adds tween
 * methods to Transform, TextMesh and SpriteRenderer. RegisterTweenTypes is the way in: the enums
 * come first, then Tween, then Sequence, which names Tween as its base, and the extensions last.
 * Where a C++ signature does not fit, a small adapter or lambda stands between. Tweens made
 * through these entries go into the same list in the Tweens service as those made from C++.
 */
#include "engine/animation/tweens.h"
#include "engine/animation/types.h"
#include "engine/object/type_builder.h"
#include "engine/render/renderers/sprite_renderer.h"
#include "engine/scene/transform.h"
#include "engine/text/text_mesh.h"

namespace tamrel {
namespace {

void RegisterEnums(Registry& types) {
    using enum Ease;
    // clang-format off
    types.Enum<Ease>("Ease", {
        {"Unset", Unset}, {"Linear", Linear},
        {"InQuad", InQuad}, {"OutQuad", OutQuad}, {"InOutQuad", InOutQuad},
        {"InCubic", InCubic}, {"OutCubic", OutCubic}, {"InOutCubic", InOutCubic},
        {"InSine", InSine}, {"OutSine", OutSine}, {"InOutSine", InOutSine},
        {"InExpo", InExpo}, {"OutExpo", OutExpo}, {"InOutExpo", InOutExpo},
        {"InBack", InBack}, {"OutBack", OutBack}, {"InOutBack", InOutBack},
        {"InElastic", InElastic}, {"OutElastic", OutElastic}, {"InOutElastic", InOutElastic},
        {"InBounce", InBounce}, {"OutBounce", OutBounce}, {"InOutBounce", InOutBounce}});
    // clang-format on
    types.Enum<LoopKind>(
        "LoopKind", {{"Restart", LoopKind::Restart}, {"Yoyo", LoopKind::Yoyo}, {"Incremental", LoopKind::Incremental}});
    types.Enum<UpdateKind>("UpdateKind",
                           {{"Normal", UpdateKind::Normal}, {"Late", UpdateKind::Late}, {"Fixed", UpdateKind::Fixed}});
}

// The getter ignores the target and returns the captured start, so the tween begins at `from`
// whenever its first step comes. From 10 to 20, progress 0.25 passes 10 + 10 * 0.25 = 12.5 to
// `set`, and progress 1 passes `to` itself.
Tween& AnimateNumber(double from, double to, float seconds, Callback<void(double)> set, Object* target) {
    return AnimateValue(
        target, [from] { return from; }, std::move(set), to, seconds);
}

// Shares its name with the member it calls. The registration below must take this one, without
// `Tween::`, because it accepts a missing kind and then uses Restart.
Tween& WithLoops(Tween& tween, int count, std::optional<LoopKind> kind) {
    return tween.WithLoops(count, kind.value_or(LoopKind::Restart));
}

// `get` and `set` may be whatever std::invoke accepts with the object first: a member function, a
// data member or a lambda. Both lambdas copy them, since the parameters are gone once this
// function returns.
template <class T, class Get, class Set>
void AddColorTweens(TypeBuilder<T> type, Get get, Set set) {
    const auto colorTo = [=](T& target, Color to, float seconds) -> Tween& {
        return Animate(target, get, set, to, seconds);
    };
    // Reads the whole colour again at each step and replaces just its alpha, so a change to red
    // that happens during the fade is kept. ColorTo writes all the channels.
    const auto fadeTo = [=](T& target, float to, float seconds) -> Tween& {
        return AnimateAlpha(target, get, set, to, seconds);
    };
    type.Method("ColorTo", colorTo, "color", "seconds").Method("FadeTo", fadeTo, "alpha", "seconds");
}

}  // namespace

void RegisterTweenTypes(Registry& types) {
    RegisterEnums(types);

    types.Class<Tween>("Tween")
        .Function("Value", &AnimateNumber, "from", "to", "seconds", "set", "target")
        .Function(
            "KillTweensOf", [](Object& target) { Service<Tweens>().KillTweensOf(target); }, "target")
        .Function("KillAll", [] { Service<Tweens>().Reset(); })
        .Property("alive", &Tween::Alive)
        .Property("playing", &Tween::Playing)
        .Method("WithEase", &Tween::WithEase, "ease")
        .Method("WithDelay", &Tween::WithDelay, "seconds")
        .Method("WithLoops", &WithLoops, "count", "kind")
        .Method("WithUpdate", &Tween::WithUpdate, "kind")
        .Method("InUnscaledTime", &Tween::InUnscaledTime)
        .Method("KeepWhenDone", &Tween::KeepWhenDone)
        .Method("AfterEachStep", &Tween::AfterEachStep, "action")
        .Method("WhenDone", &Tween::WhenDone, "action")
        .Method("Play", &Tween::Play)
        .Method("Pause", &Tween::Pause)
        .Method("PlayForward", &Tween::PlayForward)
        .Method("PlayBackward", &Tween::PlayBackward)
        .Method("Rewind", &Tween::Rewind)
        .Method("Finish", &Tween::Finish)
        .Method("Kill", &Tween::Kill);

    // The default of nullptr in NewSequence's declaration is not part of a function pointer, so
    // `target` arrives here as an ordinary parameter.
    types.Class<Sequence, Tween>("Sequence")
        .Function("New", &NewSequence, "target")
        .Method("Then", &Sequence::Then, "tween")
        .Method("Alongside", &Sequence::Alongside, "tween")
        .Method("ThenWait", &Sequence::ThenWait, "seconds")
        .Method("ThenCall", &Sequence::ThenCall, "action");

    types.Extend<Transform>()
        .Method("MoveTo", &MoveTo, "position", "seconds")
        .Method("LocalMoveTo", &LocalMoveTo, "position", "seconds")
        .Method("ScaleTo", &ScaleTo, "scale", "seconds")
        .Method("MoveAlong", &MoveAlong, "points", "seconds");

    AddColorTweens(types.Extend<TextMesh>(), &TextMesh::GetColor, &TextMesh::SetColor);
    // A pointer to a data member is enough for std::invoke to read the colour, but not to assign
    // it, hence the lambda as the setter.
    AddColorTweens(types.Extend<SpriteRenderer>(), &SpriteRenderer::color,
                   [](SpriteRenderer& renderer, Color to) { renderer.color = to; });
}

}  // namespace tamrel
