/*
 * Makes the model, part and figure components usable from scripts, giving each a script name with
 * its fields and methods. RegisterSpriteModelTypes runs three steps, and Model is registered
 * before Part, and Part before Effect, so each of these bases precedes the types that name it.
 * Entries point straight at a C++ member where the signatures agree. Lambdas and two free
 * functions stand where they differ, to drop arguments, to fill in the current animation or to
 * turn null text into empty text. Virtual members still dispatch, so a method registered once on
 * Model reaches a part's override.
 */
#include "world/sprites/types.h"

#include "engine/object/type_builder.h"
#include "engine/scene/scene_object.h"
#include "world/sprites/animation2d_control.h"

namespace tamrel {
namespace {

using Model = FbxBridgingClass;
using Part = SpriteAnimController;
using Effect = SpriteEffectAnimController;
using Figure = Animation2dControl;
using Text = std::optional<std::string>;

// Null text becomes empty text, and for a sprite part an empty path means that no model is shown.
// The third argument is accepted and ignored.
void SetMesh(Model& model, const Text& path, const Text& assetName, const Text& /*p*/) {
    model.SetMesh(path.value_or(""), assetName.value_or(""));
}

// Takes the same three arguments as SetMesh but uses the first and the last. A sprite part's
// override ignores p as well, and goes on to its SetMesh with an empty asset name.
void SetSkinnedMesh(Model& model, const Text& path, const Text& /*assetName*/, const Text& p) {
    model.SetSkinnedMesh(path.value_or(""), p.value_or(""));
}

// Some script names differ from the C++ ones: SetEnableKeyword reaches SetEffectKeyword, and
// SetMaterialFloat reaches SetOwnMaterialFloat. PlayRim takes four arguments but passes on just
// power and maxPower. SetEntity and InitBone can be called and do nothing.
void RegisterModels(Registry& types) {
    types.Component<Model, BridgingClass>("FbxBridgingClass")
        .StaticProperty("MainPlayer", &Model::MainPlayer)
        .Setting("_animator", &Model::_animator)
        .Setting("smrs", &Model::smrs)
        .Setting("mrs", &Model::mrs)
        .Setting("particleSystems", &Model::particleSystems)
        .Setting("psRenderers", &Model::psRenderers)
        .Setting("sourceMat", &Model::sourceMat)
        .Setting("loadtype", &Model::loadtype, Scripts::ReadWrite)
        .Property("pointData", &Model::pointData)
        .Method("SetMesh", &SetMesh, "path", "assetName", "p")
        .Method("SetSkinnedMesh", &SetSkinnedMesh, "path", "assetName", "p")
        .Method("EnableSMR", &Model::EnableSMR, "enable")
        .Method("SetEnableKeyword", &Model::SetEffectKeyword, "type", "enable")
        .Method("SetMaterialFloat", &Model::SetOwnMaterialFloat, "name", "f")
        .Method("SetSortingLayerName", &Model::SetSortingLayerName, "layername")
        .Method(
            "PlayRim", [](Model& model, Color, float power, float, int maxPower) { model.PlayRim(power, maxPower); },
            "color", "power", "maxLife", "maxPower")
        .Method("PlayDissolve", &Model::PlayDissolve, "duration", "delay", "color")
        .Method("ChangeAnimationSpeed", &Model::ChangeAnimationSpeed, "speed")
        .Method("SetInteger", &Model::SetInteger, "name", "value")
        .Method("SetEntity", [](Model&) {})
        .Method("InitBone", [](Model&) {});
    types.Component<BridgingEffect, Model>("BridgingEffect").Setting("modeObj", &BridgingEffect::modeObj);
    types.Component<AnimEvent>("AnimEvent").Method("Dispose", &AnimEvent::DestroyOwner);
}

// The short forms of SetAnimByName and GetAnimCount work on the part's curAnimName. The index
// given to GetAnimCount has no effect in either form, and SetPartImageSprite accepts its arguments
// and does nothing.
void RegisterParts(Registry& types) {
    types.Component<Part, Model>("SpriteAnimController")
        .StaticProperty("vector3s", &Part::vector3s)
        .Setting("meshFilter", &Part::meshFilter, Scripts::ReadWrite)
        .Setting("meshRenderer", &Part::meshRenderer, Scripts::ReadWrite)
        .Setting("animation2D", &Part::animation2D, Scripts::ReadWrite)
        .Setting("curAnimName", &Part::curAnimName, Scripts::ReadWrite)
        .Property("index", &Part::index)
        .Method("SetAnimByName", &Part::SetAnimByName, "name", "index")
        .Method(
            "SetAnimByName", [](Part& part, int index) { part.SetAnimByName(part.curAnimName, index); }, "index")
        .Method(
            "GetAnimCount", [](Part& part, std::string_view name, int) { return part.GetAnimCount(name); }, "name",
            "index")
        .Method(
            "GetAnimCount", [](Part& part, int) { return part.GetAnimCount(part.curAnimName); }, "index")
        .Method("SetShader", &Part::SetShader, "shaderName")
        .Method("SetNodeOffset", &Part::SetNodeOffset)
        .Method(
            "SetPartImageSprite", [](Part&, Component*, std::string_view, int) {}, "image", "spriteName", "index");
    // ChangeAnimationSpeed is just a pause switch here, since Speed is a bool whose true means
    // paused: 0 stops the effect, while 0.5 and 2 both let it run at the pace of a_Time.
    types.Component<Effect, Part>("SpriteEffectAnimController")
        .Setting("a_Time", &Effect::a_Time, Scripts::ReadWrite)
        .Setting("loopAnim", &Effect::loopAnim, Scripts::ReadWrite)
        .Property("isPlayEnd", &Effect::isPlayEnd)
        .Property("Speed", &Effect::Speed)
        .Method(
            "ChangeAnimationSpeed", [](Effect& effect, float sp) { effect.Speed = sp == 0; }, "sp");
}

// The methods here go straight to members of the same names, so a changed parameter there also
// changes what scripts must pass, and the argument names listed here must keep step.
void RegisterFigure(Registry& types) {
    types.Component<Figure>("Animation2dControl")
        .Setting("mainSprite", &Figure::mainSprite, Scripts::ReadWrite)
        .Setting("animTime", &Figure::animTime, Scripts::ReadWrite)
        .Setting("curAnimName", &Figure::curAnimName, Scripts::ReadWrite)
        .Setting("isLoopAnim", &Figure::isLoopAnim, Scripts::ReadWrite)
        .Property("curAnimTime", &Figure::curAnimTime)
        .Property("curAnimIndex", &Figure::curAnimIndex)
        .Property("lastAnimIndex", &Figure::lastAnimIndex)
        .Property("scaleAnimation", &Figure::scaleAnimation)
        .Property("Speed", &Figure::Speed)
        .Method("CreateSpriteAnim", &Figure::CreateSpriteAnim, "type", "effect", "go")
        .Method("ChangeAnimation", &Figure::ChangeAnimation, "name", "norTime", "isloopAnim")
        .Method("SetAnimByName", &Figure::SetAnimByName, "name", "index")
        .Method("ChangeAnimationSpeedAll", &Figure::ChangeAnimationSpeedAll, "speed")
        .Method("ChangeAnimationSpeed", &Figure::ChangeAnimationSpeed, "type", "speed");
}

}  // namespace

void RegisterSpriteModelTypes(Registry& types) {
    RegisterModels(types);
    RegisterParts(types);
    RegisterFigure(types);
}

}  // namespace tamrel
