#pragma once

#include <bit>
#include <vector>

#include "engine/script/bound_member.h"

namespace tamrel {

/// The members of one class, inherited ones included. Lua keeps one copy of each string, so a name is found by its
/// address alone, in less time than a Lua table would take.
class BoundClass {
public:
    struct Member {
        const char* name = nullptr;  ///< Lua's own copy, which must be kept from collection.
        BoundProperty property;
        int value = LUA_NOREF;      ///< Without a property: the registry slot of a function or a number.
        int compiledValue = value;  ///< What compiled scripts are given for `value`.
    };

    /// Of two members with one name, the later one counts.
    BoundClass(const TypeInfo& type, std::vector<Member> all)
        : type(type), members(std::move(all)), slots(std::bit_ceil(members.size() * 2 + 1)) {
        for (const Member& member : members) slots[PlaceOf(member.name)] = member;
    }

    const Member* Find(const char* name) const {
        const Member& member = slots[PlaceOf(name)];
        return member.name ? &member : nullptr;
    }

    const TypeInfo& type;
    const std::vector<Member> members;
    int indexer = LUA_NOREF;  ///< The registry slot of what a number as key reaches, if the class has it.
    const BoundFunction* indexFunction = nullptr;  ///< The same, for the accessors in C.

private:
    size_t PlaceOf(const char* name) const {
        const size_t mask = slots.size() - 1;
        size_t place = (reinterpret_cast<uintptr_t>(name) * 0x9E3779B97F4A7C15 >> 32) & mask;
        while (slots[place].name && slots[place].name != name) place = (place + 1) & mask;
        return place;
    }

    std::vector<Member> slots;
};

}  // namespace tamrel
