/*
 * Describes the list components as data, so that the same test can run against each of them. A
 * case gives a scene as JSON, a Lua script that hides how the component is driven behind
 * `start(count)` and `fill(object, index)`, and a function that tells where each item belongs. The
 * fixture shows the scene, runs the script and leaves in the Lua table `shows` which index each
 * cell object was last filled with.
 */
#pragma once

#include <functional>

#include "support/test_widgets.h"

namespace tamrel {

/// One of the lists and grids, 180 square, with cells 50 square and 10 apart.
struct ListCase {
    // Serves as the component's key in the scene and as the name by which the script gets it, so
    // it must match the component exactly.
    std::string name;

    /// Defines `start(count)` for the component `list`. Cells go to `fill(object, index)`, with indices from 0.
    std::string script;

    /// How far to the right of and below the content's top left corner an item is; when rising, above its bottom left.
    std::function<Vector2(int index)> place;

    // Goes to the scroll view as it is, and negated as its "vertical".
    bool horizontal = false;
    // Pins the placed cells to the bottom of the content instead of its top.
    bool rising = false;
    // The component's own fields, as a whole JSON object.
    std::string settings = "{}";
    std::string siblings;  ///< Further components, each with a comma behind it.
    std::string cell;      ///< The same for the cell template.
    // How many cells stand in the content before the script runs.
    int placedCells = 0;

    // Names the case in GoogleTest's messages, which would otherwise show its raw bytes.
    friend void PrintTo(const ListCase& list, std::ostream* out) { *out << list.name; }

    std::string Template() const {
        // Both decide names in the scene: which scroll component the list sits beside, and whether
        // the viewport object is spelt "ViewPort". That spelling goes into the object and the
        // paths to it alike.
        const bool paged = name == "ScrollPageViewEditor", vertical = name.starts_with("VerticalGrid");
        // A 50 by 50 object held at its parent's top left corner. `more` goes in front of the
        // other components and so has to end in a comma, unless it is empty.
        const auto square = [](std::string_view title, std::string_view more, bool active) {
            return fmt::format(
                R"({{"name": "{}", "active": {}, "components": {{{} "Image": {{"sprite": "@sprites/white"}},
                "RectTransform": {{"sizeDelta": [50, 50], "pivot": [0, 1], "anchorMin": [0, 1], "anchorMax": [0, 1]}}}}}})",
                title, active, more);
        };
        // This text does not pass through `fmt::format`, so its braces are single. Each capital Y
        // in it is replaced below, so no other word here may contain one.
        std::vector<std::string> placed(placedCells,
                                        R"({"name": "template", "components": {"Image": {}, "RectTransform":
            {"sizeDelta": [50, 50], "pivot": [0.5, Y], "anchorMin": [0.5, Y], "anchorMax": [0.5, Y]}}})");
        for (std::string& json : placed) std::ranges::replace(json, 'Y', rising ? '0' : '1');
        // Doubled braces come out as single ones. `{4}` has no comma behind it, because `siblings`
        // brings its own; that keeps the JSON valid when there are none.
        return fmt::format(
            R"({{"name": "List", "components": {{"RectTransform": {{"sizeDelta": [180, 180]}}, "Image": {{}},
                "{0}": {{"content": "{1}/Content", "viewport": "{1}", "horizontal": {2}, "vertical": {3}}}, {4} "{5}": {6}}},
              "children": [{7}, {8}, {{"name": "Marks", "components": {{"RectTransform": {{}}}}}},
                {{"name": "{1}", "components": {{"RectMask": {{}},
                    "RectTransform": {{"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}}}},
                  "children": [{9}, {{"name": "Content", "components": {{"RectTransform": {{}}}}, "children": [{10}]}}]}}]}})",
            paged ? "ScrollPageView" : "ScrollView", vertical ? "ViewPort" : "Viewport", horizontal, !horizontal,
            siblings, name, settings, square("templet_cell", cell, false),
            square("templet_mark", R"("Toggle": {},)", false), square("template", "", false), fmt::join(placed, ","));
    }
};

