#pragma once

#include <typeindex>
#include <unordered_map>

#include "base/text.h"
#include "engine/object/type_info.h"

namespace tamrel {

class Component;

template <class T>
class TypeBuilder;

/// Holds the one description of each class. The Lua binding, the template loader, the cloner and the script reference
/// all work from it. There is one registry at a time; files that register include "type_builder.h".
class Registry {
public:
    Registry();
    Registry(const Registry&) = delete;
    Registry& operator=(const Registry&) = delete;
    ~Registry();

    static Registry& Current();

    /// A class derived from `Object` or `Shared`. `Base` is its nearest registered base; `Asset` or `Object` when
    /// none is named.
    template <class T, class Base = void>
    TypeBuilder<T> Class(std::string_view name);

    /// A class that templates and scripts can add to a scene object.
    template <class T, class Base = tamrel::Component>
    TypeBuilder<T> Component(std::string_view name);

    /// A plain struct of settings. Scripts see a table, and get a copy.
    template <class T>
    TypeBuilder<T> Record(std::string_view name);

    /// A class with static members only.
    TypeBuilder<void> Static(std::string_view name);

    template <class T>
    void Enum(std::string_view name, std::initializer_list<std::pair<const char*, T>> values);

    /// Adds members to a class that a lower folder has registered.
    template <class T>
    TypeBuilder<T> Extend();
    TypeBuilder<void> ExtendStatic(std::string_view name);

    const TypeInfo* Find(std::string_view name) const;
    const TypeInfo* TypeOf(const Reflected& instance);

    /// In the order of registration, so bases come before what derives from them.
    const std::vector<std::unique_ptr<TypeInfo>>& All() const { return types; }

private:
    TypeInfo& Add(std::string_view name, TypeInfo::Kind kind, const TypeInfo** note = nullptr,
                  const TypeInfo* const* base = nullptr);
    static TypeInfo& Reopen(const TypeInfo* type);

    std::vector<std::unique_ptr<TypeInfo>> types;
    TextMap<const TypeInfo*> byName;
    std::unordered_map<std::type_index, const TypeInfo*> byDynamicType;
    std::vector<const TypeInfo**> notes;
};

}  // namespace tamrel
