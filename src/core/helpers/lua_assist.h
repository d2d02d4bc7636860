#pragma once

namespace tamrel {

class RectTransform;
class Transform;

/// Positions as separate numbers, which cost a script no table. A transform that is absent reads as zeros, and is not
/// written to.
class LuaAssist {
public:
    static void SetTransformPos(Transform* t, float x, float y, float z);
    static void GetTransformPos(Transform* t, float& x, float& y, float& z);
    static void SetTransformLocalPos(Transform* t, float x, float y, float z);
    static void GetTransformLocalPos(Transform* t, float& x, float& y, float& z);
    static void SetAnchoredPosition(RectTransform* t, float x, float y);
    static void GetAnchoredPosition(RectTransform* t, float& x, float& y);

    /// With `smooth`, the camera goes the fraction `lerp` of the way. Without a main camera these two are errors.
    static void SetMainCameraPos(float x, float y, float z, float lerp, bool smooth);
    static void GetMainCameraPos(float& x, float& y, float& z);

    static void GetNormalized(float x, float y, float z, float& unitX, float& unitY, float& unitZ);
};

class ExtendTransform {
public:
    /// Shows or hides by a scale of one or zero.
    static void SetLocalScale(Transform* tran, bool state);
};

}  // namespace tamrel
