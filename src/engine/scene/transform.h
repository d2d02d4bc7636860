#pragma once

#include <string_view>

#include "base/geometry.h"
#include "engine/scene/component.h"

namespace tamrel {

/// Where a scene object is, and under which parent. Every object has exactly one. Adding a subclass to an object
/// replaces its transform; the place and every handle carry over.
class Transform : public Component {
public:
    Transform() = default;

    Vector3 LocalPosition() const { return position; }
    Quaternion LocalRotation() const { return rotation; }
    Vector3 LocalEulerAngles() const { return ToEuler(rotation); }
    Vector3 LocalScale() const { return scale; }
    void SetLocalPosition(Vector3 to);
    void SetLocalRotation(Quaternion to);
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    void SetLocalScale(Vector3 to);

    Vector3 Position() const { return Vector3(LocalToWorld()[3]); }
    Quaternion Rotation() const;
    Vector3 EulerAngles() const { return ToEuler(Rotation()); }
    void SetPosition(Vector3 to);
    void SetRotation(Quaternion to);
    void SetEulerAngles(Vector3 degrees) { SetRotation(FromEuler(degrees)); }

    /// The product of the scales from here up; exact when no parent is both turned and unevenly scaled.
    Vector3 WorldScale() const;

    Vector3 Right() const { return Rotation() * Vector3(1, 0, 0); }
    Vector3 Up() const { return Rotation() * Vector3(0, 1, 0); }
    Vector3 Forward() const { return Rotation() * Vector3(0, 0, 1); }
    void LookAt(Vector3 point, Vector3 up = {0, 1, 0}) { SetRotation(LookRotation(point - Position(), up)); }

    const Matrix4& LocalToWorld() const { return stale ? Refresh() : world; }

    /// An axis whose scale is 0 maps to 0, so the result is always finite.
    Matrix4 WorldToLocal() const;
    Vector3 TransformPoint(Vector3 local) const { return tamrel::TransformPoint(LocalToWorld(), local); }
    Vector3 InverseTransformPoint(Vector3 point) const { return tamrel::TransformPoint(WorldToLocal(), point); }

    Transform* Parent() const;

    /// Null makes the object a root of its scene. A cycle is an error and changes nothing.
    void SetParent(Transform* parent, bool keepWorldPlace = true);
    bool IsChildOf(const Transform& ancestor) const;

    int ChildCount() const;
    Transform& Child(int index) const;

    /// Follows child names separated by "/", inactive ones too. "." and ".." are steps as in a file path.
    Transform* Find(std::string_view path) const;

    int SiblingIndex() const;

    /// An index outside the siblings means the nearest end.
    void SetSiblingIndex(int index);

protected:
    /// Sets the local position without `OnLocalPositionSet`, for a subclass that derives it from something else.
    void PlaceAt(Vector3 to);

    virtual void OnLocalPositionSet() {}

    /// This transform or one above it has changed since `LocalToWorld` was last read. Must not change any transform.
    virtual void OnMoved() {}

    /// The object has turned active or inactive; its components hear of it afterwards. Must not change any object.
    virtual void OnActiveChanged() {}

    /// This transform has replaced another on an existing object, and has its place.
    virtual void OnReplaced() {}

private:
    friend class SceneObject;

    void Dispose() override;
    void TakeOver(Transform& old);
    void MarkMoved();
    const Matrix4& Refresh() const;

    mutable bool stale = true;  ///< First, beside what the component's own walks read.
    Vector3 position;
    Quaternion rotation;
    Vector3 scale{1, 1, 1};
    mutable Matrix4 world;
};

}  // namespace tamrel
