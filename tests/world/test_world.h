#pragma once

#include "base/file.h"
#include "engine/render/graphics.h"
#include "resources/types.h"
#include "support/pixels.h"
#include "support/test_framework.h"
#include "world/big_world.h"
#include "world/cameras/camer_resou.h"
#include "world/types.h"

namespace tamrel {

using namespace colors;

/// The framework up to the world, on a small screen.
class TestWorld : public TestFramework {
protected:
    explicit TestWorld(int width = 192, int height = 128) : TestFramework({.width = width, .height = height}) {
        RegisterResourceTypes(types);
        RegisterWorldTypes(types);
        CamerResou::W = CamerResou::H = BigWorld::widht = BigWorld::height = 0;
        BigWorld::ResetValue = BigWorld::showShadow = false;
        BigWorld::showBloom = true;
    }

    /// Looks straight down, with a map pixel to a screen pixel.
    static Camera& AddMapCamera() {
        Camera& camera = SceneObject::New("Main Camera").AddComponent<Camera>();
        camera.isMain = camera.orthographic = true;
        camera.orthographicSize = camera.PixelSize().y / 100;
        camera.GetTransform().SetPosition({0, 10, 0});
        camera.GetTransform().SetEulerAngles({90, 0, 0});
        return camera;
    }

    static Picture Solid(int width, int height, Color32 color) {
        Picture picture(width, height);
        std::ranges::fill(picture.pixels, color);
        return picture;
    }

    static PixelRect WhereIs(Color32 color) { return BoundsOfPixels(ScreenPixels(), IsColor(color)); }

    /// Runs frames until the colour is on the screen.
    bool AwaitColor(Color32 color) {
        return StepUntil([&] { return !WhereIs(color).Empty(); });
    }
};

}  // namespace tamrel
