#pragma once

#include "engine/object/type_builder.h"

namespace tamrel {

/// Registers a public field as a setting that scripts may change too, and calls `changed` after each write.
template <class T, class Value, class Changed>
void AddWatchedSetting(TypeBuilder<T>& type, const char* name, Value T::*field, Changed changed) {
    const auto get = [field](const T& owner) { return owner.*field; };
    const auto set = [field, changed](T& owner, Value value) {
        owner.*field = std::move(value);
        std::invoke(changed, owner);
    };
    type.Setting(name, get, set, Scripts::ReadWrite);
}

/// Registers one field of a record that the class gets and sets as a whole.
template <class T, class Record, class Value, class Get, class Set>
void AddPartSetting(TypeBuilder<T>& type, const char* name, Value Record::*field, Get getAll, Set setAll) {
    const auto get = [=](const T& owner) { return std::invoke(getAll, owner).*field; };
    const auto set = [=](T& owner, Value value) {
        Record record = std::invoke(getAll, owner);
        record.*field = value;
        std::invoke(setAll, owner, record);
    };
    type.Setting(name, get, set, Scripts::ReadWrite);
}

}  // namespace tamrel
