/*
 * Works out where an object stands from its local values and its parents. The world matrix is
 * cached: a change marks the transform and everything below it stale, and the next read rebuilds
 * it. World setters convert to local values and go through the local setters, so they mark
 * staleness too. The parent and child links belong to the scene object and are read through the
 * owner.
 */
#include "engine/scene/transform.h"

#include <algorithm>
#include <optional>

#include <glm/gtc/quaternion.hpp>

#include "base/text.h"
#include "engine/scene/scene_object.h"

namespace tamrel {
namespace {

// A zero stays zero instead of becoming infinite: (2, 0, 4) gives (0.5, 0, 0.25).
Vector3 Reciprocal(Vector3 vector) {
    const auto of = [](float value) { return value == 0 ? 0 : 1 / value; };
    return {of(vector.x), of(vector.y), of(vector.z)};
}

// Null ends the search in `Find`, which is also what ".." gives on a root. Of several children
// with the same name, the first is taken.
SceneObject* StepFrom(SceneObject& object, std::string_view step) {
    if (step.empty() || step == ".") return &object;
    if (step == "..") return object.Parent();
    const auto found = std::ranges::find(object.Children(), step, &SceneObject::name);
    return found == object.Children().end() ? nullptr : *found;
}

}  // namespace

void Transform::PlaceAt(Vector3 to) {
    if (std::exchange(position, to) != to) MarkMoved();
}

void Transform::SetLocalPosition(Vector3 to) {
    PlaceAt(to);
    OnLocalPositionSet();
}

void Transform::SetLocalRotation(Quaternion to) {
    // Unit length is what lets the conjugate serve as the inverse in `SetRotation` and
    // `WorldToLocal`.
    to = glm::normalize(to);
    if (std::exchange(rotation, to) != to) MarkMoved();
}

void Transform::SetLocalScale(Vector3 to) {
    if (std::exchange(scale, to) != to) MarkMoved();
}

Quaternion Transform::Rotation() const {
    return Parent() ? Parent()->Rotation() * rotation : rotation;
}

Vector3 Transform::WorldScale() const {
    return Parent() ? Parent()->WorldScale() * scale : scale;
}

void Transform::SetPosition(Vector3 to) {
    SetLocalPosition(Parent() ? Parent()->InverseTransformPoint(to) : to);
}

void Transform::SetRotation(Quaternion to) {
    SetLocalRotation(Parent() ? glm::conjugate(Parent()->Rotation()) * to : to);
}

Matrix4 Transform::WorldToLocal() const {
    // Undoes position, then rotation, then scale. With position 10, no turn and scale 2 along x, a
    // parent-space x of 14 becomes 4 and then 2.
    const Matrix4 own = Compose({}, {}, Reciprocal(scale)) * Compose({}, glm::conjugate(rotation), {1, 1, 1}) *
                        Compose(-position, {}, {1, 1, 1});
    return Parent() ? own * Parent()->WorldToLocal() : own;
}

const Matrix4& Transform::Refresh() const {
    const Matrix4 own = Compose(position, rotation, scale);
    // Reading the parent's matrix refreshes it first if it is stale, so a fresh transform has no
    // stale one above it. `MarkMoved` relies on that to stop early.
    world = Parent() ? Parent()->LocalToWorld() * own : own;
    stale = false;
    return world;
}

void Transform::MarkMoved() {
    // Everything under a stale transform is stale already.
    if (std::exchange(stale, true)) return;
    OnMoved();
    for (SceneObject* child : Owner().Children()) child->GetTransform().MarkMoved();
}

Transform* Transform::Parent() const {
    return Owner().Parent() ? &Owner().Parent()->GetTransform() : nullptr;
}

void Transform::SetParent(Transform* parent, bool keepWorldPlace) {
    SceneObject& object = Owner();
    SceneObject* oldParent = object.Parent();
    SceneObject* newParent = parent ? &parent->Owner() : nullptr;
    if (newParent == oldParent || object.dying) return;
    if (newParent) object.RequireRoomUnder(*newParent);

    // Read only when it is kept: a tree that nobody has looked at since it last moved is then not walked again.
    struct WorldPlace {
        Vector3 position;
        Quaternion rotation;
        Vector3 scale;
    };
    std::optional<WorldPlace> kept;
    // Must be read before `Link`, while the parents are still the old ones.
    if (keepWorldPlace) kept = WorldPlace{Position(), Rotation(), WorldScale()};
    object.Link(newParent, newParent ? nullptr : object.GetScene());
    // Needed even when the place is kept: the setters below mark nothing if a local value comes
    // out unchanged, though the world matrix may differ under the new parent.
    MarkMoved();
    if (kept) {
        SetPosition(kept->position);
        SetRotation(kept->rotation);
        // A kept scale of 2 under a parent scaled by 4 becomes 0.5. On an axis where the parent's
        // scale is 0 it becomes 0.
        SetLocalScale(parent ? kept->scale * Reciprocal(parent->WorldScale()) : kept->scale);
    }

    object.AnnounceParentChange();
    for (SceneObject* changed : {oldParent, newParent})
        if (changed) changed->AnnounceChildrenChange();
    object.RefreshActive();
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    return this == &ancestor || (Parent() && Parent()->IsChildOf(ancestor));
}

int Transform::ChildCount() const {
    return static_cast<int>(Owner().children.Size());
}

Transform& Transform::Child(int index) const {
    if (index < 0 || index >= ChildCount())
        throw Error("\"{}\" has no child {}: it has {}", Owner().Path(), index, ChildCount());
    return Owner().Children()[index]->GetTransform();
}

Transform* Transform::Find(std::string_view path) const {
    SceneObject* object = &Owner();
    for (const std::string_view step : Split(path, '/'))
        if (object = StepFrom(*object, step); !object) return nullptr;
    return &object->GetTransform();
}

int Transform::SiblingIndex() const {
    const Siblings* siblings = Owner().OwnSiblings();
    return siblings ? static_cast<int>(std::ranges::find(siblings->All(), &Owner()) - siblings->All().begin()) : 0;
}

void Transform::SetSiblingIndex(int index) {
    if (Siblings* siblings = Owner().OwnSiblings()) siblings->Move(Owner().place, std::max(index, 0));
    if (Owner().Parent()) Owner().Parent()->AnnounceChildrenChange();
}

void Transform::TakeOver(Transform& old) {
    // The new transform starts out stale, so marking that one would stop at once and miss the
    // children. Marking the old one reaches them.
    old.MarkMoved();
    position = old.position;
    rotation = old.rotation;
    scale = old.scale;
    Succeed(old);
}

void Transform::Dispose() {
    throw Error("the transform of \"{}\" can only be destroyed with its object", Owner().Path());
}

}  // namespace tamrel
