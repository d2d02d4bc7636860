/*
 * Shows and changes the settings of components, and runs their actions, through type information
 * alone. There are two ways in: ApplySetting parses a text into a setting, while DrawInspector
 * draws a widget for each setting and stores what the user changes; both write through the
 * setting's accessor. Actions likewise take one path, ActionsOf and then Invoke, whether named by
 * RunContextAction or chosen by a button. The drawing functions keep no state and read the values
 * again each frame.
 */
#include "devtools/editor/inspector.h"

#include <algorithm>

#include <imgui.h>
#include <imgui_stdlib.h>

#include "base/log.h"
#include "base/text.h"
#include "engine/object/describe.h"
#include "engine/object/object.h"
#include "engine/object/type_info.h"
#include "engine/scene/component.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"

namespace tamrel {
namespace {

// Enough for a function without parameters: there is nothing to supply, and a result is dropped.
// ActionsOf lets only such functions through.
class BareInvocation final : public Invocation {
    void Supply(void* const*) override {}
    void Collect(const void*, void* const*) override {}
};

// An action is a function that is hidden from scripts and takes no parameters. The walk goes from
// the component's own type up through its bases, so for a name that occurs in both,
// RunContextAction finds the derived one first.
std::vector<const FunctionInfo*> ActionsOf(const Component& component) {
    std::vector<const FunctionInfo*> actions;
    for (const TypeInfo* type = component.Type(); type; type = type->base)
        for (const auto& function : type->functions)
            if (!function->visibleToScripts && function->parameters.empty()) actions.push_back(function.get());
    return actions;
}

void Invoke(const FunctionInfo& action, Reflected& owner) {
    BareInvocation invocation;
    action.invoker->Invoke(&owner, invocation);
}

template <class Number>
Number NumberIn(std::string_view text) {
    const std::optional<Number> number = ParseNumber<Number>(text);
    if (!number) throw Error("must be a {}number", std::is_integral_v<Number> ? "whole " : "");
    return *number;
}

/// The object itself, or its first component of the type.
Reflected* PartOf(SceneObject& object, const TypeInfo& type) {
    // IsA is asked of the actual type, so an instance of a derived type also satisfies the
    // reference.
    if (object.Type()->IsA(type)) return &object;
    for (Component* component : object.Components())
        if (component->Type()->IsA(type)) return component;
    return nullptr;
}

/// What a reference of the type may point to in the open scenes, by the paths of their objects.
std::vector<std::pair<std::string, Reflected*>> CandidatesFor(const TypeInfo& type) {
    std::vector<std::pair<std::string, Reflected*>> found;
    // A lambda cannot name itself, so it receives itself as an argument; the stated return type is
    // what allows the recursive call. Parents come before their children, and an object appears
    // once even if several of its components fit.
    const auto visit = [&](const auto& self, SceneObject& object) -> void {
        if (Reflected* part = PartOf(object, type)) found.emplace_back(object.Path(), part);
        for (SceneObject* child : object.Children()) self(self, *child);
    };
    for (const Scene* scene : Service<Scenes>().All())
        for (SceneObject* root : scene->Roots()) visit(visit, *root);
    return found;
}

bool IsSceneReference(const ValueType& type) {
    // The type's entry is reached through two pointers, and both are checked before the second is
    // followed. A type that is not registered yet thus counts as no scene reference.
    if (type.kind != ValueKind::Instance || !type.registered || !*type.registered) return false;
    const TypeInfo& target = **type.registered;
    return target.IsA(*registeredType<SceneObject>) || target.IsA(*registeredType<Component>);
}

// An empty path clears a nullable reference and is refused for any other. All checks come before
// the store, so a path that fails leaves the old reference in place.
void StoreReference(std::string_view path, const ValueType& type, void* value) {
    if (path.empty() && !type.nullable) throw Error("must name an object");
    SceneObject* object = path.empty() ? nullptr : SceneObject::Find(path);
    if (!path.empty() && !object) throw Error("names no object");
    Reflected* part = object ? PartOf(*object, type.Registered()) : nullptr;
    if (object && !part) throw Error("names an object without a {}", type.Registered().name);
    type.instance.store(value, part);
}

void Parse(std::string_view text, const ValueType& type, void* value) {
    // The last condition also does the storing for integers, and the error follows when the value
    // is refused. Whatever no earlier branch takes ends there too: "yes" for a Bool matches
    // neither word, and since the kind is not Integer, it is reported without an attempt to parse
    // a number.
    if (IsSceneReference(type))
        StoreReference(text, type, value);
    else if (type.kind == ValueKind::Text)
        *static_cast<std::string*>(value) = text;
    else if (type.kind == ValueKind::Float)
        *static_cast<float*>(value) = NumberIn<float>(text);
    else if (type.kind == ValueKind::Bool && (text == "true" || text == "false"))
        *static_cast<bool*>(value) = text == "true";
    else if (type.kind != ValueKind::Integer || !type.StoreInteger(value, NumberIn<int64_t>(text)))
        throw Error("is not {}", type.Expectation());
}

bool EditEnum(const char* label, const ValueType& type, void* value) {
    const std::vector<EnumValue>& choices = type.Registered().values;
    // A value that matches no choice shows as blank and is kept until the user picks one.
    const auto current = std::ranges::find(choices, type.LoadInteger(value), &EnumValue::value);
    if (!ImGui::BeginCombo(label, current == choices.end() ? "" : current->name.c_str())) return false;
    bool changed = false;
    for (const EnumValue& choice : choices)
        if (ImGui::Selectable(choice.name.c_str())) changed = type.StoreInteger(value, choice.value);
    // ImGui wants EndCombo only after a BeginCombo that returned true, hence the early return
    // above.
    ImGui::EndCombo();
    return changed;
}

std::string Summary(const ValueType& type, const void* value) {
    if (type.kind == ValueKind::List) return fmt::format("{} items", type.list.size(value));
    if (type.kind != ValueKind::Instance) return type.Expectation();
    // An empty reference and an instance that is not an Object both give a null pointer here, and
    // so read "none".
    const auto* object = dynamic_cast<const Object*>(type.instance.load(value));
    return object ? object->Label() : "none";
}

// Declared ahead because EditList calls it for each element and it calls EditList in turn, which
// lets lists of lists nest.
bool Edit(const char* label, const ValueType& type, void* value);

/// Chooses among the objects of the open scenes that have the part that the reference needs.
bool EditReference(const char* label, const ValueType& type, void* value) {
    // Leaving here while the list is closed also avoids the walk through all open scenes, which
    // otherwise happens in each frame.
    if (!ImGui::BeginCombo(label, Summary(type, value).c_str())) return false;
    bool changed = false;
    if (type.nullable && ImGui::Selectable("none")) {
        type.instance.store(value, nullptr);
        changed = true;
    }
    for (const auto& [path, part] : CandidatesFor(type.Registered())) {
        if (!ImGui::Selectable(path.c_str(), part == type.instance.load(value))) continue;
        type.instance.store(value, part);
        changed = true;
    }
    ImGui::EndCombo();
    return changed;
}

/// Each element as its own field, with a button to remove it, and one to add an element at the end.
bool EditList(const char* label, const ValueType& type, void* list) {
    const size_t count = type.list.size(list);
    if (!ImGui::TreeNode(label, "%s (%zu)", label, count)) return false;
    bool changed = false;
    std::optional<size_t> removed;
    for (size_t i = 0; i < count; ++i) {
        // The buttons share the label "-", so the index gives each one its own identity.
        ImGui::PushID(static_cast<int>(i));
        if (ImGui::SmallButton("-")) removed = i;
        ImGui::SameLine();
        changed |= Edit(fmt::format("[{}]", i).c_str(), *type.element, type.list.at(list, i));
        ImGui::PopID();
    }
    if (ImGui::SmallButton("+")) {
        // Adding at the old count puts the element last, so an index noted for removal still
        // points to the same element.
        type.list.insert(list, count);
        changed = true;
    }
    // Removal waits until the loop is over, because erasing inside it would shift the elements
    // that are still to be drawn. With three elements and a press beside [1], [2] is still drawn
    // under its own index, and only then is element 1 erased.
    if (removed) {
        type.list.erase(list, *removed, 1);
        changed = true;
    }
    ImGui::TreePop();
    return changed;
}

/// Tells whether the value was changed. Records, and references to anything but objects and components, are only
/// shown.
bool Edit(const char* label, const ValueType& type, void* value) {
    if (IsSceneReference(type)) return EditReference(label, type, value);
    switch (type.kind) {
        case ValueKind::List: return EditList(label, type, value);
        case ValueKind::Bool: return ImGui::Checkbox(label, static_cast<bool*>(value));
        case ValueKind::Enum: return EditEnum(label, type, value);
        case ValueKind::Float: return ImGui::InputFloat(label, static_cast<float*>(value), 0, 0, "%g");
        case ValueKind::Double: return ImGui::InputDouble(label, static_cast<double*>(value), 0, 0, "%g");
        case ValueKind::Text: return ImGui::InputText(label, static_cast<std::string*>(value));
        // The value is handed over as one run of floats, so the fields must lie next to each other
        // in memory, as many as the type lists.
        case ValueKind::Floats:
            return ImGui::InputScalarN(label, ImGuiDataType_Float, value, static_cast<int>(type.floats.fields.size()),
                                       nullptr, nullptr, "%g");
        case ValueKind::Integer: {
            // The widget works on a 64-bit copy, whatever the width of the setting. The store runs
            // only after an edit, and a number that it refuses is not reported as a change.
            int64_t number = type.LoadInteger(value);
            return ImGui::InputScalar(label, ImGuiDataType_S64, &number) && type.StoreInteger(value, number);
        }
        default: ImGui::LabelText(label, "%s", Summary(type, value).c_str()); return false;
    }
}

// The widgets work on a temporary copy, never on the component's own value. The accessor's Write
// therefore runs only in a frame with a change, not each time the panel is drawn. A type that
// cannot make or assign such a copy is left out of the panel.
void DrawSetting(const PropertyInfo& setting, Reflected& owner) {
    const ValueType& type = *setting.type;
    if (!type.withTemporary || !type.assign) return;
    type.withTemporary([&](void* copy) {
        setting.accessor->Read(&owner, [&](const void* value) { type.assign(copy, value); });
        if (Edit(setting.name.c_str(), type, copy))
            setting.accessor->Write(&owner, [&](void* value) { type.assign(value, copy); });
    });
}

}  // namespace

// The first component with an action of that name runs it, and the search ends there; later
// components with the same action are not touched.
void RunContextAction(SceneObject& object, std::string_view name) {
    for (Component* component : object.Components())
        for (const FunctionInfo* action : ActionsOf(*component))
            if (action->name == name) return Invoke(*action, *component);
    throw Error("object \"{}\" has no action \"{}\"", object.Path(), name);
}

void ApplySetting(SceneObject& object, std::string_view assignment) {
    const size_t equals = assignment.find('=');
    // Only the first "=" splits, so "label=a=b" gives the setting label the text "a=b". With
    // nothing after the sign the text is empty, which clears a nullable reference.
    if (equals == std::string_view::npos) throw Error("\"{}\" must be name=value", assignment);
    const std::string_view name = assignment.substr(0, equals), text = assignment.substr(equals + 1);
    for (Reflected* component : object.Components())
        for (const PropertyInfo* setting : component->Type()->Settings())
            if (setting->name == name)
                return setting->accessor->Write(
                    component, [&](void* value) { Within(assignment, [&] { Parse(text, *setting->type, value); }); });
    throw Error("object \"{}\" has no setting \"{}\"", object.Path(), name);
}

void DrawInspector(SceneObject& object) {
    // Walks a copy of the list, since an action run from a button may change the object's
    // components during the loop.
    for (Component* component : std::vector(object.Components())) {
        // The component's number scopes the widgets below, so two components of the same type do
        // not share their state.
        ImGui::PushID(component->Id());
        if (ImGui::CollapsingHeader(component->Type()->name.c_str(), ImGuiTreeNodeFlags_DefaultOpen)) {
            // Guarded wraps each action and each setting by itself rather than the loop as a
            // whole.
            for (const FunctionInfo* action : ActionsOf(*component))
                if (ImGui::Button(action->name.c_str())) Guarded([&] { Invoke(*action, *component); });
            for (const PropertyInfo* setting : component->Type()->Settings())
                Guarded([&] { DrawSetting(*setting, *component); });
        }
        ImGui::PopID();
    }
}

}  // namespace tamrel
