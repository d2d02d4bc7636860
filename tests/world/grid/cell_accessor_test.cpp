/*
 * Checks that Lua gets a cell's world position as three plain numbers, and that nil is refused.
 */
#include "../test_world.h"

namespace tamrel {
namespace {

using CellAccessor = TestWorld;

TEST_F(CellAccessor, GivesACellsWorldPositionAsThreeNumbers) {
    RunLua(R"(MapGrid.Instance:RestMapGrid(500, 0, 3, ("\0"):rep(120)))");
    // Cells are 0.96 wide and 0.64 deep: -4.32 + 7 * 0.96 = 2.40 and 3.52 - 9 * 0.64 = -2.24.
    for (const auto& [x, y, expected] : {std::tuple{0, 0, "-4.32 0.00 3.52"}, {7, 9, "2.40 0.00 -2.24"}})
        EXPECT_EQ(
            RunLua<std::string>(fmt::format(
                "return string.format('%.2f %.2f %.2f', LuaAssist.GetMapGridPosition(Map.Instance:GetItem({}, {})))", x,
                y)),
            expected);
    EXPECT_FAILS(RunLua("LuaAssist.GetMapGridPosition(nil)"), "GetMapGridPosition: argument 1 (item)");
}

}  // namespace
}  // namespace tamrel
