/*
 * Registers the animation classes, records and enums under the names by which the registry knows
 * them, together with their settings, properties and methods. RegisterAnimationTypes is the way in
 * and calls one function for each group; the tween group is defined elsewhere, the rest here. The
 * code is a table that runs once per call on a registry and keeps no state of its own. The
 * registered names are plain text, so renaming a C++ member does not change them.
 */
#include "engine/animation/types.h"

#include "engine/animation/animator.h"
#include "engine/animation/particle_system.h"
#include "engine/object/type_builder.h"
#include "engine/scene/asset_source.h"

namespace tamrel {
namespace {

// Uses just the bytes. The name is left to AssetStore::Load, which fills it in from the entry for
// an Asset that has none. An error thrown while the clip is created passes up through that same
// call.
AnimationClip& LoadClip(const AssetSource& source) {
    return Create<AnimationClip>(source.bytes);
}

void RegisterAnimatorSettings(Registry& types) {
    // The format ties the class to entries of bundles: a request for an AnimationClip called
    // "walk" finds the entry "walk" with format "clip" and runs LoadClip on it. The length has a
    // getter and no setter.
    types.Class<AnimationClip>("AnimationClip")
        .LoadsFrom<&LoadClip>({"clip"})
        .Property("length", &AnimationClip::Length);

    types.Record<AnimationEvent>("AnimationEvent")
        .Setting("time", &AnimationEvent::time)
        .Setting("message", &AnimationEvent::message)
        .Setting("text", &AnimationEvent::text);

    types.Record<AnimatorState>("AnimatorState")
        .Setting("name", &AnimatorState::name)
        .Setting("clip", &AnimatorState::clip)
        .Setting("loop", &AnimatorState::loop)
        .Setting("speed", &AnimatorState::speed)
        .Setting("events", &AnimatorState::events);

    // Each name is paired with its value explicitly, so the order of the pairs does not affect
    // which value a name gives.
    types.Enum<ParameterTest>("ParameterTest", {{"Equal", ParameterTest::Equal},
                                                {"NotEqual", ParameterTest::NotEqual},
                                                {"Greater", ParameterTest::Greater},
                                                {"Less", ParameterTest::Less}});

    types.Record<AnimatorTransition>("AnimatorTransition")
        .Setting("from", &AnimatorTransition::from)
        .Setting("to", &AnimatorTransition::to)
        .Setting("parameter", &AnimatorTransition::parameter)
        .Setting("test", &AnimatorTransition::test)
        .Setting("value", &AnimatorTransition::value)
        .Setting("seconds", &AnimatorTransition::seconds);
}

void RegisterAnimator(Registry& types) {
    // States go through a getter and a setter, so that assigning them runs SetStates; transitions
    // are written straight to the member. Only speed and warnings are marked ReadWrite for
    // scripts. The texts after a method's pointer name its parameters by position, and the
    // compiler does not check them against the C++ names, so a change of parameter order must be
    // repeated here.
    types.Component<Animator>("Animator")
        .Setting("states", &Animator::States, &Animator::SetStates)
        .Setting("transitions", &Animator::transitions)
        .Setting("speed", &Animator::speed, Scripts::ReadWrite)
        .Setting("warnings", &Animator::warnings, Scripts::ReadWrite)
        .Property("stateName", &Animator::StateName)
        .Property("normalizedTime", &Animator::NormalizedTime)
        .Method("Play", &Animator::Play, "state", "normalizedTime")
        .Method("CrossFade", &Animator::CrossFade, "state", "fraction", "normalizedTime")
        .Method("GetFloat", &Animator::GetFloat, "name")
        .Method("GetInteger", &Animator::GetInteger, "name")
        .Method("SetFloat", &Animator::SetFloat, "name", "value")
        .Method("SetInteger", &Animator::SetInteger, "name", "value");
}

void RegisterParticles(Registry& types) {
    // Has a base class but no settings of its own. Scripts and other users of the registry reach a
    // system's renderer through the `renderer` property below.
    types.Component<ParticleRenderer, Renderer>("ParticleRenderer");

    // Scripts get ReadWrite on loop, duration, rate, burst and the two colours. The other settings
    // are registered without that mark, so a new setting needs a decision on which group it joins.
    // The two properties have getters alone.
    types.Component<ParticleSystem>("ParticleSystem")
        .Setting("playOnWake", &ParticleSystem::playOnWake)
        .Setting("loop", &ParticleSystem::loop, Scripts::ReadWrite)
        .Setting("duration", &ParticleSystem::duration, Scripts::ReadWrite)
        .Setting("rate", &ParticleSystem::rate, Scripts::ReadWrite)
        .Setting("burst", &ParticleSystem::burst, Scripts::ReadWrite)
        .Setting("maxParticles", &ParticleSystem::maxParticles)
        .Setting("radius", &ParticleSystem::radius)
        .Setting("spread", &ParticleSystem::spread)
        .Setting("lifetime", &ParticleSystem::lifetime)
        .Setting("speed", &ParticleSystem::speed)
        .Setting("variation", &ParticleSystem::variation)
        .Setting("acceleration", &ParticleSystem::acceleration)
        .Setting("worldSpace", &ParticleSystem::worldSpace)
        .Setting("startSize", &ParticleSystem::startSize)
        .Setting("endSize", &ParticleSystem::endSize)
        .Setting("startColor", &ParticleSystem::startColor, Scripts::ReadWrite)
        .Setting("endColor", &ParticleSystem::endColor, Scripts::ReadWrite)
        .Property("isEmitting", &ParticleSystem::IsEmitting)
        .Property("renderer", &ParticleSystem::GetRenderer)
        .Method("Play", &ParticleSystem::Play)
        .Method("Stop", &ParticleSystem::Stop);
}

}  // namespace

void RegisterAnimationTypes(Registry& types) {
    RegisterTweenTypes(types);
    // This function and the two after it are local to this file, so a new group of animation types
    // has to be called from here to be registered at all.
    RegisterAnimatorSettings(types);
    RegisterAnimator(types);
    RegisterParticles(types);
}

}  // namespace tamrel
