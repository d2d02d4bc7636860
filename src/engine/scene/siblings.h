#pragma once

#include <cstddef>
#include <list>
#include <vector>

namespace tamrel {

class SceneObject;

/// The children of one object, or the roots of one scene. Joining and leaving cost the same however many there are;
/// the array that gives them numbers is rebuilt only when somebody asks for it after a change.
class Siblings {
public:
    using Place = std::list<SceneObject*>::iterator;

    Place Append(SceneObject& object);
    void Remove(Place place);
    void Move(Place place, size_t index);

    size_t Size() const { return order.size(); }

    /// Stays valid until the next change.
    const std::vector<SceneObject*>& All() const;

private:
    // In the order in which walks down a tree read them.
    mutable bool changed = false;
    mutable std::vector<SceneObject*> numbered;
    std::list<SceneObject*> order;
};

}  // namespace tamrel
