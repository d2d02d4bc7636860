/*
 * Gives the rendering tests a fixture with a running engine, one camera and helpers that put
 * coloured quads in front of it. A test typically makes a material with Paint or Compile, hands it
 * to Show, and then calls DrawFrame or Middle to run a frame and read the screen. The objects live
 * in the engine, so the helpers return plain references and tests need not free them.
 */
#pragma once

#include "engine/host/device.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/renderers/mesh_renderer.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "support/expect.h"
#include "support/pixels.h"

namespace tamrel {

using namespace colors;

/// A screen of 64x64 pixels and a camera at z = -10, through which a world unit is a pixel and the origin is the lower
/// left corner.
class Stage : public ::testing::Test {
protected:
    static constexpr int kSide = 64;

    Stage() { Service<Device>().SetScreenSize({kSide, kSide}); }

    static Camera& AddCamera() {
        Camera& added = SceneObject::New("Camera").AddComponent<Camera>();
        added.orthographic = true;
        // This is half the visible height, so 64 units fill 64 pixels. With the camera at (32, 32)
        // the view starts at the origin.
        added.orthographicSize = kSide / 2;
        added.GetTransform().SetPosition({kSide / 2, kSide / 2, -10});
        return added;
    }

    /// Its front faces the camera.
    static Mesh& Quad(Rect r) {
        const auto corner = [&](float u, float v) {
            return Vertex{{r.Min() + r.Size() * Vector2(u, v), 0}, {}, {u, v}};
        };
        Mesh& mesh = Create<Mesh>();
        // The corners run clockwise as the camera sees them, which makes this side the front.
        // Tests that assign parts or bone weights rely on this order.
        mesh.SetQuads(std::array{corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)});
        return mesh;
    }

    static Material& Paint(Color32 color, std::string_view shader = "Tamrel/Sprite") {
        Material& material = Create<Material>(&Shader::Require(shader));
        material.SetColor("_Color", ToColor(color));
        return material;
    }

    // Compile errors name the file "test.shader", which tests look for in the log.
    static Material& Compile(std::string_view text) { return Create<Material>(&Create<Shader>("test.shader", text)); }

    static MeshRenderer& Show(Material& material, Rect rect = {0, 0, kSide, kSide}, float z = 0) {
        SceneObject& object = SceneObject::New("Quad");
        // The rectangle is in the vertices and the object stays at x = y = 0, so turning or
        // scaling it pivots on the origin, not on the quad's centre.
        object.GetTransform().SetPosition({0, 0, z});
        object.AddComponent<MeshFilter>().sharedMesh = Quad(rect);
        auto& renderer = object.AddComponent<MeshRenderer>();
        renderer.SetSharedMaterial(&material);
        return renderer;
    }

    /// Red and green in the lower row, blue and white in the upper.
    static Texture& FourColors() {
        Picture picture(2, 2);
        picture.pixels = {kRed, kGreen, kBlue, kWhite};
        Texture& texture = Create<Texture>(picture);
        texture.filter = Filter::Point;
        return texture;
    }

    Picture DrawFrame() {
        engine.RunFrame(0.1);
        return ScreenPixels();
    }

    // Each call runs a whole frame, so two calls in a test see two different frames.
    Color32 Middle() { return DrawFrame().At(kSide / 2, kSide / 2); }

    // Members are initialised in this order, so the engine exists before the service and the
    // camera are asked for. The constructor's body sets the screen size after them.
    Engine engine;
    Graphics& graphics = Service<Graphics>();
    Camera& camera = AddCamera();
};

}  // namespace tamrel
