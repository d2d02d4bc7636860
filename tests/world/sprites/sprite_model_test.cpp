/*
 * Plays small frame models through the Lua interface and reads the outcome off the screen, or from
 * the corners and counts that the controllers report. The fixture writes two models of three
 * frames to disk and gives a figure its body; a test then picks an animation, waits until the
 * textures have arrived, and moves the clock by chosen amounts. Body frames differ in colour and
 * sword frames in width, so a picture tells which index is showing. Models and textures arrive
 * some steps after they are asked for, so measuring comes after waiting.
 */
#include "../test_world.h"
#include "support/sprite_files.h"
#include "world/grid/map_grid.h"
#include "world/sprites/animation2d_control.h"

namespace tamrel {
namespace {

class SpriteFigures : public TestWorld {
protected:
    SpriteFigures() {
        AddMapCamera();
        std::vector<TestFrame> body, sword;
        for (const Color32 color : {kRed, kGreen, kBlue}) {
            body.push_back({Solid(40, 50, color), {10, -19.5f}});
            // The size is read before the push, so the widths are 4, 5 and 6 for frames 0, 1 and
            // 2.
            sword.push_back({Solid(4 + static_cast<int>(sword.size()), 4, kWhite), {30, 0.5f}});
        }
        WriteFrameModel(Config::PlatformFolder(), "role/hero", {{"walk", body}});
        WriteFrameModel(Config::PlatformFolder(), "role/sword", {{"walk", sword}});
        // The table is set before the mesh, so that the arrival of this first model is already
        // recorded in heard.
        RunLua(R"(
            figure = SceneObject.New("figure"):AddComponent(Animation2dControl)
            body = figure:CreateSpriteAnim(1, false)
            heard = ""
            body:SetLuaTable({ModelDataFinish = function(_, arrived) heard = heard .. tostring(arrived) .. " " end})
            figure.mainSprite, figure.animTime = body, 0.1
            body:SetMesh("role/hero"))");
    }

    /// A paused figure shows its frame anew at every step, and so picks its textures up.
    void AwaitWhilePaused(Color32 color) {
        // Speed 0 keeps the frame index still however long the texture takes, so the caller knows
        // which frame it resumes from.
        RunLua("figure:ChangeAnimationSpeedAll(0)");
        // Each step is longer than the figure's 0.1 seconds a frame.
        WaitUntil([&] { return Step(1, 0.11), !WhereIs(color).Empty(); });
        Step(2, 0.11);
        RunLua("figure:ChangeAnimationSpeedAll(1)");
    }

