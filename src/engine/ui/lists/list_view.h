#pragma once

#include "engine/ui/lists/virtual_list.h"

namespace tamrel {

/// A component that speaks for an item of a list view. An item without one is as long as its rectangle.
class ListItem {
public:
    int itemIndex = 0;

    virtual float Length(Axis axis) = 0;

protected:
    ~ListItem() = default;
};

/// A list whose items are made from named templates, and measured once they have been filled.
class ListView final : public VirtualList {
public:
    /// Takes an item from `NewItem`, fills it for the index and gives it back; or gives null to show nothing there.
    using Provider = Callback<Ref<SceneObject>(int)>;

    std::vector<Ref<SceneObject>> templates;

    /// Called before an item goes back to its pool, with its `ListItem` component or else its transform.
    Callback<void(int, Component&)> RemoveByIndex;

    void Init(int count, Provider to);
    void SetCount(int count, bool resetPosition);
    void Reset(bool resetPosition) { SetCount(Count(), resetPosition); }

    /// Asks for the shown items again, with this one in the place of the first.
    void RefreshFrom(int firstIndex);

    /// The template is found by its object's name.
    SceneObject& NewItem(std::string_view templateName);

private:
    void Awake() override;
    SceneObject* Provide(int index) override;
    float Measure(int index, SceneObject& item) override;
    void OnRecycle(int index, SceneObject& item) override;

    Provider provider;
};

}  // namespace tamrel
