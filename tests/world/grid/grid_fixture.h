/*
 * Gives the grid tests an engine with the grid types registered and short Lua helpers that turn
 * cells into text. A test first draws its map with LoadMap, then compares Lua expressions with
 * expected strings through ExpectAll.
 */
#pragma once

#include "formats/walkability.h"
#include "support/test_engine.h"
#include "world/grid/map.h"
#include "world/grid/types.h"

namespace tamrel {

class GridTest : public TestEngine {
protected:
    GridTest() {
        RegisterGridTypes(types);
        RunLua(R"(
            grid, map = MapGrid.Instance, Map.Instance
            function at(x, y) return map:GetItem(x, y) end
            function show(cell) return cell and cell.x .. "," .. cell.y or "none" end
            function showAll(cells)
                local texts = {}
                for i = 0, cells.Count - 1 do texts[i + 1] = show(cells[i]) end
                return table.concat(texts, " ")
            end)");
    }

    /// "#" is blocked and "s" is safe.
    static void LoadMap(const std::vector<std::string>& rows) {
        // One byte per cell, row after row. The width comes from the first row, so there must be
        // at least one row and they must be equally long.
        Bytes bytes;
        for (const std::string& row : rows)
            for (const char c : row) bytes += static_cast<char>(c == '#' ? kCellBlocked : c == 's' ? kCellSafe | 1 : 0);
        MapGrid::Instance().RestMapGrid(static_cast<int>(rows[0].size()) * kCellWidth, 7, bytes);
    }

    void ExpectAll(std::initializer_list<std::pair<const char*, const char*>> cases) {
        for (const auto& [expression, expected] : cases)
            EXPECT_EQ(RunLua<std::string>(fmt::format("return tostring({})", expression)), expected) << expression;
    }
};

}  // namespace tamrel
