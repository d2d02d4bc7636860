/*
 * Describes scene objects, components, transforms, scenes and engine services to the type
 * registry, from which the script binding builds what scripts can use. Most entries point straight
 * at a C++ member. Small lambdas stand in where an optional argument needs its default, an
 * overload has to be picked or a service has to be looked up. Those lookups happen when a script
 * makes the call, not during registration, so the services need not exist yet when
 * `RegisterSceneTypes` runs.
 */
#include "engine/scene/types.h"

#include "base/clock.h"
#include "engine/object/type_builder.h"
#include "engine/scene/engine.h"
#include "engine/scene/random.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/script_loop.h"
#include "engine/scene/template_reader.h"

namespace tamrel {
namespace {

using Class = const TypeInfo*;

// With the overload for components below, this lets one set of lambdas in `AddSearches` serve both
// kinds of caller. An object stands for itself.
SceneObject& OwnerOf(SceneObject& object) {
    return object;
}

SceneObject& OwnerOf(Component& component) {
    return component.Owner();
}

// Takes the first match in component order. A subclass matches too, so asking for `Component`
// gives the first component of the object, whatever its class. Null when nothing matches.
Component* Own(const SceneObject& object, Class type) {
    for (Component* component : object.Components())
        if (component->Type()->IsA(*type)) return component;
    return nullptr;
}

// The search starts on the object itself and goes up one parent at a time, so the nearest match
// wins. It does not look at whether an object is active, unlike the downward search.
Component* Above(const SceneObject& object, Class type) {
    Component* found = Own(object, type);
    return found || !object.Parent() ? found : Above(*object.Parent(), type);
}

// A flag that was left out counts as false. Matches come in the order of the visit, which
// `GetComponentInChildren` relies on when it takes the first.
std::vector<Ref<Component>> Below(const SceneObject& object, Class type, std::optional<bool> includeInactive) {
    std::vector<Ref<Component>> found;
    object.VisitComponents(includeInactive.value_or(false), [&](Component& component) {
        if (component.Type()->IsA(*type)) found.emplace_back(component);
    });
    return found;
}

/// Scripts look for components from an object and from any of its components alike.
template <class T>
void AddSearches(TypeBuilder<T> builder) {
    builder
        .Method(
            "GetComponent", [](T& from, Class type) { return Own(OwnerOf(from), type); }, "type")
        .Method(
            "GetComponentInParent", [](T& from, Class type) { return Above(OwnerOf(from), type); }, "type")
        .Method(
            "GetComponentsInChildren",
            [](T& from, Class type, std::optional<bool> all) { return Below(OwnerOf(from), type, all); }, "type",
            "includeInactive")
        .Method(
            "GetComponentInChildren",
            [](T& from, Class type, std::optional<bool> all) {
                // Gathers every match even though one is wanted, so on a large tree this costs as
                // much as `GetComponentsInChildren`. No match gives an empty reference, not an
                // error.
                const auto found = Below(OwnerOf(from), type, all);
                return found.empty() ? Ref<Component>() : found.front();
            },
            "type", "includeInactive");
}

// A function pointer carries no default arguments, so the wrapper supplies the delay: without
// `seconds` it is 0.
void DestroyLaterForScript(Object* object, std::optional<double> seconds) {
    DestroyLater(object, seconds.value_or(0));
}

// The receiver cannot tell a text that was left out from an empty one. The result of `Send` goes
// back to the script.
bool SendForScript(SceneObject& object, std::string_view message, const std::optional<std::string>& text) {
    return object.Send(message, text.value_or(""));
}

void RegisterObjects(Registry& types) {
    types.Extend<Object>().Property("id", &Object::Id);
    // `AddSearches` takes the finished builder, so the four search methods are added after the
    // members listed here. `Component` gets the same four below.
    AddSearches(types.Class<SceneObject>("SceneObject")
                    .LoadsFrom<&ReadTemplate>({"json"})
                    .Function(
                        "New", [](const std::optional<std::string>& name, Transform* parent) -> auto& {
                            // The lambda's `auto&` return type hands on a reference to the new
                            // object; plain deduction would return it by value. `AddComponent`
                            // below does the same.
                            return SceneObject::New(name.value_or("Object"), parent);
                        },
                        "name", "parent")
                    .Function("Find", &SceneObject::Find, "path")
                    .Function("Clone", &SceneObject::Clone, "object", "parent")
                    .Function("Destroy", &Destroy, "object")
                    .Function("DestroyLater", &DestroyLaterForScript, "object", "seconds")
                    .Property("name", &SceneObject::name)
                    .Property("path", &SceneObject::Path)
                    .Property("layer", &SceneObject::Layer, &SceneObject::SetLayer)
                    .Property("transform", &SceneObject::GetTransform)
                    .Property("activeSelf", &SceneObject::ActiveSelf)
                    .Property("activeInHierarchy", &SceneObject::ActiveInHierarchy)
                    .Method("SetActive", &SceneObject::SetActive, "on")
                    .Method(
                        "AddComponent",
                        [](SceneObject & object, Class type) -> auto& { return object.AddComponent(*type); }, "type")
                    .Method("Send", &SendForScript, "message", "text")
                    .Method("KeepAcrossScenes", &SceneObject::KeepAcrossScenes));
    // The script name differs from the C++ one here: `name` reads `Label`. It has no setter, and
    // neither do `sceneObject` and `transform`.
    AddSearches(types.Class<Component>("Component")
                    .Setting("enabled", &Component::Enabled, &Component::SetEnabled, Scripts::ReadWrite)
                    .Property("name", &Component::Label)
                    .Property("sceneObject", &Component::Owner)
                    .Property("transform", &Component::GetTransform));
}

// The euler properties and the quaternion ones are two views of the same stored rotation. Angles
// are worked out from it on reading, so they can differ from those that were set: a turn of 370
// degrees is stored as the same turn as 10. `GetChild` passes its index straight to `Child`, which
// counts from 0 and throws outside the range. `LookAt` leaves out the up vector, so scripts get
// the default (0, 1, 0).
void RegisterTransform(Registry& types) {
    types.Component<Transform>("Transform")
        .Setting("localPosition", &Transform::LocalPosition, &Transform::SetLocalPosition, Scripts::ReadWrite)
        .Setting("localEulerAngles", &Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles, Scripts::ReadWrite)
        .Setting("localScale", &Transform::LocalScale, &Transform::SetLocalScale, Scripts::ReadWrite)
        .Property("localRotation", &Transform::LocalRotation, &Transform::SetLocalRotation)
        .Property("position", &Transform::Position, &Transform::SetPosition)
        .Property("rotation", &Transform::Rotation, &Transform::SetRotation)
        .Property("eulerAngles", &Transform::EulerAngles, &Transform::SetEulerAngles)
        .Property("worldScale", &Transform::WorldScale)
        .Property("right", &Transform::Right)
        .Property("up", &Transform::Up)
        .Property("forward", &Transform::Forward)
        .Property("parent", &Transform::Parent, [](Transform& self, Transform* parent) { self.SetParent(parent); })
        .Property("childCount", &Transform::ChildCount)
        .Property("siblingIndex", &Transform::SiblingIndex, &Transform::SetSiblingIndex)
        .Method(
            "SetParent",
            [](Transform& self, Transform* parent, std::optional<bool> keep) {
                // Without the flag this acts like assigning `parent`: the world place is kept.
                // With false the local values stay as they are, so the object may jump in the
                // world.
                self.SetParent(parent, keep.value_or(true));
            },
            "parent", "keepWorldPlace")
        .Method("IsChildOf", &Transform::IsChildOf, "ancestor")
        .Method("GetChild", &Transform::Child, "index")
        .Method("Find", &Transform::Find, "path")
        .Method(
            "LookAt", [](Transform& self, Vector3 point) { self.LookAt(point); }, "point")
        .Method("TransformPoint", &Transform::TransformPoint, "localPoint")
        .Method("InverseTransformPoint", &Transform::InverseTransformPoint, "worldPoint");
}

// `Load` is registered twice, by name and by build number, and replaces the current scenes unless
// a mode is given. `LoadLater` has no such default: its mode is not optional.
void RegisterScenes(Registry& types) {
    using Mode = std::optional<SceneMode>;
    types.Enum<SceneMode>("SceneMode", {{"Replace", SceneMode::Replace}, {"Add", SceneMode::Add}});
    types.Static("Scenes")
        .StaticProperty("active", [] { return Service<Scenes>().Active().name; })
        .Function(
            "IsLoaded", [](std::string_view name) { return Service<Scenes>().Find(name) != nullptr; }, "name")
        .Function(
            "Create", [](std::string name) { Service<Scenes>().Create(std::move(name)); }, "name")
        .Function(
            "Load",
            [](std::string_view name, Mode mode) { Service<Scenes>().Load(name, mode.value_or(SceneMode::Replace)); },
            "name", "mode")
        .Function(
            "Load", [](int number, Mode mode) { Service<Scenes>().Load(number, mode.value_or(SceneMode::Replace)); },
            "buildNumber", "mode")
        .Function(
            "Unload", [](std::string_view name) { Service<Scenes>().Unload(name); }, "name")
        .Function(
            "LoadLater",
            [](std::string name, SceneMode mode, Action done) {
                // The name is taken as a string of its own and moved on, because a view of the
                // caller's text might not last until the load runs. The immediate `Load` needs its
                // view only during the call.
                Service<Scenes>().LoadLater(std::move(name), mode, std::move(done));
            },
            "name", "mode", "done")
        .Function(
            "UnloadLater",
            [](std::string name, Action done) { Service<Scenes>().UnloadLater(std::move(name), std::move(done)); },
            "name", "done");
}

void RegisterServices(Registry& types) {
    types.Static("Engine").Function(
        "Quit", [](std::optional<int> code) { Engine::Current().Quit(code.value_or(0)); }, "code");
    // These values come from the current frame's record, except `realTime`, which asks the clock
    // at each read, and `scale`, which belongs to the engine and is the only one with a setter.
    types.Static("Time")
        .StaticProperty("time", [] { return CurrentFrame().time; })
        .StaticProperty("unscaledTime", [] { return CurrentFrame().unscaledTime; })
        .StaticProperty("delta", [] { return CurrentFrame().delta; })
        .StaticProperty("unscaledDelta", [] { return CurrentFrame().unscaledDelta; })
        .StaticProperty("frame", [] { return CurrentFrame().number; })
        .StaticProperty("realTime", &Clock::Now)
        .StaticProperty(
            "scale", [] { return Engine::Current().TimeScale(); },
            [](float scale) { Engine::Current().SetTimeScale(scale); });
    types.Static("Random")
        .Function("Seed", &Random::Seed, "seed")
        .Function("Integer", &Random::Integer, "min", "maxExclusive")
        .Function("Between", &Random::Between, "min", "max")
        .Function("InsideUnitSphere", &Random::InsideUnitSphere);
}

void RegisterScriptLoop(Registry& types) {
    using enum Wait::Kind;
    types.Enum<Wait::Kind>(
        "WaitKind",
        {{"GameTime", GameTime}, {"UnscaledTime", UnscaledTime}, {"FixedStep", FixedStep}, {"EndOfFrame", EndOfFrame}});
    // The binding makes a global table only for classes visible to scripts, so a hidden class
    // cannot be reached by a global name.
    types.Component<ScriptLoop>("ScriptLoop")
        .HiddenFromScripts()
        .Method("ResumeAfter", &ScriptLoop::ResumeAfter, "kind", "seconds", "resume")
        .Function(
            "LogError", [](std::string_view text) { Log(LogLevel::Error, text); }, "text");
    // The lambdas return references, so a script gets the service's own events. Without `auto&`
    // each read would yield a copy.
    types.Static("FrameEvents")
        .StaticProperty(
            "fixedTick", []() -> auto& { return Service<FrameEvents>().fixedTick; })
        .StaticProperty(
            "tick", []() -> auto& { return Service<FrameEvents>().tick; })
        .StaticProperty(
            "lateTick", []() -> auto& { return Service<FrameEvents>().lateTick; });
}

}  // namespace

// `RegisterObjects` comes first because it registers `Component`. When classes are bound, a base
// is looked up among those already bound, and the lookup throws if it is not there yet.
void RegisterSceneTypes(Registry& types) {
    RegisterObjects(types);
    RegisterTransform(types);
    RegisterScenes(types);
    RegisterServices(types);
    RegisterScriptLoop(types);
}

}  // namespace tamrel