    /// The frame that is showing after each of so many steps of the clock.
    std::string Watch(int steps, double seconds) {
        std::string seen;
        for (int i = 0; i < steps; ++i) {
            Step(1, seconds);
            // A step of no time lets the new frame reach the screen without moving the clock.
            Step(1, 0);
            seen += !WhereIs(kRed).Empty() ? '0' : !WhereIs(kGreen).Empty() ? '1' : !WhereIs(kBlue).Empty() ? '2' : '-';
        }
        return seen;
    }
};

TEST_F(SpriteFigures, StandWhereTheirOffsetsSayAndLoopOrHold) {
    // -99 is the count while no model has arrived, which keeps it apart from an animation of 0
    // frames.
    RunLua("figure:ChangeAnimation('walk', 0, true)  assert(body:GetAnimCount(0) == -99)");
    AwaitWhilePaused(kRed);
    // The left edge is 10 - 25 = -15 from the middle. The top is 12.5 + 19.5 = 32 above it, so the
    // bottom is 32 - 50 = -18.
    EXPECT_EQ(WhereIs(kRed), (PixelRect{96 - 15, 64 - 18, 40, 50}));
    EXPECT_EQ(Watch(4, 0.11), "1201");

    // With 0 the same animation goes on from frame 1, where the loop left it, and then holds on
    // the last frame.
    RunLua("figure:ChangeAnimation('walk', 0, false)");
    EXPECT_EQ(Watch(3, 0.11), "222");
    // With 0.5 it starts again at frame 0. The steps add up to 0.04, 0.08 and 0.12 seconds, and
    // the third passes 0.1.
    RunLua("figure:ChangeAnimation('walk', 0.5, false)");
    EXPECT_EQ(Watch(3, 0.04), "001");

    // The main sprite drives the frame index, so without one the figure stays on frame 1.
    RunLua("figure.mainSprite = nil");
    EXPECT_EQ(Watch(2, 0.11), "11");
}

TEST_F(SpriteFigures, TakeALatePartIntoTheCurrentFrameAndSortIt) {
    RunLua("figure:ChangeAnimation('walk', 0, true)");
    AwaitWhilePaused(kRed);
    // Two steps bring the body to frame 2, whose sword is 4 + 2 = 6 pixels wide.
    Watch(2, 0.11);
    RunLua("sword = figure:CreateSpriteAnim(2, false)  sword:SetSortingOrder(1)  sword:SetMesh('role/sword')");
    AwaitWhilePaused(kWhite);
    EXPECT_EQ(WhereIs(kWhite).width, 6);

    // Asking for a part that exists returns it. The sword lies wholly within the body's rectangle,
    // so order -1 hides it completely.
    RunLua("assert(figure:CreateSpriteAnim(2, false) == sword)  sword:SetSortingOrder(-1)");
    Step(1, 0);
    EXPECT_TRUE(WhereIs(kWhite).Empty());
    RunLua("SceneObject.Destroy(sword.sceneObject)  assert(not IsNull(figure:CreateSpriteAnim(2, false)))");
}

TEST_F(SpriteFigures, TellTheirTableOfEachRealChangeOfModel) {
    RunLua("figure:ChangeAnimation('walk', 0, true)");
    AwaitWhilePaused(kRed);
    RunLua("body:ChangeSpriteController()  body:SetEnableKeyword(6, true)");
    Step(1, 0);
    // The pure red frame must come out with equal channels, and above 0 so that an empty black
    // screen does not pass.
    const Color32 grey = ScreenPixel(96, 64);
    EXPECT_TRUE(grey.r > 0 && grey.r == grey.g && grey.g == grey.b);

    // Setting the same path again reports nothing, and nil after the empty path is no further
    // removal, so one false follows the first true.
    RunLua("body:SetMesh('role/hero')  body:SetMesh('')  body:SetMesh(nil)");
    EXPECT_EQ(RunLua<std::string>("return heard"), "true false ");
    Step();
    EXPECT_THAT(ScreenPixel(96, 64), IsColor(kBlack));
}

TEST_F(SpriteFigures, StillShowTheirModelToTheTableThatHearsOfItsRemovalAndKeepOneThatItSets) {
    StepUntil([&] { return RunLua<int>("return body:GetAnimCount('walk', 0)") == 3; });
    // The table hears of a removal while the old model still answers with its 3 frames. It returns
    // early on an arrival, so that only a removal asks for a frame or a replacement.
    RunLua(R"(
        body:SetLuaTable({ModelDataFinish = function(_, arrived)
            heard = heard .. tostring(arrived) .. " " .. body:GetAnimCount('walk', 0) .. " "
            if arrived then return end
            body:SetAnimByName('walk', 2)
            if replacement then body:SetMesh(replacement) end
        end})
        heard = ""
        body:SetMesh(""))");
    EXPECT_EQ(RunLua<std::string>("return heard .. body:GetAnimCount('walk', 0)"), "false 3 -99");
    EXPECT_EQ(SceneObject::Find("1")->GetComponent<MeshFilter>()->sharedMesh->Vertices().size(), 4)
        << "the frame asked for while the table heard of the removal";

    // The replacement is set from inside the removal, which must not clear it again when it
    // finishes.
    RunLua("body:SetMesh('role/hero')  replacement = 'role/sword'");
    StepUntil([&] { return RunLua<int>("return body:GetAnimCount('walk', 0)") == 3; });
    RunLua("heard = ''  body:SetMesh('')");
    StepUntil([&] { return RunLua("body:SetAnimByName('walk', 0)"), !WhereIs(kWhite).Empty(); });
    EXPECT_EQ(WhereIs(kWhite).width, 4);
    EXPECT_EQ(RunLua<std::string>("return heard"), "false 3 true 3 ");
}

TEST_F(SpriteFigures, DestroyTheirQuadAndMaterialWithThemAtOnce) {
    // The second round needs a new body, because the first destroyed the component. The mesh and
    // material must be gone within the same Lua chunk, before a step runs.
    for (const std::string_view destroyed : {"body", "body.sceneObject"}) {
        RunLua(fmt::format(R"(
            body = figure:CreateSpriteAnim(1, false)
            body:SetMesh("role/hero")
            mesh, material = body.meshFilter.sharedMesh, body.meshRenderer.sharedMaterial
            assert(not IsNull(mesh) and not IsNull(material))
            SceneObject.Destroy({})
            assert(IsNull(mesh) and IsNull(material)))",
                           destroyed));
        Step();
    }
}

TEST_F(SpriteFigures, WorkOutTheCornersOfAFrameFromItsOffsetsAlsoWithNothingToDrawThemOn) {
    WriteFrameModel(Config::PlatformFolder(), "role/box", {{"box", {{Solid(100, 50, kWhite), {10, 20}}}}});
    RunLua("part = SceneObject.New('box'):AddComponent(SpriteAnimController)  part:SetMesh('role/box')");
    // The corners are static and hold the last frame worked out by a controller, in the order
    // bottom left, top left, bottom right, top right.
    const auto corners = [this] {
        return RunLua<std::string>(R"lua(
            local corners = {}
            for i = 0, 3 do
                local v = SpriteAnimController.vector3s[i]
                corners[#corners + 1] = ("(%.2f, %.2f, %.2f)"):format(v.x, v.y, v.z)
            end
            return table.concat(corners, " "))lua");
    };
    // Until its texture has arrived, a frame has the size of the black one.
    StepUntil([&] { return RunLua("part:SetAnimByName('box', 0)"), corners().starts_with("(-0.30, 0.00, -1.15)"); });
    EXPECT_EQ(corners(), "(-0.30, 0.00, -1.15) (-0.30, 0.00, -0.15) (1.70, 0.00, -1.15) (1.70, 0.00, -0.15)");

    // This moves the base of the offsets from (-25, 12.5) to (50, 75) pixels. The left edge
    // becomes 10 + 50 = 60 pixels, or 1.20 at 0.02 a pixel.
    RunLua("part:SetNodeOffset()");
    EXPECT_THAT(corners(), testing::StartsWith("(-0.30, 0.00, -1.15)")) << "until the next change of frame";
    RunLua("part.meshFilter = nil  part:SetAnimByName('box', 0)");
    EXPECT_EQ(corners(), "(1.20, 0.00, 0.10) (1.20, 0.00, 1.10) (3.20, 0.00, 0.10) (3.20, 0.00, 1.10)");
}

TEST_F(SpriteFigures, LoopAnAnimationWithoutFramesBackToTheFirstAndHoldOneBeforeIt) {
    WriteFrameModel(Config::PlatformFolder(), "role/hero", {{"walk", {}}});
    StepUntil([&] { return RunLua<int>("return body:GetAnimCount('walk', 0)") == 0; });
    // Past the end, a loop returns to 0 and a hold stays at count - 1, which is -1 for no frames.
    for (const auto& [loop, index] : {std::pair{"true", 0}, {"false", -1}}) {
        RunLua(fmt::format("figure:ChangeAnimation('walk', 1, {})", loop));
        Step(1, 0.11);
        Step(1, 0);
        EXPECT_EQ(RunLua<int>("return figure.curAnimIndex"), index) << loop;
    }
}

// A soft red blob on clear pixels that still have a colour, which only their alpha hides.
Picture SoftBlob() {
    // The hidden green would tint the edge if filtering mixed it in without regard to alpha.
    Picture blob(40, 50, {0, 200, 0, 0});
    for (int y = 0; y < blob.height; ++y) {
        for (int x = 0; x < blob.width; ++x) {
            const float away = glm::length((Vector2(x, y) - Vector2(21.5f, 24)) / Vector2(9, 14));
            if (away < 1) blob.At(x, y) = {255, 0, 0, uint8_t(std::min(255.f, 600 * (1 - away)))};
        }
    }
    return blob;
}

TEST_F(SpriteFigures, DrawOnlyWhatTheirFramesShowOnTheSamePixelsAsOlderModelsThatDoNotSay) {
    WriteFrameModel(Config::PlatformFolder(), "role/cut", {{"walk", {{SoftBlob(), {10.5f, -19.25f}}}}});
    WriteFrameModel(Config::PlatformFolder(), "role/whole", {{"walk", {{SoftBlob(), {10.5f, -19.25f}}}}},
                    VisibleTable::Missing);
    Transform& camera = SceneObject::Find("Main Camera")->GetTransform();
    std::map<std::string, std::vector<Picture>> seen;
    std::map<std::string, std::vector<Vector3>> corners;
    std::map<std::string, float> drawnWidth;
    for (const std::string model : {"role/cut", "role/whole"}) {
        RunLua(fmt::format("body:SetMesh('{}')  figure:ChangeAnimation('walk', 1, true)", model));
        AwaitWhilePaused(kRed);
        // Parts of a pixel make filtering blend neighbouring texels, which would show up a quad
        // cut too tightly.
        for (const float shift : {0.f, 0.25f, 0.5f, 0.7f}) {
            camera.SetPosition({shift * kPixelSize, 10, shift * 0.5f * kPixelSize});
            Step(1, 0);
            seen[model].push_back(ScreenPixels());
        }
        corners[model] = SpriteAnimController::vector3s;
        drawnWidth[model] = SceneObject::Find("1")->GetComponent<MeshFilter>()->OwnMesh().GetBounds().Size().x;
    }
    for (size_t i = 0; i < seen["role/cut"].size(); ++i)
        EXPECT_EQ(Compare(seen["role/cut"][i], seen["role/whole"][i], 0).largest, 0) << i;
    // The blob covers columns 13 to 30, 18 of the 40, so a cut quad stays well below 0.6 of the
    // whole width.
    EXPECT_LT(drawnWidth["role/cut"], drawnWidth["role/whole"] * 0.6f);
    EXPECT_EQ(corners["role/cut"], corners["role/whole"]);
    EXPECT_NEAR(corners["role/cut"][2].x - corners["role/cut"][0].x, 40 * kPixelSize, 1e-5);
}

TEST_F(SpriteFigures, PlayAnEffectOnItsOwnClock) {
    RunLua("effect = SceneObject.New('effect'):AddComponent(SpriteEffectAnimController)  effect:SetMesh('role/hero')");
    StepUntil([&] { return RunLua<int>("return effect:GetAnimCount('walk', 0)") == 3; });
    RunLua("effect:ChangeAnimation('walk')");
    // The fixture's figure was given no animation, so the colours seen are the effect's.
    EXPECT_EQ(Watch(2, 0.21), "12");
    // Reaching the last frame is not yet the end; that comes once its time has passed too.
    RunLua("assert(not effect.isPlayEnd)");
    EXPECT_EQ(Watch(2, 0.21), "22");
    RunLua("assert(effect.isPlayEnd)  effect:ChangeAnimation('walk', 1, true)  effect:ChangeAnimationSpeed(0)");
    EXPECT_EQ(Watch(2, 0.21), "00");
    RunLua("effect:ChangeAnimationSpeed(1)");
    EXPECT_EQ(Watch(3, 0.21), "120");
}

}  // namespace
}  // namespace tamrel
