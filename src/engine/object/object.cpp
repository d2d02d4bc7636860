/*
 * Ties an object's life to its slot in the table: construction enters it, and retiring empties the
 * slot but leaves the memory for Sweep.
 */
#include "engine/object/object.h"

#include "base/error.h"

namespace tamrel {
namespace {

int lastId = 0;

}  // namespace

Object::Object() : handle(ObjectTable::Enter(*this)), id(++lastId) {}

Object::~Object() {
    // Still in the table only when a derived constructor has failed.
    if (Alive()) ObjectTable::Vacate(handle);
}

void Object::Retire() {
    if (Alive()) ObjectTable::Bury(*this);
}

void Object::Succeed(Object& other) {
    std::swap(handle, other.handle);
    std::swap(id, other.id);
    // The slots still point to the previous holders of the swapped handles. Both must be corrected
    // before Retire, which acts only on an object its handle finds.
    ObjectTable::slots[handle.index].object = this;
    ObjectTable::slots[other.handle.index].object = &other;
    other.Retire();
}

void Destroy(Object* object) {
    if (object && object->Alive()) object->Dispose();
}

void FailOnAbsentObject() {
    throw Error("an object that is needed here is not set or has been destroyed");
}

}  // namespace tamrel
