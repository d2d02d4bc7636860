/*
 * Makes scene objects, finds them by path, gives them components and passes them messages by name.
 * A new object starts outside any scene, and `Enter` then places it. The first entry of
 * `components` is the object's transform: a component that turns out to be a transform goes to
 * `ReplaceTransform`, while others are appended and then synchronised, which may wake them.
 */
#include "engine/scene/scene_object.h"

#include "engine/object/describe.h"
#include "engine/object/type_info.h"
#include "engine/scene/engine.h"
#include "engine/scene/scenes.h"

namespace tamrel {
namespace {

/// Passes one text to a function that takes a text or nothing.
class TextInvocation final : public Invocation {
public:
    TextInvocation(const FunctionInfo& function, std::string_view text) : function(function), text(text) {}

    bool Fits() const { return function.parameters.empty() || Takes(ValueKind::Text) || Takes(ValueKind::TextView); }

private:
    bool Takes(ValueKind kind) const {
        return function.parameters.size() == 1 && function.parameters[0].type->kind == kind;
    }

    void Supply(void* const* arguments) override {
        if (Takes(ValueKind::Text)) *static_cast<std::string*>(arguments[0]) = text;
        if (Takes(ValueKind::TextView)) *static_cast<std::string_view*>(arguments[0]) = text;
    }

    void Collect(const void*, void* const*) override {}

    const FunctionInfo& function;
    std::string_view text;
};

// Searches from the component's own class up through its bases, so the nearest method that fits is
// the one that runs. One with the right name but other parameters is passed over. True means that
// a method was called, even if it failed, since `Guard` deals with the failure.
bool Deliver(Component& receiver, std::string_view message, std::string_view text) {
    for (const TypeInfo* type = receiver.Type(); type; type = type->base) {
        for (const auto& function : type->functions) {
            TextInvocation invocation(*function, text);
            if (function->name != message || function->isStatic || !invocation.Fits()) continue;
            receiver.Guard([&] { function->invoker->Invoke(static_cast<Reflected*>(&receiver), invocation); });
            return true;
        }
    }
    return false;
}

// Matches the part before the first slash against each name, and looks for the rest among direct
// children only. For "a/b", an `a` without a `b` does not end the search: with `atAnyDepth` it
// goes on below that `a`. An inactive object is skipped with everything under it.
SceneObject* FindAmong(const std::vector<SceneObject*>& objects, std::string_view path, bool atAnyDepth) {
    const size_t slash = path.find('/');
    for (SceneObject* object : objects) {
        if (!object->ActiveInHierarchy()) continue;
        SceneObject* found = nullptr;
        if (object->name == path.substr(0, slash))
            found = slash == path.npos ? object : FindAmong(object->Children(), path.substr(slash + 1), false);
        if (!found && atAnyDepth) found = FindAmong(object->Children(), path, true);
        if (found) return found;
    }
    return nullptr;
}

}  // namespace

SceneObject::SceneObject(std::string name) : transform(new Transform), components{transform}, name(std::move(name)) {
    transform->owner = this;
    // Cloning goes through the first component like the others. The second plain transform that
    // this makes is retired by `ReplaceTransform`, which returns the one already there.
    transform->createAnother = []() -> Object* { return new Transform; };
    transform->awake = true;
}

SceneObject& SceneObject::NewTemplate(std::string name) {
    return *new SceneObject(std::move(name));
}

SceneObject& SceneObject::New(std::string name, Transform* parent) {
    return NewTemplate(std::move(name)).Enter(parent);
}

SceneObject& SceneObject::Enter(Transform* newParent) {
    // Holds the tree until it has a place, so an error from either branch destroys it. After
    // `Release` it is no longer this function's to destroy.
    Owned<SceneObject> unplaced = *this;
    if (newParent)
        transform->SetParent(newParent, false);
    else
        MoveTo(Service<Scenes>().Active());
    unplaced.Release();
    return *this;
}

SceneObject* SceneObject::Find(std::string_view path) {
    const bool fromRoot = path.starts_with('/');
    for (const Scene* scene : Service<Scenes>().All())
        if (SceneObject* found = FindAmong(scene->Roots(), path.substr(fromRoot), !fromRoot)) return found;
    return nullptr;
}

std::string SceneObject::Path() const {
    return parent ? parent->Path() + "/" + name : name;
}

void SceneObject::SetLayer(int to) {
    if (to < 0 || to >= kLayerCount) throw Error("a layer is a number from 0 to {}, not {}", kLayerCount - 1, to);
    layer = to;
}

Component& SceneObject::AddComponent(const TypeInfo& type) {
    if (!type.createComponent) throw Error("{} is not a component that can be added", type.name);
    return AddComponent(type.createComponent);
}

Component& SceneObject::AddComponent(Object* (*create)()) {
    if (dying) throw Error("a component cannot be added to \"{}\", which is being destroyed", Path());
    auto& component = static_cast<Component&>(*create());
    component.owner = this;
    component.createAnother = create;
    if (auto* replacement = dynamic_cast<Transform*>(&component)) return ReplaceTransform(*replacement);
    // Listed before it can wake, so that its `Awake` already finds it on the object.
    components.push_back(&component);
    mayHearParentChanges = true;
    component.Synchronise();
    return component;
}

// Only a plain `Transform` gives way, and only to a subclass. Otherwise the newcomer is retired,
// and the present transform is returned if it is of the requested type or derived from it; if not,
// this is an error.
Component& SceneObject::ReplaceTransform(Transform& replacement) {
    const Transform& present = *transform;
    if (typeid(present) != typeid(Transform) || typeid(replacement) == typeid(Transform)) {
        replacement.Retire();
        if (!present.Type()->IsA(*replacement.Type())) throw Error("\"{}\" has another kind of transform", Path());
        return *transform;
    }
    replacement.awake = true;
    replacement.TakeOver(*transform);
    components.front() = transform = &replacement;
    mayHearParentChanges = true;
    plainTransform = false;
    replacement.OnReplaced();
    return replacement;
}

// Tests `activeSelf` and not `activeInHierarchy`, so it also works in templates, which are never
// active. The object it starts from is visited even when switched off.
void SceneObject::VisitComponents(bool includeInactive, FunctionRef<void(Component&)> visit) const {
    for (Component* component : components) visit(*component);
    for (const SceneObject* child : Children())
        if (includeInactive || child->activeSelf) child->VisitComponents(includeInactive, visit);
}

bool SceneObject::Send(std::string_view message, std::string_view text) {
    bool received = false;
    // Goes through a copy, since a receiver may add components; those miss this message. One
    // destroyed by an earlier receiver is skipped.
    for (Component* component : std::vector(components))
        if (component->Alive()) received |= Deliver(*component, message, text);
    return received;
}

}  // namespace tamrel
