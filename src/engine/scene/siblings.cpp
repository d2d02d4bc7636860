/*
 * Keeps the order in a linked list, and beside it an array that All() refills when `changed` is
 * set.
 */
#include "engine/scene/siblings.h"

namespace tamrel {

Siblings::Place Siblings::Append(SceneObject& object) {
    // An array that is up to date stays so with one more entry; a stale one is refilled anyway.
    if (!changed) numbered.push_back(&object);
    return order.insert(order.end(), &object);
}

void Siblings::Remove(Place place) {
    order.erase(place);
    changed = true;
}

void Siblings::Move(Place place, size_t index) {
    std::list<SceneObject*> lifted;
    // Splicing keeps `place` valid. The index counts without the lifted object: in A, B, C, moving
    // A to 1 gives B, A, C.
    lifted.splice(lifted.end(), order, place);
    order.splice(index < order.size() ? std::next(order.begin(), static_cast<ptrdiff_t>(index)) : order.end(), lifted);
    changed = true;
}

const std::vector<SceneObject*>& Siblings::All() const {
    if (changed) numbered.assign(order.begin(), order.end());
    changed = false;
    return numbered;
}

}  // namespace tamrel
