/*
 * Tests the map through its Lua interface: conversions, loading, searches and distances, mostly as
 * tables of expressions and their text. Several expressions join results without a separator, so
 * "-135" is the three answers -1, 3 and 5. Directions are numbered clockwise from 0 for up, and y
 * grows downwards. The last test reads height tables directly in C++, without the fixture.
 */
#include "engine/object/registry.h"
#include "grid_fixture.h"
#include "world/grid/height_data.h"

namespace tamrel {
namespace {

using Grid = GridTest;

TEST_F(Grid, ConvertsBetweenCellsPixelsAndTheWorld) {
    // A width of 500 pixels holds 10 whole cells of 48, and 125 bytes fill 12 such rows with 5
    // left over. Byte 23 is cell (3, 2), as 2 * 10 + 3 = 23, and the next is (4, 2), which GetItem
    // does not hand out although its form with three arguments answers true.
    RunLua(R"(grid:RestMapGrid(500, 0, 3, ("\0"):rep(23) .. "\9\6" .. ("\0"):rep(100)))");
    ExpectAll({
        {"grid.Width .. 'x' .. grid.Height .. ' ' .. grid.Length", "10x12 125"},
        {"at(3, 2).Value .. tostring(at(3, 2).isSafe) .. at(3, 2).Type", "9true0"},
        {"at(4, 2) or at(10, 0) or at(0, 12) or map:GetItem(5)", "nil"},
        {"at(3, 2) == map:GetItem(23)", "true"},
        {"map:GetItem(4, 2, nil)", "true"},
        {"map:GetItem(-1, 2, nil)", "false"},
        {"at(0, 0).Position", "Vector3(-4.32, 0, 3.52)"},
        {"show(map:GetItem(at(0, 0).Position)) .. show(map:GetItem(at(7, 9).Position + Vector3.New(0.1, 0, -0.1)))",
         "0,07,9"},
        {"map:Vector3ToGrid(at(7, 9).Position)", "Vector2(7, 9)"},
        {"show(map:GetItem({x = math.huge, y = 0, z = -math.huge}))", "none"},
        {"show(grid:pixelToTile(-10, 5)) .. ' ' .. show(grid:pixelToTile(479, 383))", "0,0 9,11"},
        {"show(map:pixelToTile(4 * 48, 2 * 32))", "4,1"},
        {"at(2, 4):GetGridKey()", "2000004"},
    });
}

TEST_F(Grid, KeepsTheMapBeforeWhenALoadFailsAndOldCellsAfterOneSucceeds) {
    ExpectAll({{"at(0, 0) or map:GetItem(0)", "nil"}, {"grid:GetPath({x = 0, y = 0}, {x = 1, y = 0}).Count", "0"}});
    LoadMap({"...", "..."});
    // Neither failed load may touch the map of three columns, or the lookup of (2, 0) after them
    // would find nothing.
    EXPECT_FAILS(RunLua("grid:RestMapGrid(480, 0, 1, nil)"), "mapBytes");
    EXPECT_FAILS(RunLua("grid:RestMapGrid(47, 0, 1, 'abc')"), "at least 48");
    RunLua("old = at(2, 0)");

    LoadMap({"..", ".."});
    // In the old map (2, 0) was cell number 2, which in the new map of two columns is (0, 1).
    // Blocking the old cell must not reach through to that one, so (0, 1) is checked.
    RunLua("old.Type = MaskType.Block");
    ExpectAll({{"show(old)", "2,0"}, {"map:AddBlock(old)", "false"}, {"map:IsWalkable(0, 1)", "true"}});
}

TEST_F(Grid, StepsAndSearchesInTheStatedOrder) {
    LoadMap(std::vector<std::string>(20, std::string(20, '.')));
    // Relative to (5, 5) the mines lie to the left and to the lower right, both two cells away.
    // The search goes clockwise, so starting from down it meets the left one first, and starting
    // from up the other. The long list is the second ring around (10, 10), also clockwise from up,
    // with each corner followed by its neighbour in the row and then the one in the column.
    RunLua("at(3, 5).Type = MaskType.Mine  at(7, 7).Type = MaskType.Mine  map:AddBlock(at(5, 4))");
    ExpectAll({
        {"show(map:GetNext(Direction.RIGHT_DOWN, at(3, 4))) .. show(map:GetNext(Direction.TOTAL, at(3, 4)))", "4,53,4"},
        {"show(map:GetDirectionNextItem(Direction.DOWN, at(2, 2), -1))", "2,1"},
        {"table.concat({map:GetNextXY(Direction.LEFT, at(0, 7))}, ',')", "0,0"},
        {"map:GetDirection(5, 5, 5, 5) .. map:GetDirection(0, 0, 9, 1) .. map:GetDirection(at(5, 5), at(4, 6))",
         "-135"},
        {"map:GetRoateDirToPos(1, 0, 0, 1, -1) .. map:GetRoateDirToPos(0, 0, 0, 0, -1)", "-11"},
        {"showAll(select(2, map:GetTargetRoundGrid(23, at(10, 10), Map.CreatMapGridList()))):match('10,8.*')",
         "10,8 12,8 11,8 12,9 12,10 12,12 11,12 12,11 10,12 8,12 9,12 8,11 8,10 8,8 9,8 8,9"},
        {"show(map:GetTargetGroundGrid(1, 5, 5)) .. ' ' .. show(map:GetTargetGroundGrid(2, 5, 5))", "none 6,4"},
        {"show(map:GetTargetGroundGrid(2 ^ 31 - 1, -2 ^ 30, 3))", "0,3"},
        {"show(select(2, map:getAroundCanMineTile(5, 5, Direction.DOWN, 2)))", "3,5"},
        {"show(select(2, map:getAroundCanMineTile(5, 5, Direction.UP, 2)))", "7,7"},
    });

    LoadMap({"#..", "##.", "###"});
    // The answer varies from call to call, so 200 draws make sure that both other walkable cells
    // turn up. The start (1, 0) is walkable as well but must never be given.
    RunLua("seen = {} for _ = 1, 200 do seen[show(map:GetNearCanMoveLct(1, 0, 2 ^ 30))] = true end");
    ExpectAll({{"seen['2,0'] and seen['2,1'] and not seen['1,0']", "true"}});
}

TEST_F(Grid, AnswersTheArithmeticOfPlacesAlikeInCompiledLoopsAndWithoutTheCompiler) {
    // Sums many results into one string, so that a difference in any of them shows when the runs
    // with and without the compiler are compared. The string "1" must be refused, not converted to
    // a number as Lua's own arithmetic would do.
    RunLua(R"(function sums()
        local steps, beeline, turns, straight = 0, 0, 0, 0
        for i = 1, 500 do
            local x, y = i % 7 - 3, i % 11 - 5
            steps = steps + map:TileDistance(x, y, 2, -1) + map:SkillDistance(0, 0, y, x) + grid:tileDistance(x, 0, 0, y)
            beeline = beeline + map:RealDistance(x, y, 0, 0) + grid:tileDistanceReal(0, 0, x, y)
            turns = turns + map:GetRoateDirToPos(i % 8, 0, 0, x, y) + map:GetOffsetXByDir(i % 8)
            if map:IsInLine(0, 0, x, y) then straight = straight + 1 end
        end
        local _, refused = pcall(map.TileDistance, map, "1", 0, 0, 0)
        return string.format("%d %.6f %d %d %s", steps, beeline, turns, straight, refused)
    end)");
    const auto compiled = RunLua<std::string>("jit.on() return sums()");
    EXPECT_THAT(compiled, testing::HasSubstr("Map.TileDistance: argument 1 (x1) must be a number, got string"));
    EXPECT_EQ(RunLua<std::string>("jit.off() return sums()"), compiled);

    // Members that compiled code calls directly are Lua functions that check their arguments before they call.
    std::vector<std::string> marked;
    for (const auto& type : types.All())
        for (const auto& function : type->functions)
            if (!function->runsScripts) marked.push_back(fmt::format("{}.{}", type->name, function->name));
    // The list is exact, so marking another function fails here until it is added, which is also
    // the moment to include it in the sums above.
    EXPECT_THAT(marked, testing::UnorderedElementsAre("MapGrid.tileDistance", "MapGrid.tileDistanceReal",
                                                      "Map.TileDistance", "Map.SkillDistance", "Map.RealDistance",
                                                      "Map.IsInLine", "Map.GetOffsetXByDir", "Map.GetRoateDirToPos"));
    WithCompilerOnAndOff([&](std::string_view mode) {
        for (const std::string& member : marked)
            EXPECT_EQ(RunLua<std::string>(fmt::format("return debug.getinfo({}).what", member)),
                      mode == "on" ? "Lua" : "C")
                << member << " with the compiler " << mode;
    });
}

TEST(HeightTables, TakeTheLaterRecordAndIgnoreARest) {
    HeightData heights;
    // Heights are stored in thousandths, so -1500 reads as -1.5. Key 7 occurs twice and the later
    // record wins, which leaves two entries. The stray byte at the end is too short for a record,
    // and an unknown key gives 0.
    heights.Set(WriteHeightTable({{5, -1500}, {7, 1}, {7, 2000}}) + "x");
    EXPECT_EQ(heights.Count(), 2);
    EXPECT_FLOAT_EQ(heights.GetHeight(5), -1.5f);
    EXPECT_FLOAT_EQ(heights.GetHeight(7), 2);
    EXPECT_EQ(heights.GetHeight(6), 0);
}

}  // namespace
}  // namespace tamrel
