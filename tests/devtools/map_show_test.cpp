/*
 * Checks the map grid's geometry and the overlay drawn from it. The grid tests turn pixel sizes
 * into centred cells, then select cells by index, rectangle, polygon or point. The overlay tests
 * place a monster marker on such a grid and read the collected gizmo lines, where a box takes
 * twelve. Indices run row by row from the upper left, and -1 stands for no cell.
 */
#include "devtools/map_view/map_show.h"

#include "devtools/editor/gizmos.h"
#include "engine/render/camera.h"
#include "engine/scene/transform.h"
#include "formats/height_table.h"
#include "support/expect.h"
#include "support/test_engine.h"

namespace tamrel {
namespace {

// Keeps the order of the items, so the tests can check the order of a selection too.
std::vector<int> Ids(const MapShowGrid::Items& cells) {
    std::vector<int> ids;
    for (const Cell& cell : cells) ids.push_back(cell->mapId);
    return ids;
}

// Five columns and four rows: centres at x = -1.92 ... 1.92 and z = 0.96 ... -0.96.
MapShowGrid SmallGrid() {
    // The 47 spare pixels are one short of another column and are dropped.
    return {5 * 48 + 47, 4 * 32};
}

TEST(MapShowGrid, IsCentredOnTheOrigin) {
    const MapShowGrid grid(1920, 1280);
    // Forty columns of 0.96 span 38.4, so the first centre is at -19.2 + 0.48 = -18.72. Forty rows
    // of 0.64 give 12.8 - 0.32 = 12.48.
    EXPECT_LT(glm::distance(grid.GetLeftUpItem()->Position, Vector3(-18.72f, 0, 12.48f)), 1e-4);
    EXPECT_LT(glm::distance(grid.GetRightDownItem()->Position, Vector3(18.72f, 0, -12.48f)), 1e-4);
    EXPECT_EQ(MapShowGrid(47, 320, "abc", "").GetLeftUpItem(), nullptr);
    EXPECT_EQ(MapShowGrid(96, 64, "abc", "").GetRightDownItem(), nullptr);
}

TEST(MapShowGrid, SelectsWindowsRectanglesAndPolygons) {
    const MapShowGrid grid = SmallGrid();
    // Cell 4 is the upper right corner, so only four cells of its 3 x 3 window exist. Around cell
    // 0 the 7 x 7 window keeps four columns and four rows, 16 cells.
    EXPECT_THAT(Ids(*grid.Get9Items(4)), ElementsAre(3, 4, 8, 9));
    EXPECT_EQ(grid.Get49Items(0)->size(), 16);
    EXPECT_EQ(grid.Get40401Items(7)->size(), 20);
    EXPECT_FALSE(grid.Get9Items(20));
    // The corners 11 and 7 are column 1, row 2 and column 2, row 1. They may come in either order,
    // and the result runs down one column before the next.
    EXPECT_THAT(Ids(grid.GetItems(11, 7)), ElementsAre(6, 11, 7, 12));
    EXPECT_THAT(Ids(grid.GetItems(3, 3)), ElementsAre(3));
    EXPECT_THAT(grid.GetItems(3, -1), IsEmpty());

    // A "U" over the middle three columns and the top three rows.
    const Vector3 u[] = {{-1.4, 0, 1.2}, {-0.5, 0, 1.2}, {-0.5, 0, 0},   {0.5, 0, 0},
                         {0.5, 0, 1.2},  {1.4, 0, 1.2},  {1.4, 0, -0.6}, {-1.4, 0, -0.6}};
    // A cell belongs to the polygon if its centre does. The notch between x = -0.5 and 0.5 above z
    // = 0 leaves out the centres of 2 and 7.
    EXPECT_THAT(Ids(grid.GetPolygonItems(u)), ElementsAre(1, 3, 6, 8, 11, 12, 13));
    EXPECT_THAT(grid.GetPolygonItems({}), IsEmpty());
}

TEST(MapShowGrid, GivesABorderToTheLowerIndex) {
    // The border at x = 0.48 lies between 7 and 8 and goes to 7, and z = 0 likewise goes to the
    // upper row. Height plays no part. The huge value must give -1 and not overflow on its way to
    // an index.
    const std::pair<Vector3, int> cases[] = {{{0.48, 9, 0.3}, 7},  {{0.49, 0, 0.3}, 8}, {{0, 0, 0}, 7},
                                             {{-2.4, 0, 1.28}, 0}, {{2.41, 0, 0}, -1},  {{1e30, 0, 0}, -1}};
    for (const auto& [point, index] : cases) EXPECT_EQ(SmallGrid().GetGridIndex(point), index) << point.x;
}

using MapOverlay = TestEngine;

TEST_F(MapOverlay, DrawsMarkersThenTheLineThenBothLists) {
    auto& show = SceneObject::New("Map").AddComponent<MapShow>();
    auto& monster = SceneObject::New("Monster").AddComponent<MapShowMonsterGrid>();
    show.gridAll = std::make_shared<MapShowGrid>(SmallGrid());
    // At x = -1 the marker falls into column 1 of the first row, cell 1. At 99 it has no cell, but
    // x keeps the last column.
    for (const float x : {-1.0f, 99.0f}) {
        monster.GetTransform().SetPosition({x, 0, 1});
        monster.ReSet(*show.gridAll);
        EXPECT_EQ(monster.gridIndex, x < 0 ? 1 : -1);
        EXPECT_EQ(monster.x, 1);
    }
    show.monsterItemList = {nullptr, monster};
    show.linePointList = {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}};
    show.printList1 = {show.gridAll->GetItem(0)};
    Gizmos gizmos;
    show.DrawGizmos(gizmos);
    // Twelve lines for the marker and two for the path of three points. The null marker is
    // skipped, and the first list waits until the second is set. The box still stands at cell 1,
    // although the marker has moved off the map.
    ASSERT_EQ(gizmos.lines.size(), 12 + 2);
    EXPECT_LT(glm::distance(gizmos.lines[0].from, Vector3(-0.96 - 0.432, -0.009, 0.96 - 0.288)), 1e-4);

