#pragma once

#include <map>
#include <memory>
#include <vector>

#include "base/text.h"
#include "engine/script/modules/pb/kind.h"

namespace tamrel::pb {

struct TypeSlot;

/// A field of a message, or a value of an enumeration.
struct Field {
    std::string name;
    int32_t number = 0;
    Kind kind = Kind::Enum;
    const TypeSlot* type = nullptr;  ///< Of a message, group or enumeration.
    bool required = false;
    bool repeated = false;
    bool packed = false;
    bool implicit = false;  ///< Zero and absent are the same thing, as for plain proto3 scalars.
    int oneof = -1;
    std::optional<std::string> defaultValue;
    int nameId = 0;  ///< The same for every field of the schema with this name, and for no other.
};

struct Type {
    enum class Form { Message, Enum, Map };

    /// With several names for one number, the first.
    const Field* Find(int64_t number) const;
    const Field* Find(std::string_view fieldName) const;

    std::string name;  ///< In full, with the leading dot.
    Form form = Form::Message;
    bool proto3 = false;
    std::vector<Field> fields;  ///< By number. A map has exactly its key and its value.
    std::vector<std::string> oneofs;
    int32_t firstValue = 0;  ///< An enumeration's default.
    TextMap<size_t> indexByName;
    /// Whether the state has a Lua string for the name of every field; names, once kept, stay.
    mutable bool namesKept = false;
};

/// Whoever works with a type holds one of these, since any Lua code that runs meanwhile may clear or reload it.
using TypeRef = std::shared_ptr<const Type>;

/// The place of a type name. It exists from the name's first mention on, so schemas load in any order.
struct TypeSlot {
    /// Fails when the type is not loaded.
    TypeRef Require() const;

    std::string name;
    TypeRef type;
    std::vector<Field> extensions;
};

/// The loaded types. Names are accepted with or without the leading dot.
class Schema {
public:
    TypeRef Find(std::string_view name) const;
    TypeRef Require(std::string_view name) const;

    /// The first type whose name sorts after this one.
    TypeRef After(std::string_view name) const;

    TypeSlot& Slot(std::string_view name);
    void Define(Type type);
    void Extend(std::string_view name, Field field);
    void Remove(std::string_view name);
    void Clear();

private:
    int NameId(const std::string& name);

    std::map<std::string, TypeSlot, std::less<>> slots;
    TextMap<int> nameIds;
};

}  // namespace tamrel::pb
