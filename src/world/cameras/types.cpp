/*
 * Describes the camera components to the registry: the name of each, its settings and the methods
 * that can be called on it. RegisterCameraTypes handles the plain ones in one chain each and
 * leaves CameraShake to RegisterShake. There, small adapters take the component as their first
 * parameter, so that AddBothWays can register the same adapter as an instance method and as a
 * static function.
 */
#include "world/cameras/types.h"

#include "engine/object/type_builder.h"
#include "world/cameras/camer_resou.h"
#include "world/cameras/camera_shake.h"
#include "world/cameras/circle.h"
#include "world/cameras/login_camera_ctrl.h"

namespace tamrel {
namespace {

constexpr Scripts kOpen = Scripts::ReadWrite;

// The shake settings lie in a nested struct, out of reach of a plain member pointer of
// CameraShake. Each field gets its own accessor, and the returned reference lets a write land in
// the struct itself.
template <auto Field>
auto& ShakeSetting(CameraShake& shake) {
    return shake.settings.*Field;
}

void ShakeAsStored(CameraShake& shake, const Action& callback) {
    shake.DoShake(shake.settings, callback);
}

// The stored settings are not read here. The braces fill the new ones by position, so their order
// must match the fields of the struct.
void ShakeAsGiven(CameraShake& shake, int count, Vector3 move, Vector3 turn, float distance, float speed, float decay,
                  bool scaled, const Action& callback) {
    shake.DoShake({count, move, turn, distance, speed, decay, scaled}, callback);
}

void CancelShake(CameraShake& shake, std::optional<float> time) {
    // The test is whether a time was given, so a time of 0 still goes to the overload that takes
    // one.
    time ? shake.DoCancelShake(*time) : shake.DoCancelShake();
}

/// Registers a method as "Do" + `name`, and as the static function `name` on the newest instance.
template <class... Args, class... Names>
void AddBothWays(TypeBuilder<CameraShake>& builder, const std::string& name, void (*method)(CameraShake&, Args...),
                 Names... names) {
    // The lambda reads the instance at each call and not at registration, so it follows a later
    // instance. One must exist when the static function is called.
    builder.Method(("Do" + name).c_str(), method, names...)
        .Function(
            name.c_str(), [method](Args... args) { method(*CameraShake::instance, args...); }, names...);
}

void RegisterShake(Registry& types) {
    // Kept in a variable, as AddBothWays takes the builder by reference and adds to it after this
    // chain.
    auto builder = types.Component<CameraShake>("CameraShake");
    builder.StaticProperty("instance", &CameraShake::instance)
        .StaticProperty("isShaking", [] { return CameraShake::instance->IsShaking(); })
        .StaticProperty("isCancelling", [] { return CameraShake::instance->IsCancelling(); })
        .Setting("_lstCameras", &CameraShake::_lstCameras, kOpen)
        .Setting("_nNumOfShakes", &ShakeSetting<&ShakeSettings::numberOfShakes>, kOpen)
        .Setting("_vec3ShakeAmount", &ShakeSetting<&ShakeSettings::shakeAmount>, kOpen)
        .Setting("_vec3RotationAmount", &ShakeSetting<&ShakeSettings::rotationAmount>, kOpen)
        .Setting("_fDistance", &ShakeSetting<&ShakeSettings::distance>, kOpen)
        .Setting("_fSpeed", &ShakeSetting<&ShakeSettings::speed>, kOpen)
        .Setting("_fDecay", &ShakeSetting<&ShakeSettings::decay>, kOpen)
        .Setting("_bMultiplyByTimeScale", &ShakeSetting<&ShakeSettings::multiplyByTimeScale>, kOpen)
        .Property("cameraShakeStarted", &CameraShake::cameraShakeStarted)
        .Property("allCameraShakesCompleted", &CameraShake::allCameraShakesCompleted)
        .Method("IsShaking", &CameraShake::IsShaking)
        .Method("IsCancelling", &CameraShake::IsCancelling);
    // This form and the next share a name: one takes just the callback, the other eight arguments.
    AddBothWays(builder, "Shake", ShakeAsStored, "callback");
    AddBothWays(builder, "Shake", ShakeAsGiven, "numberOfShakes", "shakeAmount", "rotationAmount", "distance", "speed",
                "decay", "multiplyByTimeScale", "callback");
    AddBothWays(builder, "CancelShake", CancelShake, "time");
}

}  // namespace

void RegisterCameraTypes(Registry& types) {
    types.Component<CamerResou>("CamerResou")
        .StaticProperty("Instance", &CamerResou::Instance)
        .StaticProperty("W", &CamerResou::W)
        .StaticProperty("H", &CamerResou::H)
        .Setting("offset", &CamerResou::offset, kOpen)
        .Setting("tf", &CamerResou::tf, kOpen)
        .Setting("followSpeed", &CamerResou::followSpeed, kOpen)
        .Setting("type", &CamerResou::type, kOpen)
        .Property("smoothDir", &CamerResou::smoothDir)
        .Property("mmm___", &CamerResou::mmm___)
        .Method("SetMainCameraFieldOfView", &CamerResou::SetMainCameraFieldOfView, "field");
    // The script signature has a time between target and sex, which the lambda drops, as
    // `moveSpeed` alone sets the pace.
    types.Component<LoginCameraCtrl>("LoginCameraCtrl")
        .Setting("dis", &LoginCameraCtrl::dis, kOpen)
        .Setting("hight", &LoginCameraCtrl::hight, kOpen)
        .Setting("look", &LoginCameraCtrl::look, kOpen)
        .Setting("moveSpeed", &LoginCameraCtrl::moveSpeed, kOpen)
        .Setting("light_nan", &LoginCameraCtrl::light_nan, kOpen)
        .Setting("light_nv", &LoginCameraCtrl::light_nv, kOpen)
        .Setting("content", &LoginCameraCtrl::content, kOpen)
        .Method(
            "LookAtTarget",
            [](LoginCameraCtrl& camera, Transform* target, float, int sex) { camera.LookAtTarget(target, sex); },
            "target", "time", "sex");
    // The segment count starts at 0, which ShowCircle rejects, so it must be set before a ring is
    // drawn.
    types.Component<Circle>("Circle")
        .Setting("n", &Circle::n, kOpen)
        .Method("ShowCircle", &Circle::ShowCircle, "grids", "parentScale");
    RegisterShake(types);
}

}  // namespace tamrel