    show.printList2.emplace();
    show.DrawGizmos(gizmos);
    // The second list is empty but present, which is enough for the first to be drawn.
    EXPECT_EQ(gizmos.lines.back().color, Color32(0, 255, 255));
    // The direction need not have unit length: from height 5 the line meets the plane at height 1.
    // A line parallel to the plane gives the zero vector.
    EXPECT_EQ(MapShow::GetIntersectWithLineAndPlane({1, 5, 2}, {0, -3, 0}, {0, 1, 0}, {0, 1, 0}), Vector3(1, 1, 2));
    EXPECT_EQ(MapShow::GetIntersectWithLineAndPlane({1, 5, 2}, {1, 0, 0}, {0, 1, 0}, {}), Vector3());
}

TEST_F(MapOverlay, OutlinesACellAtItsHeightAndSmallerInAColour) {
    const MapShowGrid grid(96, 32, ByteView("\0\0", 2), WriteHeightTable({{1, 2000}}));
    Gizmos& gizmos = Service<Gizmos>();
    MapShow::Draw(*grid.GetItem(1), Color());
    MapShow::Draw(*grid.GetItem(1), Color(1, 0, 0));
    ASSERT_EQ(gizmos.lines.size(), 24);
    for (const auto& [line, color, half] : {std::tuple(0, Color32(255, 255, 255), Vector3(0.48, 0.01, 0.32)),
                                            {12, Color32(255, 0, 0), Vector3(0.432, 0.009, 0.288)}}) {
        EXPECT_EQ(gizmos.lines[line].color, color);
        EXPECT_LT(glm::distance(gizmos.lines[line].from, Vector3(0.48, 2, 0) - half), 1e-4) << line;
    }
}

TEST_F(MapOverlay, TellsWhatACameraSees) {
    Camera& camera = SceneObject::New("Camera").AddComponent<Camera>();
    camera.GetTransform().SetPosition({0, 10, 0});
    camera.GetTransform().SetLocalEulerAngles({90, 0, 0});
    camera.farClip = 50;
    // Looking down from height 10 with a range of 50, the camera reaches y = -40, so -39 is seen
    // and -41 is not. Height 20 is behind it, and the last two points are too far to the side.
    const std::pair<Vector3, bool> cases[] = {
        {{0, 0, 0}, true},    {{2, -39, 1}, true}, {{0, 20, 0}, false},
        {{0, -41, 0}, false}, {{30, 0, 0}, false}, {{0, 0, 30}, false},
    };
    for (const auto& [point, seen] : cases)
        EXPECT_EQ(MapShow::IsInCamera(camera, point), seen) << point.x << ", " << point.y << ", " << point.z;
}

}  // namespace

}  // namespace tamrel
