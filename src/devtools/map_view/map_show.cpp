/*
 * Draws the marks of a map grid as gizmos: monster cells, the polygon's line and two lists of
 * cells, read from public fields that tools such as `MapGridView` fill. Outlines lie on the ground
 * whatever the cell's height, except in `Draw`, which uses the cell's own position.
 */
#include "devtools/map_view/map_show.h"

#include "devtools/editor/gizmos.h"
#include "engine/render/camera.h"
#include "engine/scene/transform.h"

namespace tamrel {
namespace {

Vector3 CellBox(float scale) {
    return Vector3(MapShowGrid::title_width, 1, MapShowGrid::title_height) * MapShowGrid::scale_ratio * scale;
}

void OutlineOnGround(Gizmos& gizmos, const Cell& cell, float scale) {
    if (cell) gizmos.DrawWireBox({cell->Position.x, 0, cell->Position.z}, CellBox(scale));
}

}  // namespace

void MapShowMonsterGrid::Init(int newGridIndex, int newId, std::string newModelId, int newX, int newY) {
    gridIndex = newGridIndex;
    id = newId;
    modelId = std::move(newModelId);
    x = newX;
    y = newY;
}

void MapShowMonsterGrid::ReSet(const MapShowGrid& grid) {
    gridIndex = grid.GetGridIndex(GetTransform().Position());
    if (const Cell cell = grid.GetItem(gridIndex)) {
        x = cell->x;
        y = cell->y;
    }
}

void MapShow::Draw(const MapGridItem& cell, Color color) {
    Gizmos& gizmos = Service<Gizmos>();
    gizmos.color = ToColor32(color);
    gizmos.DrawWireBox(cell.Position, CellBox(color == Color() ? 1 : 0.9f));
}

Vector3 MapShow::GetIntersectWithLineAndPlane(Vector3 point, Vector3 direction, Vector3 planeNormal,
                                              Vector3 planePoint) {
    const Vector3 unit = Normalized(direction);
    const float approach = glm::dot(unit, planeNormal);
    // Divides the distance to the plane along its normal by the approach per unit of the line.
    // From (0, 10, 0) along (0, -2, 0) to the ground, -10 / -1 = 10 units lead to the origin. A
    // negative result is kept, so a plane behind the point is met too.
    return approach == 0 ? Vector3() : point + unit * (glm::dot(planePoint - point, planeNormal) / approach);
}

bool MapShow::IsInCamera(const Camera& camera, Vector3 point) {
    const Vector3 at = camera.WorldToViewportPoint(point);
    return at.x >= 0 && at.x <= 1 && at.y >= 0 && at.y <= 1 && at.z >= 0 && at.z <= camera.farClip;
}

void MapShow::DrawGizmos(Gizmos& gizmos) {
    if (!gridAll) return;
    gizmos.color = {255, 0, 255};
    // The position in the list is the cell's index; empty slots have no monster.
    for (int i = 0; i < std::ssize(monsterItemList); ++i)
        if (monsterItemList[i]) OutlineOnGround(gizmos, gridAll->GetItem(i), 0.9f);

    gizmos.color = {0, 255, 0};
    // The line is left open, and a single point draws nothing.
    for (size_t i = 1; i < linePointList.size(); ++i) gizmos.DrawLine(linePointList[i - 1], linePointList[i]);

    if (!printList1 || !printList2) return;
    gizmos.color = {0, 255, 255};
    for (const Cell& cell : *printList1) OutlineOnGround(gizmos, cell, 0.7f);
    gizmos.color = {0, 0, 0};
    for (const Cell& cell : *printList2) OutlineOnGround(gizmos, cell, 0.7f);
}

}  // namespace tamrel
