#pragma once

#include "engine/ui/controls/scroll_view.h"
#include "widgets/pages/pager.h"

namespace tamrel {

/// Shows which page of how many is open: a strip as long as the pages, and a mark on it.
class ScrollPageMarkCS final : public UIComponent {
public:
    Ref<RectTransform> trans_bg;    ///< One page wide at first. Its own rectangle, unless another is set.
    Ref<RectTransform> trans_mark;  ///< The child "mark", unless another is set.
    bool isShowOnePage = true;

    void SetTotalPage(int total);
    void ChangeToPage(int page);

private:
    void Awake() override { Measure(); }
    void Measure();
    bool Hidden() const { return totalPage == 1 && !isShowOnePage; }

    int totalPage = 0, cur_page = 0;
    std::optional<float> width;
};

/// Snaps the horizontal scroll view on its object to pages that the template has laid out.
class ScrollPage final : public Component, public BeginDragHandler, public EndDragHandler {
public:
    float smooting = 0.1f;      ///< Eased, it is the share of the way to the page that every frame covers.
    float sensitive = 0.03f;    ///< The share of the whole range that a drag needs to turn a page.
    float threshold = 0.0001f;  ///< This near to the page, the view is left alone.
    bool enable = true;
    Ref<ScrollView> rect;
    Ref<ScrollPageMarkCS> marks;
    Pager pager;

    /// Goes to the first of this many pages, of which the marks hear the count only: they keep showing the page they
    /// did. A count below 1 is ignored, as is a page that does not exist.
    void SetPage(int count);
    void ChangeToPage(int page);

    /// Goes to the start, and turns the paging off.
    void ReSet();
    void SetHorizontalNormalizedPosition(float value) { View().SetNormalizedAlong(kHorizontal, value); }

    void OnBeginDrag(PointerData&) override { pager.dragging = enable; }
    void OnEndDrag(PointerData&) override;

private:
    void Awake() override { rect = Owner().GetComponent<ScrollView>(); }
    void OnDisable() override { pager.dragging = false; }
    void Tick(const Frame&) override;
    ScrollView& View();
};

}  // namespace tamrel
