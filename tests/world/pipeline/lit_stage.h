#pragma once

#include "../test_world.h"
#include "engine/assets/built_in.h"
#include "engine/render/renderers/mesh_renderer.h"
#include "world/pipeline/cb_renderer.h"

namespace tamrel {

/// A camera that looks straight down on 128 x 128 pixels, 50 to a unit, and flat squares to put under it.
class LitStage : public TestWorld {
protected:
    static constexpr int kMiddle = 64;

    LitStage() : TestWorld(128, 128) { camera.farClip = 20; }

    static MeshRenderer& AddSquare(Vector3 position, float side, Color color,
                                   std::string_view shader = "Tamrel/Unlit") {
        SceneObject& object = SceneObject::New("square");
        object.GetTransform().SetPosition(position);
        object.GetTransform().SetEulerAngles({90, 0, 0});
        object.GetTransform().SetLocalScale(Vector3(side));
        object.AddComponent<MeshFilter>().sharedMesh = BuiltIn<Mesh>("meshes/quad");
        auto& renderer = object.AddComponent<MeshRenderer>();
        renderer.SetSharedMaterial(&Create<Material>(&Shader::Require(shader)));
        renderer.SharedMaterial()->SetColor("_Color", color);
        return renderer;
    }

    /// There are no bundles here, so both of its shaders are the built-in ones.
    CB_Renderer& AddPipeline() {
        auto& pipeline = camera.Owner().AddComponent<CB_Renderer>();
        EXPECT_EQ(ClaimLogged("shader/"), 2);
        return pipeline;
    }

    /// The colour so many pixels right of the middle, in the next frame.
    Color32 Look(int right = 0, int up = 0) {
        Step();
        return ScreenPixel(kMiddle + right, kMiddle + up);
    }

    Camera& camera = AddMapCamera();
};

}  // namespace tamrel
