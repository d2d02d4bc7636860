#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace tamrel {

/// Finds the entries of a list by name, in one flat table: no node to follow, and nothing to allocate for a search.
/// The list keeps the names; this keeps each one's hash and place in the list.
class NameSlots {
public:
    static size_t HashOf(std::string_view name) { return std::hash<std::string_view>()(name); }

    /// Forgets all entries, and makes room for so many.
    void Reset(size_t count) {
        slots.assign(RoomFor(count), {});
        used = 0;
    }

    void Add(size_t hash, size_t index) {
        if (RoomFor(used + 1) > slots.size()) Grow();
        Place({hash, index + 1});
        ++used;
    }

    /// The index of the entry of that hash which `isIt` accepts, or -1.
    template <class IsIt>
    ptrdiff_t Find(size_t hash, IsIt isIt) const {
        if (slots.empty()) return -1;
        for (size_t slot = hash & Mask(); slots[slot].place != 0; slot = (slot + 1) & Mask())
            if (slots[slot].hash == hash && isIt(slots[slot].place - 1))
                return static_cast<ptrdiff_t>(slots[slot].place - 1);
        return -1;
    }

private:
    struct Slot {
        size_t hash = 0;
        size_t place = 0;  ///< The index plus one, so that 0 marks an empty slot.
    };

    /// At most half full, so that a search for a name that is not there soon meets an empty slot.
    static size_t RoomFor(size_t count) { return std::bit_ceil(std::max<size_t>(2 * count, 16)); }

    size_t Mask() const { return slots.size() - 1; }

    void Place(Slot entry) {
        size_t slot = entry.hash & Mask();
        while (slots[slot].place != 0) slot = (slot + 1) & Mask();
        slots[slot] = entry;
    }

    void Grow() {
        std::vector<Slot> old(RoomFor(used + 1));
        std::swap(old, slots);
        for (const Slot& entry : old)
            if (entry.place != 0) Place(entry);
    }

    std::vector<Slot> slots;
    size_t used = 0;
};

}  // namespace tamrel
