/*
 * Moves groups of transforms: a new group enters the list of the current `HudLayout`, which then
 * shares its ownership and shifts its transforms every frame until `Dispose` takes it out.
 */
#include "widgets/hud/hud_layout.h"

#include <algorithm>

namespace tamrel {

std::shared_ptr<HudLayoutItem> HudLayoutItem::New(Vector3 dir) {
    if (!HudLayout::Instance) throw Error("the scene has no HudLayout to move the group");
    auto item = std::make_shared<HudLayoutItem>();
    item->dir = dir;
    HudLayout::Instance->AddItem(item);
    return item;
}

void HudLayoutItem::Add(Transform* transform) {
    items.emplace_back(transform);
    ++count;
}

void HudLayoutItem::Remove(Transform* transform) {
    if (const auto found = std::find(items.begin(), items.end(), transform); found != items.end()) items.erase(found);
    --count;
}

void HudLayoutItem::Dispose() {
    items.clear();
    count = 0;
    // Comes last, because the list may hold the last pointer to this group.
    if (HudLayout::Instance) HudLayout::Instance->RemoveItem(*this);
}

void HudLayoutItem::Update() {
    if (count <= 0) return;
    // `dir` is not normalised, so its length counts too: (0, 2, 0) at speed 0.1 and a frame delta
    // of 0.5 gives a step of (0, 0.1, 0).
    const Vector3 step = dir * moveSpeed * CurrentFrame().delta;
    for (Transform* item : items)
        if (item) item->SetLocalPosition(item->LocalPosition() + step);
}

void HudLayout::RemoveItem(const HudLayoutItem& item) {
    std::erase_if(items, [&](const auto& each) { return each.get() == &item; });
}

void HudLayout::Tick(const Frame&) {
    for (const auto& item : items) item->Update();
}

}  // namespace tamrel
