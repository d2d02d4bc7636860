/*
 * Moves integers of any supported width through int64_t, finds the registered type behind a value,
 * and words what a conversion expected. Loading and storing share one dispatch from the run-time
 * layout to a C++ integer type, so both agree on widths and signs.
 */
#include "engine/object/value_type.h"

#include <cstring>
#include <utility>

#include "engine/object/type_info.h"

namespace tamrel {
namespace {

/// Calls `use` with a zero of the C++ type that has this layout.
template <class Use>
auto WithIntegerType(ValueType::IntegerLayout layout, Use use) {
    switch (layout.size) {
        case 1: return layout.isSigned ? use(int8_t{}) : use(uint8_t{});
        case 2: return layout.isSigned ? use(int16_t{}) : use(uint16_t{});
        case 4: return layout.isSigned ? use(int32_t{}) : use(uint32_t{});
        // Any size other than 1, 2 or 4 is handled as eight bytes.
        default: return layout.isSigned ? use(int64_t{}) : use(uint64_t{});
    }
}

std::string WithArticle(std::string_view name) {
    return fmt::format("{} {}", std::string_view("AEIO").find(name.front()) != name.npos ? "an" : "a", name);
}

}  // namespace

const TypeInfo& ValueType::Registered() const {
    // `registered` points at a variable that registration fills in, so a description can exist
    // before its type does; the check has to wait until the type is asked for.
    if (!*registered) throw Error("the type of this value is not registered");
    return **registered;
}

int64_t ValueType::LoadInteger(const void* value) const {
    return WithIntegerType(integer, [&](auto number) {
        std::memcpy(&number, value, sizeof number);
        // An unsigned 64-bit value above the int64_t maximum comes out negative.
        return static_cast<int64_t>(number);
    });
}

bool ValueType::StoreInteger(void* value, int64_t number) const {
    return WithIntegerType(integer, [&](auto narrow) {
        // The range is checked before anything is written: 300 for a uint8_t, or -1 for any
        // unsigned type, returns false and leaves the value as it was.
        if (!std::in_range<decltype(narrow)>(number)) return false;
        narrow = static_cast<decltype(narrow)>(number);
        std::memcpy(value, &narrow, sizeof narrow);
        return true;
    });
}

// Containers build on their element, so a list of floats gives "a list, each element a number",
// while an optional reads just like its element. For an enum, instance or record this throws if
// the type is not registered.
std::string ValueType::Expectation() const {
    switch (kind) {
        case ValueKind::Bool: return "a boolean";
        case ValueKind::Integer:
        case ValueKind::Float:
        case ValueKind::Double: return "a number";
        case ValueKind::Text:
        case ValueKind::TextView: return "a string";
        case ValueKind::Floats: return WithArticle(floats.name);
        case ValueKind::Enum:
        case ValueKind::Instance:
        case ValueKind::Record: return WithArticle(Registered().name);
        case ValueKind::List: return "a list, each element " + element->Expectation();
        case ValueKind::Optional: return element->Expectation();
        case ValueKind::Callback:
        case ValueKind::ScriptFunction: return "a function";
        case ValueKind::Event: return "an event";
        case ValueKind::Type: return "a class or its name";
        case ValueKind::ScriptValue: return "a value";
        case ValueKind::ScriptTable: return "a table";
    }
    return {};
}

}  // namespace tamrel
