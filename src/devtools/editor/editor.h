#pragma once

#include <mutex>
#include <string>

#include "base/log.h"
#include "devtools/editor/edit_options.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"

namespace tamrel {

/// The service that puts the engine into edit mode, with a scene view, a list of the objects and an inspector.
class Editor {
public:
    explicit Editor(Engine& engine);

    void Open(std::string_view scene, const EditOptions& options);

private:
    void DrawPanel();
    void DrawTree(SceneObject& object);

    Ref<SceneObject> selected;
    std::mutex messageLock;
    std::string message;  ///< The log's last entry.
    LogListener listener;
};

}  // namespace tamrel
