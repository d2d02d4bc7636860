/*
 * Drives a scrolling list of 1000 items whose contents come from a Lua function, using the wheel,
 * a drag and direct calls, and checks which items exist and where they lie. The provider gives
 * items differing heights and names each after its index, so the shared check can tell both wrong
 * order and wrong spacing. Tests hook into the provider by defining a global function that it
 * calls while the list is still being filled.
 */
#include "engine/ui/lists/list_view.h"

#include "support/logged.h"
#include "support/test_ui.h"

namespace tamrel {
namespace {

class ListViews : public TestUI {
protected:
    // The list is built by its member initializer, which runs before this body even though it is
    // declared last, so it can be handed to Lua here. Heights repeat every five items as 20, 35,
    // 50, 65 and 80, which keeps the list from guessing positions out of a single item size.
    ListViews() {
        SetGlobal("list", Ref(list));
        RunLua(R"(
            function provide(index)
                local item = list:NewItem(index % 2 == 0 and "Even" or "Odd")
                item.name = tostring(index)
                item.transform.sizeDelta = {x = 100, y = 20 + index % 5 * 15}
                if also then also(index) end
                return item
            end
            list:Init(1000, provide))");
    }

    /// The items lie in order, a spacing apart, and leave no part of the view bare.
    void ExpectFilled() {
        const Rect view = ScreenRect(list.Owner());
        ASSERT_GT(list.ShownCount(), 0);
        // A gap of one spacing at either edge is accepted, since an edge of the view may fall
        // between two items.
        EXPECT_GE(Box(0).Max().y + 2, view.Max().y);
        EXPECT_LE(Box(list.ShownCount() - 1).y - 2, view.y);
        for (int position = 0; position < list.ShownCount(); ++position) {
            // Names hold the index the provider was asked for, so this catches a reused item that
            // was not filled anew.
            EXPECT_EQ(list.ShownItem(position)->name, std::to_string(list.FirstShownIndex() + position));
            if (position == 0) continue;
            EXPECT_NEAR(Box(position - 1).y - Box(position).Max().y, 2, 0.02);
        }
    }

    Rect Box(int position) { return ScreenRect(*list.ShownItem(position)); }

    ListView& list = *Show(R"({"name": "List", "components": {
        "RectTransform": {"sizeDelta": [100, 200]}, "Image": {},
        "ScrollView": {"content": "Content", "movement": "Clamped", "inertia": false},
        "ListView": {"templates": ["Even", "Odd"], "spacing": 2}},
      "children": [{"name": "Content", "components": {"RectTransform": {}}},
                   {"name": "Even", "components": {"RectTransform": {}}},
                   {"name": "Odd", "components": {"RectTransform": {}}}]})")
                          .GetComponent<ListView>();
};

TEST_F(ListViews, FillTheViewWithFewItemsWhereverTheyAreScrolled) {
    for (float notches : {-1.0f, -40.0f, 3.0f, -9000.0f, 2.5f, 100.0f, 9000.0f}) {
        Wheel({200, 150}, {0, notches});
        ExpectFilled();
    }
    EXPECT_EQ(list.FirstShownIndex(), 0);
    // Five neighbours with their gaps take 260 of height against a view of 200, so a handful of
    // items is enough however far the list was scrolled.
    EXPECT_LE(Find("List/Content").Children().size(), 8);
}

TEST_F(ListViews, KeepItemsUnderTheFingerWhileThoseAboveAreMeasured) {
    list.MoveToIndex(500, 0);
    EXPECT_NEAR(Box(0).Max().y, 250, 0.02);
    Press({200, 240});
    for (int y = 220; y >= 80; y -= 20) MoveTo({200, y});
    // The finger goes down by 160, of which the first move of 20 is not expected to shift the
    // list, leaving 140. Items before 500 get their real heights during the drag, and that must
    // not push item 500 away from the finger.
    EXPECT_NEAR(Box(500 - list.FirstShownIndex()).Max().y, 250 - 140, 0.02);
    ExpectFilled();
}

TEST_F(ListViews, StopAtTheEndAndFollowAShrinkingCount) {
    for (int count : {1000, 30}) {
        // Index 1000 is one past the last item, so the move has to stop at the end. Shrinking to
        // 30 then leaves the view far beyond the new end, and it must come back to it.
        count == 1000 ? list.MoveToIndex(count, 0) : list.SetCount(count, false);
        ExpectFilled();
        EXPECT_EQ(list.FirstShownIndex() + list.ShownCount(), count);
        EXPECT_NEAR(Box(list.ShownCount() - 1).y, 50, 0.02);
    }
    list.SetCount(-1, false);
    EXPECT_EQ(list.ShownCount(), 0);
}

TEST_F(ListViews, SurviveProvidersThatResetFailOrDestroy) {
    // The count drops to 7 while the list is in the middle of asking for item 8, so the fill under
    // way must notice that its indices are no longer valid.
    RunLua("function also(index) if index == 8 then list:SetCount(7, true) end end");
    Wheel({200, 150}, {0, -4});
    ExpectFilled();
    EXPECT_EQ(list.Count(), 7);

    RunLua("function also(index) if index == 1 then error('no data') end end; list:Refresh()");
    EXPECT_LOGGED("no data");
    // A failed item leaves an empty place, which callers of ShownItem() must expect.
    EXPECT_FALSE(list.ShownItem(1));

    // The list is destroyed from within its own call to the provider, which also returns nothing.
    // The step lets the destruction run its course.
    RunLua("function provide() SceneObject.Destroy(list.sceneObject) end; list:Init(5, provide)");
    Step();
}

}  // namespace
}  // namespace tamrel
