#pragma once

#include <deque>

#include "engine/ui/layout/rect_transform.h"
#include "engine/ui/lists/item_lengths.h"

namespace tamrel {

class ScrollView;

/// A row or column of items in the scroll view on its object, of which only those in view exist. Items count from 0,
/// and places are distances from the top or the left. Whatever it calls may change or destroy the list.
class VirtualList : public UIComponent {
public:
    static constexpr int kMostItems = 10'000'000;

    bool horizontal = false;
    float spacing = 0;
    float paddingStart = 0, paddingEnd = 0;

    int Count() const { return lengths.Count(); }
    int ShownCount() const { return static_cast<int>(shown.size()); }
    int FirstShownIndex() const { return first; }

    /// By its place among the shown items. Null when there is none.
    SceneObject* ShownItem(int position) const;

    /// Brings an item to `offset` from the start of the view, as far as the ends allow.
    void MoveToIndex(int index, float offset);

    /// Asks for every shown item again.
    void Refresh();

    /// From 0 at the start to 1 at the end.
    float NormalizedPosition() const;

protected:
    /// Gives the filled item, which it has from `TakeItem`, or null to show nothing there.
    virtual SceneObject* Provide(int index) = 0;

    /// How long the item is now.
    virtual float Measure(int index, SceneObject& item) = 0;

    /// The item is about to go back to its pool.
    virtual void OnRecycle(int /*index*/, SceneObject& /*item*/) {}

    /// An idle copy of the template, or else a new one. Only for use during `Provide`.
    SceneObject& TakeItem(SceneObject& model, bool& isNew);

    /// Starts again with items that have, or until they are measured are taken to have, these lengths.
    void Reload(std::vector<float> itemLengths, std::optional<float> normalizedPosition);

    float LengthOf(int index) const { return lengths.All()[index] - appliedSpacing; }
    Axis ListAxis() const { return horizontal ? kHorizontal : kVertical; }
    int CheckedCount(int count) const;

    /// How far from the start of the view the first shown item is.
    float FirstShownOffset() const;

private:
    struct Item {
        Ref<SceneObject> object, model;
    };

    struct Shown : Item {
        int index = 0;
        Vector2 placed{-1};  ///< The start and the length that it was last given.
    };

    struct Jump {
        int index = 0;
        float offset = 0;
    };

    void LateTick(const Frame&) override;
    void OnScrolled(Vector2) { Update(); }

    void Connect();
    void Update();
    void Arrange();
    void Fill();
    bool Interrupted() const { return stale || !Alive() || !content; }
    void Show(int index);
    void Remeasure(const Shown& item);
    void Recycle(const Shown& item);
    void Place();

    double StartOf(int index) const { return paddingStart + lengths.StartOf(index); }
    double EndOf(int index) const { return StartOf(index + 1) - appliedSpacing; }
    double TotalLength() const { return (Count() > 0 ? EndOf(Count() - 1) : paddingStart) + paddingEnd; }
    double ViewLength() const;
    double FurthestScroll() const { return std::max(TotalLength() - ViewLength(), 0.0); }
    double Scrolled() const;
    void ScrollTo(double place);

    Ref<ScrollView> scroll;
    Ref<RectTransform> content;
    ItemLengths lengths;  ///< Each with the spacing behind it.
    float appliedSpacing = 0;
    std::deque<Shown> shown;
    int first = 0;
    std::vector<Item> idle;
    std::vector<Item> lent;  ///< Taken during the running `Provide`.

    // What has been asked for waits here, because the asking may come from inside an update.
    bool updating = false;
    bool stale = false;
    std::optional<Jump> jump;
};

}  // namespace tamrel