inline std::vector<ListCase> ListCases() {
    // A cell of 50 and a gap of 10 make the step of 60 used throughout.
    const auto down = [](int i) { return Vector2(0, i * 60); };
    // Three to a row, by integer division: item 4 is at column 1, row 1, which is (60, 60).
    const auto rows = [](int i) { return Vector2(i % 3, i / 3) * 60.0f; };
    // Fills two rows downwards before moving right: item 2 is at (60, 0) and item 3 at (60, 60).
    const auto columns = [](int i) { return Vector2(i / 2, i % 2) * 60.0f; };
    // Pages of three columns and two rows, side by side. Item 7 is the second of page 1: column 1
    // * 3 + 1 = 4, row 0, so (240, 0).
    const auto pages = [](int i) { return Vector2(i / 6 * 3 + i % 3, i % 6 / 3) * 60.0f; };
    // `once` runs when the script is loaded, `start` whenever a test asks for a count.
    // `firstIndex` is what the component calls its first item; subtracting it gives `fill` indices
    // from 0.
    const auto handlers = [](int firstIndex, std::string_view start, std::string_view once = "") {
        return fmt::format(R"(list.ItemInitHandle = function() end
            list.ItemReflashHandle = function(cell) fill(cell.sceneObject, cell.dataIndex - {}) end
            {}; function start(n) {} end)",
                           firstIndex, once.empty() ? "do end" : once, start);
    };
    const std::string pooled = handlers(0, "list:ReSetScroll(3, n)", "list:SetSpacing(10)");
    const std::string ring = handlers(1, "list:ReSetScroll(n)", "list:SetSpacing(10); list:Init()");
    const std::string grid = handlers(1, "list:ResetScroll(n)");
    const std::string wide = handlers(1, "list:ResetScroll(n); list:Reflash()");
    // The component calls `Refresh` on the controller, and its index is passed on unchanged.
    const std::string paged = R"(local controller = Spy.new()
        function controller:Refresh(index, cell) fill(cell.sceneObject, index) end
        list:Init("Spy", controller, 0); function start(n) list:SetCount(n) end)";
    // `more` holds further fields and must end in a comma, as `byRows` does. The column count
    // stays 3, whatever `row` is.
    const auto gridOf = [](int row, std::string_view more = "") {
        return fmt::format(R"({{{} "m_cellSize": [50, 50], "m_spacing": [10, 10], "m_column": 3, "m_row": {}}})", more,
                           row);
    };
    const std::string byRows = R"("m_loopType": "paging", "m_rankType": "Horizontal", "sensitive": 0,)";
    // Left open on purpose: each case that uses it adds its last fields and the closing brace.
    const std::string pagedView =
        R"({"_cellSource": "templet_cell", "_spacing": [10, 10], "_scrollTargetPos": "Marks", )";
    const std::string pagedCell = R"("ScrollPageViewCellDoubleClick": {},)";
    // The positional entries follow the order of the fields: name, script, place, horizontal,
    // rising, settings, siblings, cell. "ScrollPageViewEditor" is there twice, by rows and by
    // pages, so a name alone does not identify a case.
    return {
        {"LoopScroll", pooled, down},
        {"HorizitalLoopScroll", pooled, [](int i) { return Vector2(i * 60, 0); }, true},
        {.name = "VerticalLoopScrollNew", .script = ring, .place = down, .placedCells = 4},
        {.name = "VerticalLoopScrollNew2",
         .script = ring,
         .place = [](int i) { return Vector2(0, 127 + i * 60); },
         .rising = true,
         .placedCells = 4},
        {"VerticalGridLoopScroll", grid, rows, false, false, gridOf(3)},
        {"VerticalGridLoopScroll2", "list:Init();" + grid, rows, false, false, gridOf(3)},
        {"HorizitalGridLoopScroll", wide, columns, true, false, gridOf(2)},
        {"HorizitalGridLoopScrollDT", wide, pages, true, false, gridOf(2, byRows)},
        {"HorizitalGridLoopScrollNew", handlers(1, "list:ResetScroll(n); list:ReflashAll()", "list:InitAll()"), pages,
         true, false, gridOf(2, byRows + R"("m_view_column": 4,)")},
        {"ScrollPageViewEditor", paged, rows, false, false, pagedView + R"("_columnCount": 3})", "", pagedCell},
        {"ScrollPageViewEditor", paged, pages, true, false,
         pagedView + R"("_pageMode": true, "pageColumn": 3, "pageRow": 2, "deltaDistance": 30})", "", pagedCell},
        {"LoopListController",
         R"(local controller = {OnGetItemByIndex = function(_, index, item) fill(item.sceneObject, index) end}
            function start(n) list:InitListView(n, "templet_cell", controller, "Spy") end)",
         down, false, false, "{}", R"("ListView": {"templates": ["templet_cell"], "spacing": 10},)"},
        {"TamrelScrollList",
         R"(list.ItemReflashHandle = function(cell) fill(cell.sceneObject, cell.DataIndex) end
            function start(n) list:ReSetScroll(n, true) end)",
         [](int i) { return Vector2(i * 60, 0); }, true, false,
         R"({"hScroller": ".", "hCellViewPrefab": "templet_cell", "size": 50})",
         R"("Scroller": {"horizontal": true, "spacing": 10},)", R"("InventoryCellView": {},)"},
    };
}

class TestLists : public TestWidgets {
protected:
    /// Shows the list in the middle of the screen. The table `shows` has the index of every cell's object.
    SceneObject& Open(const ListCase& list, int count) {
        // The scene has to exist before the script, whose first statement looks the component up
        // in it.
        SceneObject& object = Show(list.Template());
        // `list` and `fill` are set before the case's script, which may use them while it loads. A
        // reused cell overwrites its entry in `shows`, so the table has its latest index. A test
        // can set `also` to a function that is then told of each fill.
        RunLua(fmt::format(R"(list = get("List", "{}"); shows = {{}}; also = nil
            function fill(object, index) shows[object] = index; if also then also(index) end end
            {}
            start({}))",
                           list.name, list.script, count));
        Step(2);
        return object;
    }
};

}  // namespace tamrel
