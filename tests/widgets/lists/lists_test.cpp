/*
 * Drives the scrolling list widgets with drags, wheel turns, clicks and script calls, including
 * handlers that fail or lay the list out again midway, and checks what ends up on screen. The
 * fixture opens a case from a shared table and keeps a copy of it, from which the soundness check
 * works out where each item belongs before comparing that with the cells it finds. Lua globals
 * outlive a RunLua call, so later scripts in a test use what earlier ones stored. Handlers leave
 * notes that a test reads in order, and reading them empties the record. Tests that open a list
 * per case destroy it before opening the next.
 */
#include <functional>
#include <random>

#include "engine/ui/controls/toggle.h"
#include "engine/ui/layout/box.h"
#include "support/list_cases.h"
#include "support/logged.h"
#include "widgets/lists/loop_list.h"
#include "widgets/pages/scroll_page_view.h"
#include "widgets/pages/scroll_page_view_cell.h"
#include "widgets/pages/scroll_page_view_editor.h"

namespace tamrel {
namespace {

// Gestures in these tests start here or ten units above, and the end of a drag is given as an
// offset from this point.
constexpr Vector2 kMiddle{200, 150};

class Lists : public TestLists {
protected:
    // Finds the first case with this name and moves on by skip entries, because a name can occur
    // more than once in the table. With skip 1, "ScrollPageViewEditor" gives the entry after its
    // first one. The name must exist and skip must stay inside the table, since the result is
    // dereferenced directly.
    void Open(std::string_view name, int count, int skip = 0) {
        const std::vector<ListCase> all = ListCases();
        Open(*(std::ranges::find(all, name, &ListCase::name) + skip), count);
    }

    // The copy comes first and is what gets opened, so the member and the list on screen describe
    // the same case even when the argument is a temporary or a local of the caller.
    void Open(const ListCase& wanted, int count) {
        list = wanted;
        TestLists::Open(list, count);
    }

    ScrollView& View() { return Find<ScrollView>("List"); }
    // Counts transforms, not cells: the content itself and the parts nested inside a cell add to
    // the number too.
    size_t CellCount() { return View().content->Owner().GetComponentsInChildren<Transform>(true).size(); }

    /// Every item whose place is in view is shown there, by exactly one cell.
    void ExpectSound(int count) {
        // Both rectangles are in screen space, so the comparison holds wherever the content has
        // been scrolled to.
        const Rect content = ScreenRect(View().content->Owner()), view = ScreenRect(Find("List"));
        // Scripts keep this table from a cell's object to the item it shows. Parts without an
        // entry give an empty optional and are passed over, as are cells scaled down to zero.
        const LuaTable shows = Lua().FindTable("shows");
        // A multimap keeps two cells that claim the same item apart, so a duplicate shows up as a
        // count of 2 instead of being overwritten.
        std::multimap<int, Rect> cells;
        for (Transform* part : View().content->Owner().GetComponentsInChildren<Transform>())
            if (const auto index = shows.Get<std::optional<int>>(part->Owner()); index && part->WorldScale().x > 0)
                cells.emplace(*index, ScreenRect(part->Owner()));
        // A count of zero or less checks nothing here. Cells standing ready outside the view are
        // allowed, because the loop asks only about items whose place is visible.
        for (int index = 0; index < count; ++index) {
            const Vector2 place = list.place(index);
            // The lower left corner of the item's 50 by 50 square. A rising list measures up from
            // the content's bottom; the others measure down from its top, so the height comes off
            // as well. With the top at 300 and a place 120 down, the corner is at 130 and the
            // square reaches 180.
            const Vector2 corner(content.x + place.x,
                                 list.rising ? content.y + place.y : content.Max().y - place.y - 50);
            // The view is shrunk by 0.1 on each side, so an item that merely touches the edge, or
            // overlaps it by a rounding error, need not have a cell.
            if (!Box{corner, corner + 50.0f}.Overlaps({view.Min() + 0.1f, view.Max() - 0.1f})) continue;
            // Has to be fatal, since the next line dereferences the entry found for this item. A
            // fatal failure leaves only this helper, which is why callers inside loops wrap it in
            // ASSERT_NO_FATAL_FAILURE.
            ASSERT_EQ(cells.count(index), 1) << "item " << index;
            ASSERT_LT(glm::distance(cells.find(index)->second.Min(), corner), 0.1) << "item " << index;
        }
    }

