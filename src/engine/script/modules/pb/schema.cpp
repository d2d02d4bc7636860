/*
 * Keeps the types by name, in slots that outlive them. Fields point to slots and not to types, so
 * a type can be mentioned before it is loaded, replaced or removed. Define puts the fields in
 * order and indexes them, which both forms of Type::Find rely on, and then publishes the result as
 * a constant object; whoever holds the previous one keeps it unchanged.
 */
#include "engine/script/modules/pb/schema.h"

#include <algorithm>

#include "base/error.h"

namespace tamrel::pb {
namespace {

std::string_view WithoutDot(std::string_view name) {
    return name.substr(name.starts_with('.'));
}

[[noreturn]] void FailMissing(std::string_view name) {
    throw Error("type '{}' does not exist", name);
}

// The field comes by value, so the caller's copy stays. It lands at the end, and the caller has to
// sort.
void ReplaceOrAdd(std::vector<Field>& fields, Field field) {
    std::erase_if(fields, [&](const Field& old) { return old.number == field.number; });
    fields.push_back(std::move(field));
}

}  // namespace

const Field* Type::Find(int64_t number) const {
    // Most messages number their fields from 1 without gaps.
    if (number >= 1 && number <= std::ssize(fields)) {
        const auto place = static_cast<size_t>(number - 1);
        // With the numbers 2, 2, the place for 2 is the second, but the first must win, so the
        // search below decides.
        if (fields[place].number == number && (place == 0 || fields[place - 1].number != number)) return &fields[place];
    }
    const auto found = std::ranges::lower_bound(fields, number, {}, &Field::number);
    return found != fields.end() && found->number == number ? &*found : nullptr;
}

const Field* Type::Find(std::string_view fieldName) const {
    const auto found = indexByName.find(fieldName);
    return found == indexByName.end() ? nullptr : &fields[found->second];
}

TypeRef TypeSlot::Require() const {
    if (!type) FailMissing(name);
    return type;
}

TypeRef Schema::Find(std::string_view name) const {
    const auto found = slots.find(WithoutDot(name));
    return found == slots.end() ? nullptr : found->second.type;
}

TypeRef Schema::Require(std::string_view name) const {
    TypeRef type = Find(name);
    if (!type) FailMissing(name);
    return type;
}

TypeRef Schema::After(std::string_view name) const {
    // The name itself need not exist, so a listing can go on after its last type was removed.
    // Slots without a type are passed over.
    for (auto next = slots.upper_bound(WithoutDot(name)); next != slots.end(); ++next)
        if (next->second.type) return next->second.type;
    return nullptr;
}

TypeSlot& Schema::Slot(std::string_view name) {
    const std::string key(WithoutDot(name));
    return slots.try_emplace(key, TypeSlot{"." + key}).first->second;
}

void Schema::Define(Type type) {
    TypeSlot& slot = Slot(type.name);
    if (type.form == Type::Form::Message)
        for (const Field& extension : slot.extensions) ReplaceOrAdd(type.fields, extension);
    // The sort must be stable, so that among several names for one number the first declared stays
    // first.
    std::ranges::stable_sort(type.fields, {}, &Field::number);
    // The type may be a copy of a loaded one, as from Extend, whose index and flag no longer fit.
    type.indexByName.clear();
    type.namesKept = false;
    for (size_t i = 0; i < type.fields.size(); ++i) {
        type.indexByName.emplace(type.fields[i].name, i);
        type.fields[i].nameId = NameId(type.fields[i].name);
    }
    slot.type = std::make_shared<const Type>(std::move(type));
}

int Schema::NameId(const std::string& name) {
    // Ids count from 1 and are not given back, even by Clear, since the Lua names stored under
    // them stay.
    return nameIds.try_emplace(name, static_cast<int>(nameIds.size()) + 1).first->second;
}

void Schema::Extend(std::string_view name, Field field) {
    TypeSlot& slot = Slot(name);
    ReplaceOrAdd(slot.extensions, std::move(field));
    // Define gets a copy of the loaded type and merges the slot's extensions into it.
    if (slot.type) Define(*slot.type);
}

void Schema::Remove(std::string_view name) {
    TypeSlot& slot = Slot(name);
    // The slot itself must stay, because fields of other types may point to it.
    slot.type.reset();
    slot.extensions.clear();
}

void Schema::Clear() {
    for (const auto& [name, slot] : slots) Remove(name);
}

}  // namespace tamrel::pb
