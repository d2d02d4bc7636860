#pragma once

#include "core/config/config.h"
#include "core/engine_main_thread_dispatcher.h"
#include "core/types.h"
#include "engine/render/camera.h"
#include "engine/ui/graphics/image.h"
#include "support/logged.h"
#include "support/test_ui.h"
#include "widgets/types.h"

namespace tamrel {

/// A canvas on a black screen of 400 by 300, with the widgets' classes.
class DisplayTest : public TestUI {
protected:
    DisplayTest() {
        RegisterCoreTypes(types);
        RegisterWidgetTypes(types);
        Config::streamingAssetsPath = folder / "app";
        Config::persistentDataPath = folder / "data";
        EngineMainThreadDispatcher::Create();
    }

    /// The main camera, which shows the plane z = 0 at 50 pixels to a unit, with the origin in the middle.
    static Camera& AddCamera(Color background = {0, 0, 0, 1}) {
        auto& camera = SceneObject::New("Camera").AddComponent<Camera>();
        camera.isMain = camera.orthographic = true;
        camera.orthographicSize = 3;
        camera.backgroundColor = background;
        camera.GetTransform().SetPosition({0, 0, -10});
        return camera;
    }

    /// Shows an object with these components, in the middle of the canvas unless they say otherwise.
    template <class T>
    T& ShowWith(std::string_view components, std::string_view children = "", Files files = {}) {
        const std::string json = fmt::format(R"({{"components": {{{}}}, "children": [{}]}})", components, children);
        return *Ref<T>(Show(json, std::move(files)).GetComponent<T>());
    }

    static const MeshBuilder& MeshOf(const Component& component) {
        return component.Owner().GetComponent<Graphic>()->Layers().front().mesh;
    }
};

}  // namespace tamrel