    // The open case. Tests that build their list with Show leave it unfilled, so they cannot use
    // ExpectSound.
    ListCase list;
};

class EveryList : public Lists, public testing::WithParamInterface<ListCase> {};

TEST_P(EveryList, ShowsTheRightItemsAfterRandomDragsFlingsAndJumps) {
    // The fixed seed makes the sequence of moves the same in each run, so a failing round can be
    // repeated.
    std::mt19937 random(7);
    const auto within = [&](float reach) { return std::uniform_real_distribution(-reach, reach)(random); };
    Open(GetParam(), 0);
    // One list goes through all the counts: far more items than fit, fewer than fit, a negative
    // count that must behave as empty, and then growth again from that state.
    for (int count : {200, 2, -3, 61}) {
        RunLua(fmt::format("start({})", count));
        Step(2);
        ASSERT_NO_FATAL_FAILURE(ExpectSound(count));
        // The short counts get two rounds and therefore only drags, because the first jump comes
        // in round 4.
        for (int round = 0; round < (count > 2 ? 20 : 2); ++round) {
            // Every fifth round jumps to a random place between 0 and 1. The others drag by up to
            // 300 each way in one to four steps, so that slow drags and flings both occur.
            if (round % 5 == 4)
                View().SetNormalizedPosition(Vector2(0.5f + within(0.5f)));
            else
                Drag(kMiddle, kMiddle + Vector2(within(300), within(300)), 1 + round % 4);
            // Every third round gets time to settle, while the rest are checked after two steps,
            // when the list may still be gliding.
            Step(round % 3 == 0 ? 20 : 2, 0.05);
            if (list.name == "HorizitalGridLoopScrollNew") Step(20, 0.05);  // It waits while it is overstretched.
            ASSERT_NO_FATAL_FAILURE(ExpectSound(count)) << count << " items, round " << round;
        }
    }
    // After hundreds of items have passed through, the number of transforms must still be small,
    // which holds only if cells are used again instead of piling up.
    EXPECT_LE(CellCount(), 18);
}

TEST_P(EveryList, SurvivesHandlersThatFailResetOrDestroy) {
    Open(GetParam(), 100);
    // Runs the body once from inside a handler while the list is being scrolled. The hook clears
    // itself before the body, so a body that throws still runs just once, and the check for nil at
    // the end proves that it was reached.
    const auto scrollWith = [&](std::string_view body) {
        RunLua(fmt::format("function also() also = nil; {} end", body));
        // A rising list moves on when dragged down, the others when dragged up, so the sign here
        // must fit the case or no new cells are asked for. The list starts at its beginning, yet
        // either direction has to be survivable.
        for (int time = 0; time < 3; ++time) Drag(kMiddle, kMiddle + Vector2(-170, list.rising ? -170 : 170), 2);
        Step(30, 0.05);
        EXPECT_TRUE(RunLua<bool>("return also == nil"));
    };
    scrollWith("error('no data')");
    // One failure gives exactly one logged message, and the scrolling that follows must still fill
    // the cells properly.
    EXPECT_EQ(ClaimLogged("no data"), 1);
    ExpectSound(100);
    scrollWith("start(400)");
    ExpectSound(400);
    scrollWith("SceneObject.Destroy(list.sceneObject)");
    // The list was destroyed by its own handler in the middle of a drag, and the remaining drags
    // and steps ran without it.
    EXPECT_EQ(canvas.GetTransform().ChildCount(), 0);
}

// Test names must be unique, so the horizontal variant of a case takes a suffix to tell it from
// the vertical one of the same name.
INSTANTIATE_TEST_SUITE_P(All, EveryList, testing::ValuesIn(ListCases()),
                         [](const auto& info) { return info.param.name + (info.param.horizontal ? "Across" : ""); });

TEST_F(Lists, NameWhatIsMissingAndChangeNothing) {
    // Each entry is a list, a script that spoils one setting, and a part of the expected message.
    // In the column case the text still says 0 after -1 was assigned, so the negative value is not
    // the one reported.
    const std::array<const char*, 3> cases[] = {
        {"LoopScroll", "list.ItemInitHandle = nil; start(5)", "\"Canvas/List\" needs an ItemInitHandle"},
        {"VerticalLoopScrollNew", "list.ItemReflashHandle = nil; start(5)", "needs an ItemReflashHandle"},
        {"VerticalGridLoopScroll", "list.column = 0; list.column = -1; start(5)", "column count from 1 to 1000, got 0"},
        {"HorizitalGridLoopScroll", "SceneObject.Destroy(list.templetCell); start(5)", "\"templet_cell\""},
        {"HorizitalGridLoopScrollNew", "list:SetPage(0)", "a page count"},
        {"TamrelScrollList", "list.hCellViewPrefab = nil; start(5)", "hCellViewPrefab"}};
    for (const auto& [name, script, message] : cases) {
        Open(name, 50);
        // Taken before the failing call, to show that a refused start has not already resized the
        // content.
        const Vector2 size = View().content->Size();
        // The matcher calls what it is given and inspects the exception, so the script has to be
        // wrapped instead of run here.
        const auto run = [this, script = script] { RunLua(script); };
        EXPECT_THAT(run, testing::ThrowsMessage<Error>(testing::HasSubstr(message)));
        EXPECT_EQ(View().content->Size(), size);
        // The 50 items from before the refused call must still be in their places.
        ExpectSound(50);
        Destroy(&Find("List"));
    }
}

TEST_F(Lists, APooledListMakesCellsOnlyAsItNeedsThem) {
    Open("LoopScroll", 0);
    // The handlers are replaced before any item exists, so the notes cover each cell from its
    // creation on.
    RunLua(R"(list.ItemInitHandle = function(cell) note("init", cell.sort, cell.dataIndex) end
              list.ItemReflashHandle = function(cell) note("show", cell.dataIndex) end
              list:SetPadding({x = 1, y = 2}, {x = 3, y = 4}); start(2); start(1); start(3))");
    // Start(2) makes two cells, each initialised with dataIndex still 0 and then shown. Start(1)
    // reuses the first. Start(3) shows the two old cells again and makes only the third.
    EXPECT_EQ(Notes(), "init(1,0) show(0) init(2,0) show(1) show(0) show(0) show(1) init(3,0) show(2)");
    EXPECT_EQ(View().content->Size(), Vector2(53, 177));
    EXPECT_EQ(RunLua<float>("return list.activeItems[2].rect.anchoredPosition.y"), -123);
}

TEST_F(Lists, JumpsLandOnTheirRow) {
    struct Case {
        const char* name;
        int count, row;
        float y;
    };
    // Rows are 60 apart: from row 50 to row 250 the upward list moves from -3067 to -15067, which
    // is 200 times 60. In the grid, row 11 lies ten rows down at 600, row 99 is past the end and
    // stops at 1620, and with 7 items row 2 stays at 0 because there is too little to scroll.
    const Case cases[] = {{"VerticalLoopScrollNew2", 100, 50, -3067},   {"VerticalLoopScrollNew2", 100, 4, 0},
                          {"VerticalLoopScrollNew2", 300, 250, -15067}, {"VerticalGridLoopScroll2", 90, 11, 600},
                          {"VerticalGridLoopScroll2", 90, 0, 0},        {"VerticalGridLoopScroll2", 90, 99, 1620},
                          {"VerticalGridLoopScroll2", 7, 2, 0}};
    for (const auto& [name, count, row, y] : cases) {
        Open(name, count);
        // The first jump moves the list away from its start, so that a result of 0 has to come
        // from the second jump.
        RunLua(fmt::format("list:SetContentPos(20); list:SetContentPos({})", row));
        // Read before any step, so the jump must take effect within the call itself.
        EXPECT_EQ(View().content->AnchoredPosition().y, y) << name << row;
        Step();
        ExpectSound(count);
        Destroy(&Find("List"));
    }
    Open("VerticalLoopScrollNew2", 100);
    RunLua("list:SetContentPos(50)");
    // Four cells cover items 50 to 53 after the jump, and the last child is named after the last
    // of them.
    EXPECT_EQ(View().content->Child(3).Owner().name, "template53");
}

TEST_F(Lists, AWindowSetPastTheEndEndsAtTheLastRow) {
    Open("VerticalLoopScrollNew2", 100);
    // The second value is the largest int, where adding even one before comparing with the count
    // of 100 would overflow.
    for (const char* row : {"200", "2 ^ 31 - 1"}) {
        RunLua(fmt::format("list.maxIndex = {}", row));
        EXPECT_EQ(RunLua<int>("return list.maxIndex"), 100) << row;
    }
}

TEST_F(Lists, APagedGridTurnsOnePageAndMovesItsMarks) {
    Open("HorizitalGridLoopScrollDT", 30);
    // Gives one character per toggle, a star for a mark that is on, so the length is also the
    // number of pages.
    const auto marks = [&] {
        std::string states;
        for (Toggle* mark : Find("List/Marks").GetComponentsInChildren<Toggle>()) states += mark->IsOn() ? '*' : '.';
        return states;
    };
    // Thirty items at six a page make five pages. However long the drag, it turns a single page,
    // and page 1 of 0 to 4 lies at 1 / 4 = 0.25.
    Drag(kMiddle, kMiddle - Vector2(600, 0));
    Step(100);
    EXPECT_NEAR(View().NormalizedPosition().x, 0.25, 1e-3);
    // Pages 5 and -1 lie just outside the range, so the second mark must stay on.
    RunLua("list:ChangeToPage(5); list:ChangeToPage(-1)");
    EXPECT_EQ(marks(), ".*...");
    // Thirteen items need three pages, and the same count twice must still report a finished
    // layout each time.
    RunLua("list.TotalItemInitHandle = noting('laid'); start(13); start(13)");
    EXPECT_EQ(marks(), "*..");
    EXPECT_EQ(Notes(), "laid(true) laid(true)");

    // A drag on a single page must not keep the later pages from gliding.
    RunLua("start(1)");
    Drag(kMiddle, kMiddle - Vector2(60, 0));
    // Twelve items make two pages, so page 1 is the last and its normalized position is 1.
    RunLua("start(12); list:ChangeToPage(1)");
    Step(100);
    EXPECT_NEAR(View().NormalizedPosition().x, 1, 1e-3);
}

TEST_F(Lists, AFixedGridKeepsItsPageWhenTheCountChanges) {
    Open("HorizitalGridLoopScrollNew", 30);
    RunLua(R"(list.PageChangeHandle = function(page) note("page", page, list.cur_page) end
              list:ChangeToPage(4); start(14))");
    // The handler hears the new page while cur_page still holds the old one. The restart that
    // follows lowers the page without calling it.
    EXPECT_EQ(Notes(), "page(4,0)");
    // Fourteen items fill three pages, so page 4 no longer exists and the grid falls back to the
    // last one, page 2.
    EXPECT_EQ(RunLua<int>("return list.cur_page"), 2);
    EXPECT_FLOAT_EQ(View().NormalizedPosition().x, 1);
    ExpectSound(14);
}

TEST_F(Lists, APagedViewTurnsByDragWheelAndScript) {
    Open("ScrollPageViewEditor", 20, 1);
    // Only one of the two drags turns the page, which leaves the content one page width of 180
    // further on.
    for (int distance : {20, 60}) {
        Drag(kMiddle, kMiddle - Vector2(distance, 0));
        StepSeconds(0.4);
    }
    EXPECT_EQ(View().content->AnchoredPosition().x, -180);
    Wheel(kMiddle, {0, -1});
    Wheel(kMiddle, {0, -1});
    RunLua("list:ScrollToPage(9, 0); list:ScrollToPage(3, 0); list:ScrollToPage(0, 0)");
    // Each note gives the new page and then the one that was left, so its second number repeats
    // the first of the note before. The two wheel turns and three script calls make only three
    // changes between them.
    EXPECT_EQ(Notes(),
              "OnPageIndexChanged(0,0,0) OnPageIndexChanged(1,0,4) OnPageIndexChanged(2,1,4) "
              "OnPageIndexChanged(3,2,4) OnPageIndexChanged(0,3,4)");
    Step();
    EXPECT_EQ(RunLua<int>("return list:GetShownItemByIndexWithoutCheck(4).transform.anchoredPosition.x"), 60);

    const Vector2 cell = kMiddle + Vector2(0, 10);
    // One click, then two in quick succession. The wait after them lets the time for a second
    // click run out, and only then does OnSingleClick follow the immediate note. A double click
    // replaces it with OnDoubleClick.
    for (int clicks : {1, 2}) {
        for (int click = 0; click < clicks; ++click) Click(cell);
        StepSeconds(0.3);
    }
    EXPECT_EQ(Notes(),
              "OnSingleClickImmediately OnSingleClick OnSingleClickImmediately OnDoubleClick OnSingleClickImmediately");
}

TEST_F(Lists, APooledListShowsOneCellMoreThanFitsAndNoneBeyondReason) {
    Open("LoopScroll", 0);
    // The number shown is viewCount + 1, but no more than there are items: 3 with 2 items gives 2,
    // -1 gives none, and 998 gives 999, just inside the limit.
    for (const auto& [viewCount, count, shown] : {std::tuple(0, 5, 1), {-1, 5, 0}, {3, 2, 2}, {998, 5000, 999}}) {
        RunLua(fmt::format("list:ReSetScroll({}, {})", viewCount, count));
        EXPECT_EQ(RunLua<int>("return list.activeItems.Count"), shown) << viewCount;
    }
    // Adding one to this viewCount would overflow an int, so the range check has to refuse it
    // before any cell is made.
    const auto huge = [this] { RunLua("list:ReSetScroll(2 ^ 31 - 1, 2 ^ 31 - 1)"); };
    EXPECT_THAT(huge, testing::ThrowsMessage<Error>(testing::HasSubstr("viewCount + 1) from 0 to 1000")));
}

TEST_F(Lists, TheUpwardListsRingIsItsOwn) {
    Open("VerticalLoopScrollNew2", 20);
    // Scripts get the list's own ring, not a copy. Moving the last cell to the front makes it show
    // item 1, because items follow the places in the ring. The globals ring and held are kept for
    // the checks after the list is gone.
    EXPECT_TRUE(RunLua<bool>(R"(ring = list.itemLink; held = ring[1]
        local top = ring:GetItem(3); ring:Delete(3); ring:Insert(top, 0)
        return ring == list.itemLink and list.itemLink:GetItem(0) == top and top.dataIndex == 1)"));
    ExpectSound(20);

    // The count drops without a restart, and the window must not move past the new end when
    // dragged.
    RunLua("list.dataCount = 4");
    Drag(kMiddle, kMiddle + Vector2(0, -300), 4);
    Step(30, 0.05);
    EXPECT_EQ(RunLua<int>("return list.maxIndex"), 4);
    RunLua("list.dataCount = 20");
    Drag(kMiddle, kMiddle + Vector2(0, -300), 4);
    Step(30, 0.05);
    ExpectSound(20);
    // With the count raised again the same drag moves on, and the ring's first cell shows the
    // first item of the window.
    EXPECT_TRUE(RunLua<bool>("return ring:GetItem(0).dataIndex == list.minIndex and list.minIndex > 1"));

    RunLua("SceneObject.Destroy(list.sceneObject)");
    Step();
    // The script still holds the ring and a node, so each way of using them must raise an error
    // instead of reaching the destroyed cells.
    for (const char* use : {"ring:GetLength()", "return ring[0]", "return held.Data", "return held.Next"}) {
        const auto run = [this, use] { RunLua(use); };
        EXPECT_THAT(run, testing::ThrowsMessage<Error>(testing::HasSubstr("has been destroyed"))) << use;
    }
}

TEST_F(Lists, TheUpwardListsNodesAreItsCellsPlaces) {
    Open("VerticalLoopScrollNew2", 20);
    EXPECT_EQ(RunLua<std::string>(R"(ring = list.itemLink; held = ring.Head
        local shown, at = {}, ring.Head
        repeat shown[#shown + 1] = at.Data.dataIndex; at = at.Next until at == ring.Head
        return table.concat(shown, " "))"),
              "1 2 3 4");
    // Nodes stand for places and payloads for cells. After the swap the head is the same node, but
    // the second cell now shows item 1 at the first position.
    EXPECT_TRUE(RunLua<bool>(R"(local first, second = ring[0].Data, ring[1].Data
        ring[0].Data = second; ring.Head.Next.Data = first
        return ring.Head.Data == second and second.dataIndex == 1 and second.rect.anchoredPosition.y == 127
            and first.dataIndex == 2 and ring.Head == held)"));
    ExpectSound(20);

    Drag(kMiddle, kMiddle + Vector2(0, -300), 4);
    Step(30, 0.05);
    ExpectSound(20);
    // Scrolling turns the ring, so held may now be at another place. With minIndex 5 and held at
    // place 3 it shows item 8, and its successor wraps round to place 0.
    EXPECT_TRUE(RunLua<bool>(R"(local place = ring:Locate(held.Data)
        return list.minIndex > 1 and held == ring[place] and held.Next == ring[(place + 1) % 4]
            and held.Data.dataIndex == list.minIndex + place)"));
}

TEST_F(Lists, TheFixedGridRefreshesItsColumnsFromTheLeftmostOn) {
    // Each page has three columns of two; the fourth column is the next page's first.
    const auto columnsFrom = [](int first) {
        return fmt::format("{} {} {} {} {} {} {} {}", first, first + 3, first + 1, first + 4, first + 2, first + 5,
                           first + 6, first + 9);
    };
    Open("HorizitalGridLoopScrollNew", 40);
    for (int page : {1, 3, 0}) {
        // Wraps the refresh handler to record item numbers and positions. Equal positions are
        // fine, since two cells share a column. The old handler goes back before the script
        // returns, or the next page would wrap the wrapper.
        EXPECT_EQ(RunLua<std::string>(fmt::format(R"(list:ChangeToPageImmediately({})
            local seen, lefts = {{}}, {{}}
            also = function(index) seen[#seen + 1] = index end
            local reflash = list.ItemReflashHandle
            list.ItemReflashHandle = function(cell)
                reflash(cell); lefts[#lefts + 1] = cell.sceneObject.transform.position.x
            end
            list:ReflashAll()
            list.ItemReflashHandle, also = reflash, nil
            for place = 2, #lefts do if lefts[place] < lefts[place - 1] then return "out of order" end end
            return table.concat(seen, " "))",
                                                  page)),
                  columnsFrom(page * 6))
            << page;
    }
}

TEST_F(Lists, AVerticalGridsRowsAreRecordsThatScriptsRead) {
    Open("VerticalGridLoopScroll", 20);
    // Rows and items count from 1 here while the script's lists count from 0, so the third item of
    // the second row is 3 + 3 = 6.
    EXPECT_EQ(RunLua<std::string>(R"(local row = list.activeItems[1]
        return table.concat({row.obj.name, row.row_index, row.childCount, row.items.Count, row.items[2].dataIndex,
            tostring(row.ItemReflashHandle ~= nil)}, " "))"),
              "item 2 3 3 6 true");
    // A row setting of 0 still leaves one spare row, and dragging must move that single row on to
    // later items.
    RunLua("list.row = 0; start(20)");
    EXPECT_EQ(RunLua<int>("return list.row"), 0);
    EXPECT_EQ(RunLua<int>("return list.activeItems.Count"), 1);
    Drag(kMiddle, kMiddle + Vector2(0, 300), 4);
    Step(30, 0.05);
    EXPECT_GT(RunLua<int>("return list.activeItems[0].row_index"), 1);
}

TEST_F(Lists, APagedViewsSingleClickCellHonoursItsTemplate) {
    std::vector<ListCase> all = ListCases();
    // This local hides the member of the same name until Open copies it there.
    ListCase list = *std::ranges::find(all, "ScrollPageViewEditor", &ListCase::name);
    for (const auto& [settings, heard] :
         {std::pair("{}", "OnSingleClick OnSingleClick"), {R"({"clickEnable": false})", ""}}) {
        list.cell = fmt::format(R"("ScrollPageViewCellSingleClick": {},)", settings);
        Open(list, 20);
        // Drops the notes made while opening, so that only the clicks are compared.
        Notes();
        // Two quick clicks count as two single ones for this kind of cell, unlike the double click
        // of the other kind.
        for (int click = 0; click < 2; ++click) Click(kMiddle + Vector2(0, 10));
        Step();
        EXPECT_EQ(Notes(), heard) << settings;
        Destroy(&Find("List"));
    }
}

TEST_F(Lists, APagedViewWritesItsCountsBackToItsSettings) {
    std::vector<ListCase> all = ListCases();
    ListCase list = *std::ranges::find(all, "ScrollPageViewEditor", &ListCase::name);
    // Position 1 is just behind the opening brace, so the settings must not start with a space and
    // must have another entry after the inserted comma.
    list.settings.insert(1, R"("_cellCount": 99, )");
    Open(list, 10);
    const auto& settings = Find<ScrollPageViewEditor>("List");
    // The stale 99 gives way to the real count, and ten cells in three columns need four rows.
    EXPECT_EQ(std::tie(settings._cellCount, settings._rowCount, settings._columnCount), std::tuple(10, 4, 3));
}

TEST_F(Lists, TheUpwardListHandsItsRingToScriptsAndTakesItBack) {
    Open("VerticalLoopScrollNew2", 20);
    EXPECT_EQ(RunLua<std::string>(R"(local ring, shown = list.itemLink, {}
        for place = 0, ring:GetLength() - 1 do shown[#shown + 1] = ring:GetItem(place).dataIndex end
        return table.concat(shown, " "))"),
              "1 2 3 4");
    // Assigning the edited ring back must keep its order, so the moved cell shows item 1 in the
    // first position.
    EXPECT_TRUE(RunLua<bool>(R"(local ring = list.itemLink
        local top = ring:GetItem(3); ring:Delete(3); ring:Insert(top, 0); list.itemLink = ring
        return list.itemLink:GetItem(0) == top and ring:Locate(top) == 0 and top.dataIndex == 1
            and top.rect.anchoredPosition.y == 127 and list.itemLink:GetItem(1).dataIndex == 2)"));

    const std::array<const char*, 2> failures[] = {
        {"list.itemLink:GetItem(4)", "索引超出链表长度"},
        {"LoopLink.New():Insert(list.itemLink:GetItem(0), 0)", "数据链表为空"},
        {"list.itemLink = nil", "needs a LoopLink"}};
    for (const auto& [script, message] : failures) {
        const auto run = [this, script = script] { RunLua(script); };
        EXPECT_THAT(run, testing::ThrowsMessage<Error>(testing::HasSubstr(message))) << script;
    }
    // None of the refused calls, the assignment of nil included, may have cost the list its ring.
    EXPECT_EQ(RunLua<int>("return list.itemLink:GetLength()"), 4);
}

TEST_F(Lists, APagedViewMakesItsCellsAnewAndGoesBackToTheStart) {
    Open("ScrollPageViewEditor", 30);
    auto& view = Find<ScrollPageView>("List");
    // Collects references that turn null once their object is destroyed, which lets the test ask
    // about cells that are gone. The content is left out because it outlives them.
    const auto cells = [&] {
        std::vector<Ref<SceneObject>> all;
        for (Transform* part : view.content->Owner().GetComponentsInChildren<Transform>(true))
            if (part != view.content.Get()) all.emplace_back(&part->Owner());
        return all;
    };
    RunLua("list:ScrollToIndex(12, 0)");
    Step();
    const std::vector<Ref<SceneObject>> before = cells();
    // The null check below would pass on an empty collection, so there must be cells to begin
    // with.
    ASSERT_FALSE(before.empty());

    view.ResetPos();
    EXPECT_EQ(view.content->AnchoredPosition(), Vector2());
    // Resetting the position keeps the cells, whereas ClearCells destroys them at once, before the
    // next step makes new ones.
    EXPECT_EQ(cells(), before);
    Step();
    ExpectSound(30);

    view.ClearCells();
    EXPECT_THAT(before, testing::Each(testing::IsNull()));
    Step();
    ExpectSound(30);

    SceneObject& smaller = SceneObject::Clone(Find("List/templet_cell"), &Find("List").GetTransform());
    RectTransform::Of(smaller)->SetSizeDelta({40, 40});
    const std::vector<Ref<SceneObject>> made = cells();
    // A new template makes the old cells useless, so Init destroys them. Thirty items in three
    // columns are ten rows, and a height of 500 means 50 a row for cells 40 high.
    view.Init(*smaller.GetComponent<ScrollPageViewCell>(), 30);
    EXPECT_THAT(made, testing::Each(testing::IsNull()));
    EXPECT_EQ(view.content->Size().y, 500);
    Step();
    EXPECT_EQ(RunLua<float>("return list:GetShownItemByIndexWithoutCheck(4).transform.sizeDelta.x"), 40);
}

TEST_F(Lists, SnapPagesFollowDragsBeyondTheirSensitivity) {
    Show(R"({"name": "List", "components": {"RectTransform": {"sizeDelta": [200, 100]}, "Image": {},
        "ScrollView": {"content": "Content", "vertical": false}, "ScrollPage": {"marks": "Marks", "smooting": 0.5}},
      "children": [{"name": "Content", "components": {"RectTransform": {"sizeDelta": [600, 100]}}},
        {"name": "Marks", "components": {"RectTransform": {"sizeDelta": [20, 5]}, "ScrollPageMarkCS": {}},
         "children": [{"name": "mark", "components": {"RectTransform": {}}}]}]})");
    RunLua("get('List', ScrollPage):SetPage(3)");
    EXPECT_EQ(Find<RectTransform>("List/Marks").Size().x, 60);
    // Each drag starts from the page the last one reached. Dragging 20 is too little, 40 is
    // enough, 500 still turns one page, and the last drag finds no page after 2. Three pages lie
    // at 0, 0.5 and 1.
    for (const auto& [distance, page] : {std::pair(100, 0), {-20, 0}, {-500, 1}, {-40, 2}, {-90, 2}}) {
        Drag(kMiddle, kMiddle + Vector2(distance, 0), 10);
        Step(30);
        EXPECT_NEAR(View().NormalizedPosition().x, page / 2.0, 1e-3) << distance;
        EXPECT_EQ(Find<RectTransform>("List/Marks/mark").AnchoredPosition().x, page * 20);
    }
    RunLua("get('List', ScrollPage):SetPage(4)");
    EXPECT_EQ(Find<RectTransform>("List/Marks").Size().x, 80);
    // A larger page count widens the marks but leaves the current page at 2, so its mark stays at
    // 2 * 20.
    EXPECT_EQ(Find<RectTransform>("List/Marks/mark").AnchoredPosition().x, 40);
}

/// A list view whose controller's lines are rich labels, each with a bridged item of the class "Spy".
constexpr const char* kControlledList = R"({"name": "List", "components": {"RectTransform": {"sizeDelta": [100, 60]},
    "ScrollView": {"content": "Content"}, "ListView": {"templates": ["Line"]}, "LoopListController": {}},
  "children": [{"name": "Content", "components": {"RectTransform": {}}},
    {"name": "Line", "components": {"RichLabel": {}, "ListViewItem": {"luaFileName": "Spy"}}}]})";

TEST_F(Lists, AControllerReportsRemovalsAndItemsFollowTheirRichText) {
    Show(kControlledList);
    // Item n gets n + 1 lines of text, so heights differ. The second InitListView2 must change
    // nothing: the checks below still find the nine items of the first.
    RunLua(R"(list = get("List", LoopListController)
        local controller = Spy.new()
        function controller:Fill(index, object) object:GetComponent(RichLabel).text = ("x\n"):rep(index) .. index end
        function controller:RemoveByIndex(index) note("removed", index) end
        list:InitListView2(9, "Line", "Fill", controller)
        list:InitListView2(1, "None", "Fill", {})
        list:MoveToBottom())");
    EXPECT_EQ(Notes(), "removed(0) removed(1) removed(2)");
    // The first shown item is now the last one, and its height follows the text that Fill gave it.
    EXPECT_TRUE(RunLua<bool>(R"(local item = list:GetShownItemByIndexWithoutCheck(0).transform
        local label = item:GetComponent(RichLabel)
        return label.text:sub(-1) == "8" and item.sizeDelta.y == label.preferredHeight)"));
    Destroy(&Find("List"));
    EXPECT_EQ(Notes(), "OnDestroy");
}

TEST_F(Lists, AScrollerSetsEachCellUpOnceAndKeepsItsPlaceOnRequest) {
    Open("TamrelScrollList", 0);
    RunLua(R"(list.ItemInitHandle = noting("init"); list.sizeHandle = function() return 100 end
        list.ItemSelectedHandle = function(cell) note("selected", cell.DataIndex) end; start(50))");
    // Scrolling far past the start must reuse the two cells already set up, so no third init is
    // noted.
    for (int turn = 0; turn < 3; ++turn) Wheel(kMiddle, {0, -11});
    // Passing false keeps the scroll place, which is why the first shown cell is item 18 and not
    // item 0.
    RunLua(R"(list:ReSetScroll(50, false); list.hScroller:ShownItem(0):GetComponent(InventoryCellView):OnSelected())");
    EXPECT_EQ(Notes(), "init(_) init(_) selected(18)");
}

/// A mark, or a page's handler, that lays its grid out again ends the turn of the page that reached it: what the turn
/// had left to do would undo the new layout.
TEST_F(Lists, AGridLaidOutAgainFromItsPageMarksKeepsTheNewLayout) {
    const auto marks = [&] {
        std::string states;
        for (Toggle* mark : Find("List/Marks").GetComponentsInChildren<Toggle>()) states += mark->IsOn() ? '*' : '.';
        return states;
    };
    // Only a toggle that turns on calls the relay; the one that turns off in the same page change
    // is ignored.
    const char* hearMarks = R"(local toggles = list.marksContent.sceneObject:GetComponentsInChildren(Toggle)
        for i = 0, toggles.Count - 1 do
            toggles[i].onValueChanged:AddListener(function(on) if on then relay() end end)
        end)";
    const char* hearPages = "list.PageChangeHandle = relay";
    struct Case {
        const char* list;
        const char* hear;
        const char* turn;
        const char* again;  ///< What the handler does, once.
        int count;          ///< The items that it lays out.
        const char* marks;  ///< The marks that then show, if they are toggles.
        int page;
    };
    // At six items a page, 7 and 12 items need two marks and 13 need three. In the last entry 8
    // items make two pages, so a jump to page 9 ends on page 1.
    const Case cases[] = {
        {"HorizitalGridLoopScrollDT", hearMarks, "list:ChangeToPage(3)", "start(7)", 7, "*.", 0},
        {"HorizitalGridLoopScrollDT", hearMarks, "start(30)", "start(12)", 12, "*.", 0},
        {"HorizitalGridLoopScrollDT", hearMarks, "list:SetPage(5)", "start(13)", 13, "*..", 0},
        {"HorizitalGridLoopScrollNew", hearPages, "list:ChangeToPage(4)", "start(14)", 14, "", 0},
        {"HorizitalGridLoopScrollNew", hearPages, "list:ChangeToPage(4)",
         "list:ChangeToPageImmediately(2); list:ReflashAll()", 30, "", 2},
        {"HorizitalGridLoopScrollNew", hearPages, "list:ChangeToPage(1)",
         "start(8); list:ChangeToPageImmediately(9); list:ReflashAll()", 8, "", 1},
    };
    for (const Case& test : cases) {
        Open(test.list, 30);
        // The relay clears the steps before running them, because they turn pages themselves and
        // would otherwise call it without end. It must be defined before the listeners, which take
        // its value when they are attached.
        RunLua(fmt::format("function relay() local again = steps; steps = nil; if again then again() end end  {}",
                           test.hear));
        // The steps are set only now, so nothing that happened while opening can use them up.
        RunLua(fmt::format("steps = function() {} end  {}", test.again, test.turn));
        Step(100);
        const std::string what = fmt::format("{} {} with {}", test.list, test.turn, test.again);
        SCOPED_TRACE(what);
        EXPECT_EQ(RunLua<int>("return list.cur_page"), test.page) << what;
        if (*test.marks) {
            EXPECT_EQ(marks(), test.marks) << what;
        }
        ExpectSound(test.count);
        Destroy(&Find("List"));
        Step();
    }
}

/// Handlers that scripts read and write, and that the engine fills in itself when a script has set none.
TEST_F(Lists, TheEnginesOwnHandlersReadAsFunctionsThatScriptsCallChainAndPutBack) {
    struct Case {
        std::function<void()> open;
        const char* handler;  ///< Where scripts read and write it.
        const char* arguments;
        const char* trigger;  ///< What makes the engine call it.
        const char* called;   ///< What the engine's handler does when the script calls it with `arguments`.
        const char* chained;  ///< What the trigger does with the script's handler, which calls the engine's.
        const char* alone;    ///< What it does once the engine's handler is put back.
    };
    // Each trigger reaches the handler through the engine. In the first, moving to the bottom
    // removes items 0 to 2 and moving back removes item 8.
    const Case cases[] = {
        {[&] {
             Show(kControlledList);
             RunLua(R"(list = get("List", LoopListController)
                 local controller = Spy.new()
                 function controller:Fill(index, object) object:GetComponent(RichLabel).text = ("x\n"):rep(index) end
                 function controller:RemoveByIndex(index, item) note("removed", index, type(item)) end
                 list:InitListView2(9, "Line", "Fill", controller)
                 view = get("List", ListView))");
         },
         "view.RemoveByIndex", "7, view.transform", "list:MoveToBottom(); list:MoveToIndex(0, 0)", "removed(7,nil)",
         "chained removed(0,table) chained removed(1,table) chained removed(2,table) chained removed(8,table)",
         "removed(0,table) removed(1,table) removed(2,table) removed(8,table)"},
        {[&] {
             Open("TamrelScrollList", 50);
             RunLua(R"(list.ItemSelectedHandle = function(cell) note("selected", cell.DataIndex) end
                 view = list.hScroller:ShownItem(1):GetComponent(InventoryCellView))");
         },
         "view.selected", "view", "view:OnSelected()", "selected(1)", "chained selected(1)", "selected(1)"},
    };
    for (const Case& test : cases) {
        test.open();
        Notes();
        // Keeps the engine's handler in a global, where the chained handler and the later restore
        // can find it.
        RunLua(fmt::format("default = {}  default({})", test.handler, test.arguments));
        EXPECT_EQ(Notes(), test.called) << test.handler;

        // The script's handler notes itself and then passes its arguments on, so each engine note
        // must follow a "chained" one.
        RunLua(
            fmt::format("{} = function(...) note('chained') return default(...) end  {}", test.handler, test.trigger));
        EXPECT_EQ(Notes(), test.chained) << test.handler;

        // Putting the handler back must leave no trace of the script's own, and reading it must
        // still give a function.
        RunLua(fmt::format("{0} = default  assert({0} ~= nil)  {1}", test.handler, test.trigger));
        EXPECT_EQ(Notes(), test.alone) << test.handler;
        Destroy(&Find("List"));
        Step();
    }
}

}  // namespace
}  // namespace tamrel
