/*
 * Turns JSON text into the values of registered types. ReadSettings checks the names in an object
 * and writes each setting through its accessor; ReadValue and TryRead pick the reader for the kind
 * of value, and lists, optionals and records lead back to them. A reader returns false when the
 * JSON has the wrong form, and ReadValue turns that into an error that says what was expected. A
 * value of the right form that still cannot be used throws where it is found.
 */
#include "engine/scene/settings_reader.h"

#include <algorithm>

#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

#include "base/nearest_name.h"
#include "base/utf8.h"
#include "engine/object/type_info.h"
#include "engine/scene/settings_json.h"

namespace tamrel {
namespace {

// Nested JSON is walked by recursion, here and in the template reader, so its depth has to be
// bounded.
constexpr int kMaxNesting = 500;

// T must be exactly the type that lives at the address, as the cast is not checked. The result is
// always true, so that a caller can join it to its own check with &&.
template <class T>
bool Store(void* value, T from) {
    *static_cast<T*>(value) = std::move(from);
    return true;
}

bool ReadInteger(const Json& json, const ValueType& type, void* value) {
    // A number written as 3.0 counts as a float in the parser and is refused here.
    if (!json.is_number_integer()) return false;
    if (!type.StoreInteger(value, json.get<int64_t>())) throw Error("is out of range: {}", json.dump());
    return true;
}

bool ReadEnum(const Json& json, const ValueType& type, void* value) {
    std::string names;
    for (const EnumValue& choice : type.Registered().values) {
        // Either the name or the number of a choice will do. The names are collected on the way,
        // so the error below can list every choice.
        if (json == choice.name || json == choice.value) return type.StoreInteger(value, choice.value);
        names += fmt::format("{}\"{}\"", names.empty() ? "" : ", ", choice.name);
    }
    throw Error("must be one of {}", names);
}

bool ReadFloats(const Json& json, const ValueType& type, void* value) {
    // The address of the type description identifies the type. Only a colour may also be written
    // as a string.
    if (&type == &kValueType<Color> && json.is_string()) {
        const auto color = ParseColor(json.get_ref<const std::string&>());
        return color && Store(value, *color);
    }
    const auto fields = type.floats.fields;
    // Trailing fields may be left out and then keep their value. With fields x, y and z of which
    // two are required, [1, 2] sets x and y and leaves z alone.
    if (!json.is_structured() || json.size() < type.floats.required || json.size() > fields.size()) return false;
    for (size_t i = 0; i < json.size(); ++i) {
        // An object with n entries must hold exactly the first n fields, which also rules out
        // unknown names. With the same fields, {"x": 1, "z": 2} fails because y is missing.
        if (json.is_object() && !json.contains(fields[i])) return false;
        const Json& number = json.is_array() ? json[i] : json[fields[i]];
        if (!number.is_number()) return false;
        // A type of this kind must consist of consecutive floats, in the order of its field names.
        static_cast<float*>(value)[i] = number.get<float>();
    }
    return true;
}

/// How a template may write a value made of numbers, as ReadFloats takes it.
std::string FormsOf(const ValueType& type) {
    if (type.kind != ValueKind::Floats) return "";
    const auto fields = type.floats.fields;
    const auto required = fields.first(type.floats.required);
    const std::string some = fmt::format("[{}]", fmt::join(required, ", ")),
                      all = fmt::format("[{}]", fmt::join(fields, ", "));
    // With x and y required out of x, y and z this gives "[x, y] to [x, y, z]"; when all are
    // required, the one list is enough.
    const std::string lists = some == all ? all : some + " to " + all;
    const std::string named = fmt::format(R"({{"{}": ...}})", fmt::join(required, R"(": ..., ")"));
    if (&type == &kValueType<Color>)
        return fmt::format(R"( ("#rrggbb", "#rrggbbaa", "#rgb", "#rgba", a name such as "white", or {} from 0 to 1, )"
                           "also as {})",
                           lists, named);
    return fmt::format(" ({}, also as {})", lists, named);
}

std::vector<std::string_view> NamesOf(const std::vector<const PropertyInfo*>& settings) {
    std::vector<std::string_view> names(settings.size());
    std::ranges::transform(settings, names.begin(),
                           [](const PropertyInfo* setting) -> std::string_view { return setting->name; });
    return names;
}

std::string Show(const Json& json) {
    const std::string text = json.dump();
    // Keeps error messages short: beyond 40 bytes only the kind is told, as in "a long array".
    return text.size() <= 40 ? text : fmt::format("a long {}", json.type_name());
}

}  // namespace

Json ParseJson(ByteView text) {
    // The parser calls this as it goes, so deep nesting is stopped before the whole text is read.
    // The Error is no Json::exception and passes the catch below unchanged.
    const auto limitNesting = [](int depth, Json::parse_event_t, Json&) {
        if (depth > kMaxNesting) throw Error("the JSON is nested more than {} deep", kMaxNesting);
        return true;
    };
    try {
        return Json::parse(SkipByteOrderMark(text), limitNesting, true, true);
    } catch (const Json::exception& failure) {
        const std::string_view message = failure.what();
        // The library starts its messages with an identifier in square brackets, which is cut off
        // here.
        throw Error("{}", message.substr(message.find("] ") + 2));
    }
}

void SettingsReader::ReadSettings(const Json& settings, const TypeInfo& type, void* owner) const {
    if (!settings.is_object()) throw Error("the settings of {} must be an object, got {}", type.name, Show(settings));
    const std::vector<const PropertyInfo*> known = type.Settings();
    // All names are checked before anything is written, so a misspelt one leaves the owner
    // untouched.
    for (const auto& [name, json] : settings.items()) {
        if (std::ranges::find(known, name, &PropertyInfo::name) == known.end())
            throw Error("{} has no setting \"{}\"{}", type.name, name, DidYouMean(name, NamesOf(known)));
    }
    // Settings are written in the order of the type, not of the file, and those left out keep
    // their value.
    for (const PropertyInfo* setting : known) {
        const auto json = settings.find(setting->name);
        if (json == settings.end()) continue;
        Within(type.name + "." + setting->name, [&] {
            setting->accessor->Write(owner, [&](void* value) { ReadValue(*json, {setting->type, value}); });
        });
    }
}

void SettingsReader::ReadValue(const Json& json, ValueRef value) const {
    // For a nullable type, null leaves the value as it stands.
    if (json.is_null() && value.type->nullable) return;
    if (!TryRead(json, *value.type, value.address))
        throw Error("must be {}{}, got {}", value.type->Expectation(), FormsOf(*value.type), Show(json));
}

bool SettingsReader::TryRead(const Json& json, const ValueType& type, void* value) const {
    switch (type.kind) {
        case ValueKind::Bool: return json.is_boolean() && Store(value, json.get<bool>());
        case ValueKind::Integer: return ReadInteger(json, type, value);
        case ValueKind::Enum: return ReadEnum(json, type, value);
        case ValueKind::Float: return json.is_number() && Store(value, json.get<float>());
        case ValueKind::Double: return json.is_number() && Store(value, json.get<double>());
        case ValueKind::Text: return json.is_string() && Store(value, json.get<std::string>());
        case ValueKind::Floats: return ReadFloats(json, type, value);
        case ValueKind::Instance: return ReadInstance(json, type, value);
        case ValueKind::List: return ReadList(json, type, value);
        // The content is made first, and then filled in place by the reader for its own type.
        case ValueKind::Optional: return TryRead(json, *type.element, type.list.insert(value, 0));
        case ValueKind::Record: ReadSettings(json, type.Registered(), value); return true;
        default: throw Error("cannot be set from a file");
    }
}

bool SettingsReader::ReadInstance(const Json& json, const ValueType& type, void* value) const {
    if (!json.is_string()) return false;
    const auto& reference = json.get_ref<const std::string&>();
    const TypeInfo& wanted = type.Registered();
    // A leading "@" marks an asset; any other reference is left to the caller, who knows the
    // objects of the file.
    type.instance.store(
        value, reference.starts_with('@') ? &assets.Resolve(reference, wanted) : &findInFile(reference, wanted));
    return true;
}

bool SettingsReader::ReadList(const Json& json, const ValueType& type, void* value) const {
    if (!json.is_array()) return false;
    // The element is inserted before it is read, so a null for a nullable type still takes up its
    // place in the list.
    for (size_t i = 0; i < json.size(); ++i)
        Within(fmt::format("element {}", i), [&] { ReadValue(json[i], {type.element, type.list.insert(value, i)}); });
    return true;
}

void ReadSettings(const AssetSource& source, ValueRef record) {
    // A record on its own has no objects around it to refer to. For "Stone" the message suggests
    // "@Stone".
    const auto refuse = [](std::string_view reference, const TypeInfo&) -> Object& {
        throw Error("must name an asset, as in \"@{}\"", reference);
    };
    SettingsReader(source.links, refuse).ReadValue(ParseJson(source.bytes), record);
}

}  // namespace tamrel
