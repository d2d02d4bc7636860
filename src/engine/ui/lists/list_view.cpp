/*
 * Builds a list from item templates and a provider callback. Init stores the provider and SetCount
 * reloads the base list with guessed lengths; the base then calls Provide for an index, within
 * which the provider takes its object from NewItem, and Measure replaces the guess. OnRecycle
 * tells the owner when an item leaves.
 */
#include "engine/ui/lists/list_view.h"

#include "engine/ui/layout/layout.h"

namespace tamrel {

void ListView::Awake() {
    // Only templates that are in a scene are hidden.
    for (SceneObject* model : templates)
        if (model && model->GetScene()) model->SetActive(false);
}

void ListView::Init(int count, Provider to) {
    if (!to) throw Error("\"{}\" needs a function that provides its items", Owner().Path());
    if (templates.empty() || !templates.front()) throw Error("\"{}\" has no item template", Owner().Path());
    provider = std::move(to);
    SetCount(count, true);
}

void ListView::SetCount(int count, bool resetPosition) {
    if (!provider) throw Error("\"{}\" needs Init first", Owner().Path());
    const RectTransform* model =
        !templates.empty() && templates.front() ? RectTransform::Of(*templates.front()) : nullptr;
    // The first template's size stands in for items that have not been measured yet. LengthOf
    // leaves out the spacing, which Reload adds again.
    std::vector<float> guessed(CheckedCount(count), model ? model->Size()[ListAxis()] : 0);
    // Keeping what has been measured keeps the view on the same items.
    for (int index = 0; !resetPosition && index < std::min(count, Count()); ++index) guessed[index] = LengthOf(index);
    Reload(std::move(guessed), resetPosition ? std::optional(0.0f) : std::nullopt);
}

void ListView::RefreshFrom(int firstIndex) {
    // If the first shown item starts 12 before the view, the offset is -12 and the new first item
    // starts there too.
    MoveToIndex(firstIndex, FirstShownOffset());
}

SceneObject& ListView::NewItem(std::string_view templateName) {
    bool isNew = false;
    for (SceneObject* model : templates)
        if (model && model->name == templateName) return TakeItem(*model, isNew);
    throw Error("\"{}\" has no item template \"{}\"", Owner().Path(), templateName);
}

SceneObject* ListView::Provide(int index) {
    const Ref<SceneObject> item = provider(index);
    if (!item) return nullptr;
    if (auto* speaker = item->GetComponent<ListItem>()) speaker->itemIndex = index;
    // The layout must run after the provider has filled the item and before Measure reads its
    // size, or the length would be that of the old content.
    LayOutNow(*item);
    return item;
}

float ListView::Measure(int, SceneObject& item) {
    if (auto* speaker = item.GetComponent<ListItem>()) return speaker->Length(ListAxis());
    const RectTransform* rect = RectTransform::Of(item);
    return rect ? rect->Size()[ListAxis()] : 0;
}

void ListView::OnRecycle(int index, SceneObject& item) {
    // ListItem is not itself a Component, so this casts across to the other base of the same
    // object.
    auto* speaker = dynamic_cast<Component*>(item.GetComponent<ListItem>());
    if (RemoveByIndex) RemoveByIndex(index, speaker ? *speaker : item.GetTransform());
}

}  // namespace tamrel
