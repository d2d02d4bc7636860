#pragma once

#include "devtools/map_view/map_show.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"

namespace tamrel {

/// Opens a map's files in the `MapShow` on its object, colours the cells and selects them with the pointer, or, with
/// the monster brush, places and lifts monster markers. The whole map is one texture with a pixel for each cell, so a
/// frame costs the same on any map.
class MapGridView : public Component, public RunsInEditMode {
public:
    /// The `MapShow::brushType` under which a click marks a cell with a monster, or lifts the marker that is there.
    static constexpr int kMonsterBrush = 1;

    std::string walkabilityFile;
    std::string heightFile;  ///< May be empty.
    int widthPixels = 0;
    int heightPixels = 0;  ///< With 0, as many rows as the file has.
    int monsterId = 0;     ///< What the brush's markers stand for.
    std::string monsterModelId;

    /// A failure leaves the map that was shown.
    void Open();

    const MapShowGrid::Items& Selection() const { return selection; }

    /// The map's size, the size of the selection, and the cell under the pointer.
    std::string Status() const;

    void DrawGizmos(Gizmos& gizmos) override;

private:
    void Awake() override;
    void Tick(const Frame& frame) override;

    /// Checks the files against each other before anything of the shown map changes.
    std::shared_ptr<const MapShowGrid> ReadGrid() const;
    /// Forgets the markers, the line and the selection of the map that was shown.
    void ClearMarks(int cellCount);
    void ShowCells(const MapShowGrid& grid);

    void FollowPointer(Vector3 point);
    void ToggleMonster(const MapGridItem& cell);
    void Select(MapShowGrid::Items cells);
    void Paint(const MapGridItem& cell, bool isSelected);
    void DrawGui();

    Ref<MapShow> show;
    Owned<Texture> colors;
    Owned<Mesh> quad;
    Cell anchor;  ///< Where the rectangle that is being dragged began.
    MapShowGrid::Items selection;
    std::vector<bool> selected;
};

}  // namespace tamrel
