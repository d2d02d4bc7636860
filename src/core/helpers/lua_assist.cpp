/*
 * Hands vectors to scripts as single floats and takes them back the same way. Reads go through
 * `Spread` into the caller's references; the camera functions share `MainCamera`, which throws
 * where the transform functions tolerate null.
 */
#include "core/helpers/lua_assist.h"

#include "engine/render/camera.h"
#include "engine/ui/layout/rect_transform.h"

namespace tamrel {
namespace {

void Spread(Vector3 vector, float& x, float& y, float& z) {
    x = vector.x;
    y = vector.y;
    z = vector.z;
}

// Looks the camera up on each call, so a change of main camera takes effect at once.
Transform& MainCamera() {
    Camera* camera = Camera::Main();
    if (!camera) throw Error("there is no main camera");
    return camera->GetTransform();
}

}  // namespace

void LuaAssist::SetTransformPos(Transform* t, float x, float y, float z) {
    if (t) t->SetPosition({x, y, z});
}

void LuaAssist::GetTransformPos(Transform* t, float& x, float& y, float& z) {
    Spread(t ? t->Position() : Vector3(), x, y, z);
}

void LuaAssist::SetTransformLocalPos(Transform* t, float x, float y, float z) {
    if (t) t->SetLocalPosition({x, y, z});
}

void LuaAssist::GetTransformLocalPos(Transform* t, float& x, float& y, float& z) {
    Spread(t ? t->LocalPosition() : Vector3(), x, y, z);
}

void LuaAssist::SetAnchoredPosition(RectTransform* t, float x, float y) {
    if (t) t->SetAnchoredPosition({x, y});
}

void LuaAssist::GetAnchoredPosition(RectTransform* t, float& x, float& y) {
    const Vector2 position = t ? t->AnchoredPosition() : Vector2();
    x = position.x;
    y = position.y;
}

void LuaAssist::SetMainCameraPos(float x, float y, float z, float lerp, bool smooth) {
    Transform& camera = MainCamera();
    const Vector3 target(x, y, z);
    // From x = 0 to a target of 10, a `lerp` of 0.25 gives 2.5. The clamp makes 1.5 stop at the
    // target instead of passing it; without `smooth`, `lerp` is ignored.
    camera.SetPosition(smooth ? glm::mix(camera.Position(), target, glm::clamp(lerp, 0.0f, 1.0f)) : target);
}

void LuaAssist::GetMainCameraPos(float& x, float& y, float& z) {
    // Without a camera this throws before `Spread` runs, so the outputs keep their old values.
    Spread(MainCamera().Position(), x, y, z);
}

void LuaAssist::GetNormalized(float x, float y, float z, float& unitX, float& unitY, float& unitZ) {
    Spread(Normalized({x, y, z}), unitX, unitY, unitZ);
}

void ExtendTransform::SetLocalScale(Transform* tran, bool state) {
    // Overwrites the scale on all three axes: an object that had a scale of 2 comes back at 1.
    if (tran) tran->SetLocalScale(Vector3(state ? 1.0f : 0.0f));
}

}  // namespace tamrel
