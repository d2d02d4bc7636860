/*
 * Turns the type registry into two texts: a Markdown reference page and annotation stubs for
 * editors. Both go through the types in order of name and append one part for each, and both spell
 * types through LuaType and calls through Signature, so a change there shows in both. They choose
 * members by different rules: the page also covers settings that only templates fill, while the
 * stubs leave hidden properties out except in records.
 */
#include "engine/script/reference.h"

#include <algorithm>

#include <fmt/format.h>

#include "base/error.h"
#include "engine/object/registry.h"

namespace tamrel {
namespace {

using Texts = std::vector<std::string>;

std::string Joined(const Texts& texts) {
    return fmt::format("{}", fmt::join(texts, ", "));
}

// Declared ahead because FunctionType and LuaType call each other for nested types.
std::string LuaType(const ValueType& type);

// Callback parameters carry no names here, so they are lettered by position: an integer and a text
// that give a bool become "fun(a: integer, b: string): boolean".
std::string FunctionType(const ValueType::CallbackAccess& callback) {
    Texts parameters;
    for (const ValueType* parameter : callback.parameters)
        parameters.push_back(fmt::format("{:c}: {}", static_cast<char>('a' + parameters.size()), LuaType(*parameter)));
    return fmt::format("fun({}){}", Joined(parameters), callback.result ? ": " + LuaType(*callback.result) : "");
}

/// In the notation of editors' annotations.
std::string LuaType(const ValueType& type) {
    switch (type.kind) {
        case ValueKind::Bool: return "boolean";
        case ValueKind::Integer: return "integer";
        case ValueKind::Float:
        case ValueKind::Double: return "number";
        case ValueKind::Text:
        case ValueKind::TextView: return "string";
        case ValueKind::Floats: return type.floats.name;
        case ValueKind::Enum:
        case ValueKind::Instance:
        case ValueKind::Record: return type.Registered().name;
        case ValueKind::List: return fmt::format("List<{}>", LuaType(*type.element));
        // The optional part is dropped here. Signature marks a nullable parameter with "?" after
        // its name instead.
        case ValueKind::Optional: return LuaType(*type.element);
        case ValueKind::Callback: return FunctionType(type.callback);
        case ValueKind::Event: return fmt::format("Event<{}>", LuaType(*type.element));
        case ValueKind::Type: return "Class";
        case ValueKind::ScriptValue: return "any";
        case ValueKind::ScriptTable: return "table";
        case ValueKind::ScriptFunction: return "function";
    }
    return {};
}

/// "(x: integer, name?: string): boolean, Route"
std::string Signature(const FunctionInfo& function, bool withSelf) {
    // Out parameters become further results, after the function's own return value and in the
    // order of their declaration.
    Texts inputs, results;
    // A stub describes a method as a field that holds a function, so `self` has to be spelled out.
    // The page shows it with a colon instead.
    if (withSelf) inputs.push_back("self: " + function.owner->name);
    if (function.result) results.push_back(LuaType(*function.result));
    for (const auto& [name, type, isOut] : function.parameters) {
        if (isOut)
            results.push_back(LuaType(*type));
        else
            inputs.push_back(fmt::format("{}{}: {}", name, type->nullable ? "?" : "", LuaType(*type)));
    }
    return fmt::format("({}){}{}", Joined(inputs), results.empty() ? "" : ": ", Joined(results));
}

// Sorting keeps the order of registration out of the output. The pointers still belong to the
// registry and are good only while it lives.
std::vector<const TypeInfo*> ByName(const Registry& types) {
    std::vector<const TypeInfo*> sorted;
    for (const auto& type : types.All()) sorted.push_back(type.get());
    std::ranges::sort(sorted, {}, &TypeInfo::name);
    return sorted;
}

/// What only templates fill, and refers to an object, they write as a text.
std::string SettingType(const PropertyInfo& property) {
    // Looks inside an optional only to find out whether it refers to an object. Other types go to
    // LuaType whole.
    const ValueType& type = property.type->kind == ValueKind::Optional ? *property.type->element : *property.type;
    if (property.scripts == Scripts::Hidden && type.kind == ValueKind::Instance)
        return "reference to " + type.Registered().name;
    return LuaType(*property.type);
}

std::string Notes(const PropertyInfo& property) {
    Texts notes;
    if (property.isSetting) notes.emplace_back(property.scripts == Scripts::Hidden ? "setting only" : "setting");
    // An event is left without this note even when its property is read-only.
    if (property.scripts == Scripts::ReadOnly && property.type->kind != ValueKind::Event)
        notes.emplace_back("read-only");
    return notes.empty() ? "" : fmt::format(" ({})", Joined(notes));
}

std::string Section(const TypeInfo& type) {
    std::string text = fmt::format("\n## {}\n\n", type.name);
    if (type.base) text += fmt::format("- derives from `{}`\n", type.base->name);
    if (!type.visibleToScripts) text += "- for templates only\n";
    // The separator closes one pair of backquotes and opens the next, so the formats png and jpg
    // give "`.png`, `.jpg`".
    for (const AssetLoader& loader : type.loaders)
        text += fmt::format("- loads from `.{}`\n", fmt::join(loader.formats, "`, `."));
    for (const EnumValue& value : type.values)
        text += fmt::format("- `{}.{} = {}`\n", type.name, value.name, value.value);
    for (const auto& property : type.properties) {
        // A type that is for templates only lists its settings and nothing else.
        if (!property->isSetting && !type.visibleToScripts) continue;
        // A static property is written with its type, as in `Card.count`, and one of an instance
        // with just the dot, as in `.count`.
        text += fmt::format("- `{}.{}: {}`{}\n", property->isStatic ? type.name : "", property->name,
                            SettingType(*property), Notes(*property));
    }
    for (const auto& function : type.functions) {
        if (!type.visibleToScripts) continue;
        // The indexer is listed as `[]` when it is not visible to scripts as a function. Other
        // hidden functions are left out.
        if (function->visibleToScripts)
            text += fmt::format("- `{}{}{}`\n", function->isStatic ? type.name + "." : ":", function->name,
                                Signature(*function, false));
        else if (function->name == kIndexerName)
            text += fmt::format("- `[]{}`\n", Signature(*function, false));
    }
    return text;
}

// The name fills both places marked {0}, and a doubled brace prints one. Keys are quoted in
// brackets so that a value may be named like a Lua keyword, such as "end".
std::string EnumStub(const TypeInfo& type) {
    std::string text = fmt::format("\n---@enum {0}\n{0} = {{\n", type.name);
    for (const EnumValue& value : type.values) text += fmt::format("    [\"{}\"] = {},\n", value.name, value.value);
    return text + "}\n";
}

std::string ClassStub(const TypeInfo& type) {
    const bool isRecord = type.kind == TypeInfo::Kind::Record;
    std::string text = fmt::format("\n---@class {}{}\n", type.name, type.base ? " : " + type.base->name : "");
    for (const auto& property : type.properties) {
        // Records list all their properties, even hidden ones.
        if (isRecord || property->scripts != Scripts::Hidden)
            text += fmt::format("---@field {} {}\n", property->name, LuaType(*property->type));
    }
    for (const auto& function : type.functions) {
        // Signature starts with its parenthesis, so a method comes out as "fun(self: Card, name:
        // string): boolean".
        if (function->visibleToScripts)
            text += fmt::format("---@field {} fun{}\n", function->name, Signature(*function, !function->isStatic));
    }
    // The last line declares a global table under the type's name. Records and types hidden from
    // scripts get only the annotation, which is enough for other signatures to refer to them.
    return type.visibleToScripts && !isRecord ? text + type.name + " = {}\n" : text;
}

}  // namespace

std::string WriteReferencePage(const Registry& types) {
    std::string page =
        "# Script reference\n\n"
        "Written by `scripts/write-reference` from the type registry. [Scripting](scripting.md) explains the "
        "conventions.\nA setting is a field that templates can fill. An argument with `?` may be nil.\n"
        "A template writes a reference to an object as its path from the object of the setting (\"Card/List\"), a "
        "component as the path and its class (\"Card/List:LoopScroll\"), and an asset as \"@\" and its name.\n";
    // Within names the type in an error that is thrown while its section is written.
    for (const TypeInfo* type : ByName(types)) Within(type->name, [&] { page += Section(*type); });
    return page;
}

std::string WriteEditorStubs(const Registry& types) {
    // The first line tells the language server that the file holds only definitions.
    std::string stubs = "---@meta\n-- Written by scripts/write-reference from the type registry.\n";
    // Enums have a form of their own. Every other kind, records included, is written as a class.
    for (const TypeInfo* type : ByName(types))
        stubs += type->kind == TypeInfo::Kind::Enum ? EnumStub(*type) : ClassStub(*type);
    return stubs;
}

}  // namespace tamrel
