#pragma once

#include "base/color.h"
#include "devtools/editor/editable.h"
#include "devtools/map_view/map_show_grid.h"
#include "engine/scene/component.h"

namespace tamrel {

class Camera;

/// Marks a monster that has been placed on a cell.
class MapShowMonsterGrid : public Component {
public:
    int gridIndex = 0, id = 0;
    std::string modelId;
    int x = 0, y = 0;

    void Init(int newGridIndex, int newId, std::string newModelId, int newX, int newY);

    /// Takes the cell under its object. Off the grid the index is -1, and the column and row stay.
    void ReSet(const MapShowGrid& grid);
};

/// Draws a grid's monster markers, a line and two lists of cells in the scene view.
class MapShow : public Component, public RunsInEditMode {
public:
    std::shared_ptr<const MapShowGrid> gridAll;
    std::optional<MapShowGrid::Items> printList1, printList2;  ///< Cyan and black; drawn only when both are there.
    std::vector<Ref<MapShowMonsterGrid>> monsterItemList;      ///< By cell index.
    std::vector<Vector3> linePointList;

    // Held for the tools.
    Cell pointToGrid;
    int brushType = -1, originY = 20;
    MapShowGrid::Items findPathList;

    /// Outlines a cell at its height; a little smaller in any colour but white.
    static void Draw(const MapGridItem& cell, Color color);
    static void DrawGrid() {}

    /// Zero for a line that runs along the plane.
    static Vector3 GetIntersectWithLineAndPlane(Vector3 point, Vector3 direction, Vector3 planeNormal,
                                                Vector3 planePoint);
    static bool IsInCamera(const Camera& camera, Vector3 point);

    void DrawGizmos(Gizmos& gizmos) override;
};

}  // namespace tamrel
