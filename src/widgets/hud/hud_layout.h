#pragma once

#include "engine/scene/transform.h"

namespace tamrel {

/// A group of transforms that drift in one direction.
class HudLayoutItem : public Shared {
public:
    /// Makes a group that `HudLayout::Instance`, which must exist, moves until `Dispose`.
    static std::shared_ptr<HudLayoutItem> New(Vector3 dir);

    float moveSpeed = 0.1f;
    Vector3 dir;
    std::vector<Ref<Transform>> items;
    int count = 0;  ///< Additions less removals; the group moves while it is above 0.

    void Add(Transform* transform);
    void Remove(Transform* transform);
    void Dispose();
    void Update();
    void MoveFast() {}
};

/// Moves every group, every frame.
class HudLayout : public Component {
public:
    /// The one that woke last.
    static inline Ref<HudLayout> Instance;

    void AddItem(std::shared_ptr<HudLayoutItem> item) { items.push_back(std::move(item)); }
    void RemoveItem(const HudLayoutItem& item);

private:
    void Awake() override { Instance = this; }
    void Tick(const Frame& frame) override;

    std::vector<std::shared_ptr<HudLayoutItem>> items;
};

}  // namespace tamrel
