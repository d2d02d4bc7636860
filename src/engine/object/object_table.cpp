#include "engine/object/object_table.h"

#include <algorithm>

#include "engine/object/object.h"

namespace tamrel {
namespace {

std::vector<uint32_t> vacant;
std::vector<Object*> buried;

}  // namespace

// First to be made and so last to go: statics elsewhere may look up their handles while the process ends.
[[gnu::init_priority(101)]] std::vector<ObjectTable::Slot> ObjectTable::slots;

Handle ObjectTable::Enter(Object& object) {
    if (vacant.empty()) {
        vacant.push_back(static_cast<uint32_t>(slots.size()));
        slots.emplace_back();
    }
    const uint32_t index = vacant.back();
    vacant.pop_back();
    slots[index].object = &object;
    return {index, slots[index].generation};
}

void ObjectTable::Vacate(Handle handle) {
    Slot& slot = slots[handle.index];
    slot.object = nullptr;
    // A slot that has used up its generations stays empty, so that no old handle comes back to life.
    if (++slot.generation != 0) vacant.push_back(handle.index);
}

void ObjectTable::Bury(Object& object) {
    Vacate(object.handle);
    buried.push_back(&object);
}

std::vector<Object*> ObjectTable::All() {
    std::vector<Object*> objects;
    for (const Slot& slot : slots)
        if (slot.object) objects.push_back(slot.object);
    std::ranges::sort(objects, {}, &Object::Id);
    return objects;
}

void ObjectTable::Sweep() {
    // By index, because a destructor may destroy further objects.
    for (size_t i = 0; i < buried.size(); ++i) delete buried[i];
    buried.clear();
}

}  // namespace tamrel
