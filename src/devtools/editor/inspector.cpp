#include "devtools/editor/inspector.h"

#include <algorithm>

#include <imgui.h>
#include <imgui_stdlib.h>

#include "base/log.h"
#include "base/text.h"
#include "engine/object/object.h"
#include "engine/object/type_info.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

namespace tamrel {
namespace {

class BareInvocation final : public Invocation {
    void Supply(void* const*) override {}
    void Collect(const void*, void* const*) override {}
};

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

void Parse(std::string_view text, const ValueType& type, void* value) {
    if (type.kind == ValueKind::Text)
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
    const auto current = std::ranges::find(choices, type.LoadInteger(value), &EnumValue::value);
    if (!ImGui::BeginCombo(label, current == choices.end() ? "" : current->name.c_str())) return false;
    bool changed = false;
    for (const EnumValue& choice : choices)
        if (ImGui::Selectable(choice.name.c_str())) changed = type.StoreInteger(value, choice.value);
    ImGui::EndCombo();
    return changed;
}

std::string Summary(const ValueType& type, const void* value) {
    if (type.kind == ValueKind::List) return fmt::format("{} items", type.list.size(value));
    if (type.kind != ValueKind::Instance) return type.Expectation();
    const auto* object = dynamic_cast<const Object*>(type.instance.load(value));
    return object ? object->Label() : "none";
}

/// Tells whether the value was changed. References, lists and records are only shown.
bool Edit(const char* label, const ValueType& type, void* value) {
    switch (type.kind) {
        case ValueKind::Bool: return ImGui::Checkbox(label, static_cast<bool*>(value));
        case ValueKind::Enum: return EditEnum(label, type, value);
        case ValueKind::Float: return ImGui::InputFloat(label, static_cast<float*>(value), 0, 0, "%g");
        case ValueKind::Double: return ImGui::InputDouble(label, static_cast<double*>(value), 0, 0, "%g");
        case ValueKind::Text: return ImGui::InputText(label, static_cast<std::string*>(value));
        case ValueKind::Floats:
            return ImGui::InputScalarN(label, ImGuiDataType_Float, value, static_cast<int>(type.floats.fields.size()),
                                       nullptr, nullptr, "%g");
        case ValueKind::Integer: {
            int64_t number = type.LoadInteger(value);
            return ImGui::InputScalar(label, ImGuiDataType_S64, &number) && type.StoreInteger(value, number);
        }
        default: ImGui::LabelText(label, "%s", Summary(type, value).c_str()); return false;
    }
}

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

void RunContextAction(SceneObject& object, std::string_view name) {
    for (Component* component : object.Components())
        for (const FunctionInfo* action : ActionsOf(*component))
            if (action->name == name) return Invoke(*action, *component);
    throw Error("object \"{}\" has no action \"{}\"", object.Path(), name);
}

void ApplySetting(SceneObject& object, std::string_view assignment) {
    const size_t equals = assignment.find('=');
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
    for (Component* component : std::vector(object.Components())) {
        ImGui::PushID(component->Id());
        if (ImGui::CollapsingHeader(component->Type()->name.c_str(), ImGuiTreeNodeFlags_DefaultOpen)) {
            for (const FunctionInfo* action : ActionsOf(*component))
                if (ImGui::Button(action->name.c_str())) Guarded([&] { Invoke(*action, *component); });
            for (const PropertyInfo* setting : component->Type()->Settings())
                Guarded([&] { DrawSetting(*setting, *component); });
        }
        ImGui::PopID();
    }
}

}  // namespace tamrel
