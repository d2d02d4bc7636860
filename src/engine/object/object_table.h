#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tamrel {

class Object;

/// A place in the object table, and which of that place's occupants is meant.
struct Handle {
    uint32_t index = 0;
    uint32_t generation = 0;  ///< No object has generation 0.

    uint64_t Bits() const { return uint64_t{generation} << 32 | index; }
    bool operator==(const Handle&) const = default;
};

/// Owns every object of the process.
class ObjectTable {
public:
    static Object* Find(Handle handle) {
        if (handle.index >= slots.size()) return nullptr;
        const Slot& slot = slots[handle.index];
        return slot.generation == handle.generation ? slot.object : nullptr;
    }

    /// Every live object, oldest first.
    static std::vector<Object*> All();

    /// Frees the memory of destroyed objects. Only the engine calls this, between frames.
    static void Sweep();

private:
    friend class Object;

    struct Slot {
        Object* object = nullptr;
        uint32_t generation = 1;
    };

    static Handle Enter(Object& object);
    static void Vacate(Handle handle);
    static void Bury(Object& object);

    static std::vector<Slot> slots;
};

}  // namespace tamrel
