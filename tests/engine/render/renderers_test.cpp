/*
 * Checks how mesh, skinned, sprite and line renderers turn their settings into pixels, which
 * materials they own and which mesh data is refused. Since a world unit is a pixel on the stage,
 * the expected rectangles follow directly from positions, sizes and weights.
 */
#include "engine/render/renderers/line_renderer.h"
#include "engine/render/renderers/skinned_mesh_renderer.h"
#include "engine/render/renderers/sprite_renderer.h"
#include "stage.h"

namespace tamrel {
namespace {

using Renderers = Stage;

TEST_F(Renderers, DrawEachPartOfAMeshWithItsMaterial) {
    MeshRenderer& renderer = Show(Paint(kRed));
    renderer.SetSharedMaterials({Paint(kRed), Paint(kGreen)});
    // The first three indices form the upper left triangle. The second range reaches far past the
    // quad's six indices, and the part is still drawn with what there is.
    renderer.Owner().GetComponent<MeshFilter>()->OwnMesh().SetParts(std::array<IndexRange, 2>{{{0, 3}, {3, 300}}});
    const Picture picture = DrawFrame();
    EXPECT_EQ(picture.At(10, 50), kRed);
    EXPECT_EQ(picture.At(50, 10), kGreen);
}

TEST_F(Renderers, TakeTheirOwnMaterialsWithThem) {
    Material& shared = Paint(kRed);
    MeshRenderer& renderer = Show(shared);
    const Ref own = renderer.OwnMaterial();
    own->SetColor("_Color", ToColor(kGreen));
    // Asking again returns the same copy, which belongs to the renderer and is destroyed along
    // with it.
    EXPECT_EQ(renderer.OwnMaterial(), own.Get());
    EXPECT_EQ(Middle(), kGreen);
    EXPECT_EQ(shared.GetColor("_Color"), ToColor(kRed));
    Destroy(&renderer);
    EXPECT_EQ(Middle(), kBlack);
    EXPECT_FALSE(own);
}

TEST_F(Renderers, RefuseMeshesThatPointOutsideThemselves) {
    Mesh& mesh = Quad({0, 0, 1, 1});
    mesh.name = "roof";
    // A quad has four vertices, so 4 is the first index out of range.
    EXPECT_FAILS(mesh.Set(mesh.Vertices(), std::array<uint32_t, 3>{0, 1, 4}), "mesh \"roof\": index 4 is out of range");
    EXPECT_FAILS(mesh.SetSkin({std::vector<Skin::Influence>(4, {{0, 2}}), {Matrix4()}}), "bone 2 is out of range");
    // The refused data must leave the mesh as it was.
    EXPECT_EQ(mesh.Indices().size(), 6);
}

TEST_F(Renderers, BendASkinWithItsBones) {
    Transform& hip = SceneObject::New("Hip").GetTransform();
    Transform& head = SceneObject::New("Head", &hip).GetTransform();
    auto& renderer = hip.Owner().AddComponent<SkinnedMeshRenderer>();
    renderer.sharedMesh = Quad({0, 0, 8, 8});
    const Skin::Influence low{{0}, {1, 0, 0, 0}}, high{{0, 1}, {0.5f, 0.5f, 0, 0}};
    // The influences follow the corner order of Quad: lower left, upper left, upper right, lower
    // right. The head rests 8 above the hip, so its bind matrix takes those 8 away again.
    renderer.sharedMesh->SetSkin({{low, high, high, low}, {Matrix4(), Compose({0, -8, 0}, {}, {1, 1, 1})}});
    renderer.bones = {hip, head};
    renderer.SetSharedMaterial(&Paint(kRed, "Tamrel/Unlit"));

    hip.SetPosition({20, 10, 0});
    head.SetLocalPosition({0, 8, 0});
    EXPECT_EQ(BoundsOfPixels(DrawFrame(), kRed), (PixelRect{20, 10, 8, 8}));
    head.SetLocalPosition({0, 28, 0});
    // The head rose by 20 and has half the weight of the upper corners, so they rise by 10 and the
    // height grows from 8 to 18.
    EXPECT_EQ(BoundsOfPixels(DrawFrame(), kRed), (PixelRect{20, 10, 8, 18}));
    Destroy(&head.Owner());
    // Without the head, the upper corners stand where the hip alone puts them.
    EXPECT_EQ(BoundsOfPixels(DrawFrame(), kRed), (PixelRect{20, 10, 8, 8}));
}

TEST_F(Renderers, PlaceFlipAndStretchASprite) {
    auto& renderer = SceneObject::New("Sprite").AddComponent<SpriteRenderer>();
    renderer.GetTransform().SetPosition({32, 32, 0});
    renderer.sprite = Create<Sprite>(FourColors(), SpriteShape{{0, 0, 2, 1}, {0.25f, 0}, {1, 0, 0, 0}, 0.25f});
    // At 0.25 pixels a unit, 2x1 pixels become 8x4 units. The pivot is a quarter of the way in, so
    // the sprite starts at 32 - 2 = 30.
    EXPECT_EQ(BoundsOfPixels(DrawFrame(), kRed), (PixelRect{30, 32, 4, 4}));
    renderer.flipX = true;
    // Flipping mirrors the sprite about its pivot, so it now spans 26 to 34 with green on the
    // left.
    EXPECT_EQ(BoundsOfPixels(DrawFrame(), kGreen), (PixelRect{26, 32, 4, 4}));

    renderer.flipX = false;
    renderer.drawnSize = {20, 10};
    const Picture picture = DrawFrame();
    // The pivot is now 20 / 4 = 5 units in, so drawing starts at 27. The left border of one pixel
    // keeps its 4 units, and green stretches over the other 16.
    EXPECT_EQ(BoundsOfPixels(picture, kRed), (PixelRect{27, 32, 4, 10}));
    EXPECT_EQ(BoundsOfPixels(picture, kGreen), (PixelRect{31, 32, 16, 10}));
}

TEST_F(Renderers, DrawALineWithItsWidthAndColours) {
    auto& line = SceneObject::New("Line").AddComponent<LineRenderer>();
    line.points = {{8, 20, 0}, {56, 20, 0}};
    line.startWidth = line.endWidth = 4;
    line.startColor = ToColor(kRed);
    line.endColor = ToColor(kBlue);
    const Picture picture = DrawFrame();
    EXPECT_EQ(BoundsOfPixels(picture, Not(kBlack)), (PixelRect{8, 18, 48, 4}));
    // The pixel's centre is at (20.5 - 8) / 48 = 0.26 of the line, which leaves 74% red and 26%
    // blue.
    EXPECT_THAT(picture.At(20, 20), IsColor({189, 0, 66}));
}

}  // namespace
}  // namespace tamrel
