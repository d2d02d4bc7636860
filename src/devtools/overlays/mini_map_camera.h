#pragma once

#include "devtools/editor/editable.h"
#include "engine/scene/component.h"

namespace tamrel {

/// Photographs the map from above, with the camera on its object.
class MiniMapCamera : public Component, public RunsInEditMode {
public:
    int width1 = 0, height1 = 0;  ///< The map's size in pixels.
    int id = 0;

    /// Writes <id>_Big.png, <id>_Big.tga and the small <id>.png into MiniMap/<id>/ under the working directory.
    void aa();

private:
    void Awake() override;
};

/// Raises the render pipeline's capture flag each time its switch is set.
class MiniMapCamera1 : public Component {
public:
    bool Capture = false;

private:
    void Tick(const Frame& frame) override;
};

}  // namespace tamrel
