#pragma once

#include "engine/scene/scene_object.h"

namespace tamrel {

class RectTransform;

/// A component that lives in a rectangle.
class UIComponent : public Component {
public:
    /// Gives the object a rectangle transform if it has only a plain one.
    RectTransform& GetRectTransform() const;

protected:
    /// The local rectangle has changed. Like the next, only on a running component.
    virtual void OnResized() {}

    /// The rectangle has moved in the world, since its matrix was last read. Must not change any transform.
    virtual void OnMoved() {}

    /// A canvas group above it may have turned its controls on or off.
    virtual void OnGroupChanged() {}

    /// The body of a setter: stores the value, and tells whether that changed anything.
    template <class Value>
    static bool Change(Value& field, const std::type_identity_t<Value>& value) {
        if (field == value) return false;
        field = value;
        return true;
    }

private:
    friend class CanvasGroup;
    friend class RectTransform;
};

/// The first running component of a class or an interface.
template <class T>
T* FindRunning(const SceneObject& object) {
    for (Component* component : object.Components())
        if (T* found = component->Running() ? dynamic_cast<T*>(component) : nullptr) return found;
    return nullptr;
}

/// Visits every running component of a class or an interface. `visit` may add and destroy components.
template <class T, class Visit>
void ForEachRunning(const SceneObject& object, Visit visit) {
    const std::vector<Component*>& components = object.Components();
    for (size_t index = 0; index < components.size();) {
        Component* component = components[index];
        if (T* found = component->Running() ? dynamic_cast<T*>(component) : nullptr) visit(*found);
        if (index < components.size() && components[index] == component) ++index;
    }
}

}  // namespace tamrel
