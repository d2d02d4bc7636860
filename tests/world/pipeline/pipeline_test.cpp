/*
 * Draws flat squares under a camera that looks straight down, changes the scene settings between
 * frames, and compares single pixels with worked-out colours. Looking at a pixel first runs a
 * frame, so a changed setting shows in the very next check, and two looks in one line read two
 * different frames. Positions turn into pixels at 50 to a unit from the middle of the screen. The
 * later tests cover target sizes, cleaning up, missing settings and a device without
 * floating-point targets.
 */
#include <cmath>

#include "engine/host/device.h"
#include "lit_stage.h"
#include "world/effects/point_light.h"

namespace tamrel {
namespace {

class Pipeline : public LitStage {
protected:
    static Light& AddSun(Vector3 angles) {
        Light& sun = SceneObject::New("sun").AddComponent<Light>();
        sun.type = LightType::Directional;
        sun.GetTransform().SetEulerAngles(angles);
        return sun;
    }

    CB_Renderer& pipeline = AddPipeline();
    GlobalSceneData& scene = SceneObject::New("scene").AddComponent<GlobalSceneData>();
};

TEST_F(Pipeline, MapsTonesByTheirFormulas) {
    Material& material = *AddSquare({}, 3, {}).SharedMaterial();
    scene.adaptedLum = 1.5f;
    for (const float value : {0.25f, 1.0f, 2.0f}) {
        // The colour is squared before the curve and the root is taken after it. For a value of 1,
        // Reinhard gets x = 1.5, then 1.5 / 2.5 = 0.6, and the pixel is about 198.
        const float x = value * value * 1.5f;
        const std::pair<ToneMappingType, float> curves[] = {
            {ToneMappingType::ACES, x * (2.51f * x + 0.03f) / (x * (2.43f * x + 0.59f) + 0.14f)},
            {ToneMappingType::Reinhard, x / (1 + x)},
            {ToneMappingType::Photographic, 1 - std::exp2(-x)},
        };
        material.SetColor("_Color", {value, value, value});
        for (const auto& [type, light] : curves) {
            scene.toneMappingType = type;
            EXPECT_NEAR(Look().r, std::min(std::sqrt(light), 1.0f) * 255, 2) << value << " " << int(type);
        }
    }
    Destroy(&scene);
    material.SetColor("_Color", {0.5f, 0.5f, 0.5f});
    EXPECT_GT(Look().r, 100) << "without settings there is still a picture";
}

TEST_F(Pipeline, SpreadsLightBeyondWhatIsBrightUnlessSwitchedOff) {
    // The square is 15 pixels wide and ends 7.5 from the middle, so anything seen at 16 is glow.
    AddSquare({0, 0, 0}, 0.3f, {4, 4, 4});
    EXPECT_EQ(Look(16).r, 0);
    scene.useBloom = true;
    for (const float knee : {0.5f, 0.0f}) {
        scene.knee = knee;
        EXPECT_GT(Look(16).r, 30) << knee;
        EXPECT_GT(Look(16).r, Look(50).r + 10) << knee;
    }
    KeepPicture(ScreenPixels(), "bloom");

    const size_t objects = ObjectTable::All().size();
    Step(20);
    EXPECT_EQ(ObjectTable::All().size(), objects) << "a steady frame makes no target";

    scene.bloomThreshold = 5;
    EXPECT_EQ(Look(16).r, 0);
    // Lowered again so that the next black pixel tests the script's switch and not the threshold.
    scene.bloomThreshold = 1;
    RunLua("BigWorld.GlobalBloom(false)");
    EXPECT_EQ(Look(16).r, 0);
}

TEST_F(Pipeline, ThickensFogWithDepthBelowItsStartInEitherProjection) {
    // The outer squares reach from 27.5 to 52.5 pixels off the middle when orthographic. In
    // perspective the higher one moves outwards and the lower one inwards, and the narrow field of
    // view keeps the shift small enough for the same pixels to hit both.
    for (const auto& [x, height] : {std::pair{-0.8f, 1.5f}, {0.0f, 0.0f}, {0.8f, -1.5f}})
        AddSquare({x, height, 0}, 0.5f, {1, 0, 0});
    scene.useHeightFog = true;
    scene.fogColor = {0, 0, 1, 1};
    scene.fogRootHeight = 1;
    scene.fogHeightEnd = -2;
    camera.fieldOfView = 15;
    for (const bool orthographic : {true, false}) {
        camera.orthographic = orthographic;
        EXPECT_THAT(Look(-42), IsColor({180, 0, 0}, 3));
        // Half red and half blue: 0.5 squared is 0.25, Reinhard makes that 0.25 / 1.25 = 0.2, and
        // the root of 0.2 times 255 is 114. A full 1 gives 180 in the same way.
        EXPECT_THAT(Look(0), IsColor({114, 0, 114}, 4));
        EXPECT_THAT(Look(36), IsColor({0, 0, 180}, 3));
    }
    scene.useHeightFog = false;
    EXPECT_EQ(Look(36).b, 0);
}

TEST_F(Pipeline, GradesThroughTheTableAndDarkensTheCorners) {
    AddSquare({}, 3, {8, 0, 0});
    Picture swapsRedAndBlue(4, 2);
    // Two tiles of 2 x 2 side by side: red grows to the right within a tile, green from the first
    // row to the second, and blue from the first tile to the second. Full red thus reads the
    // second pixel, which is blue.
    swapsRedAndBlue.pixels = {kBlack, kBlue, kRed, {255, 0, 255}, kGreen, {0, 255, 255}, {255, 255, 0}, kWhite};
    scene.useColorCorrection = true;
    EXPECT_THAT(Look(), IsColor(kRed, 4)) << "there is no table yet";
    scene.lutTexture = Create<Texture>(swapsRedAndBlue);
    EXPECT_THAT(Look(), IsColor(kBlue, 4));

    // The ground covers the whole screen, so a dark corner can only come from the vignette.
    scene.useVignette = true;
    EXPECT_THAT(Look(), IsColor(kBlue, 4));
    EXPECT_LT(Look(62, 62).b, 130);
}

TEST_F(Pipeline, CastsShadowsAwayFromTheLight) {
    AddSquare({}, 3, {}, "Tamrel/Model");
    // At 45 degrees a square 0.6 above the ground throws its shadow 0.6 to the side, which is 30
    // pixels. The shadow is 20 pixels wide, so the middle shows the lit top of the square itself.
    AddSquare({0, 0.6f, 0}, 0.4f, {}, "Tamrel/Model");
    scene.sky = {0.1f, 0.1f, 0.1f};
    scene.useShadow = true;
    scene.shadowDistance = 12;
    // No sun is set yet, so this is the sky's light alone, and a full shadow must come back to
    // exactly this colour.
    const Color32 unlit = Look(30);
    scene.shadowLight = AddSun({45, 90, 0});
    const Color32 lit = Look(30);
    EXPECT_GT(lit.r, unlit.r + 80) << "shadows wait for the world's switch";

    RunLua("BigWorld.GlobalShadow(true)");
    EXPECT_THAT(Look(30), IsColor(unlit));
    EXPECT_THAT(Look(-30), IsColor(lit));
    EXPECT_THAT(Look(0), IsColor(lit));
    KeepPicture(ScreenPixels(), "shadow");

    scene.shadowLight->GetTransform().SetEulerAngles({45, -90, 0});
    EXPECT_THAT(Look(-30), IsColor(unlit));
    EXPECT_THAT(Look(30), IsColor(lit));
}

TEST_F(Pipeline, DrivesThePointLight) {
    AddSquare({}, 3, {}, "Tamrel/Model");
    Spawn(R"({"components": {"Light": {}, "PointLight": {}}})");
    // With a black sky, whatever is seen comes from the point light.
    scene.sky = {0, 0, 0};
    scene.lightColor = {0, 1, 0};
    scene.lightHeight = 0.3f;
    scene.usePointLight = true;
    Step();
    EXPECT_GT(Look().g, Look(20).g + 30);
    EXPECT_EQ(Look(60).g, 0);
    scene.usePointLight = false;
    EXPECT_EQ(Look().g, 0);
}

TEST_F(Pipeline, KeepsTheSizeThatItWasGivenWhateverTheScreenDoesAndLeavesNothingBehind) {
    AddSquare({}, 30, {8, 0, 0});
    scene.useBloom = scene.useHeightFog = true;
    // An alpha of 0 keeps the fog switched on without tinting the red that is checked below.
    scene.fogColor.a = 0;
    SetGlobal("pipeline", Ref(pipeline));
    const auto sizes = [&] {
        return RunLua<std::string>(R"(local function side(t) return t.width .. "x" .. t.height end
            return side(pipeline.ColorRT) .. " " .. side(pipeline.DepthRT) .. " " .. side(pipeline.CameraDepthTexture))");
    };
    // The targets start at the 128 x 128 of the first screen, and only Scale changes them. The
    // last row takes the bloom down to a single pixel.
    for (const auto& [screen, script, expected] : {std::tuple{glm::ivec2(200, 50), "", "128x128 128x128 128x128"},
                                                   {{200, 50}, "pipeline:Scale(40, 30)", "40x30 40x30 40x30"},
                                                   {{1, 1}, "", "40x30 40x30 40x30"},
                                                   {{1, 1}, "pipeline:Scale(1, 1)", "1x1 1x1 1x1"}}) {
        Service<Device>().SetScreenSize(screen);
        RunLua(script);
        Step(2);
        EXPECT_EQ(sizes(), expected) << script;
        EXPECT_GT(ScreenPixel(0, 0).r, 240) << script;
    }
    CB_Renderer::DeleteRendererList();
    Step(20);
    // The screen is still 1 x 1, so this is its only pixel. It must be drawn even though the
    // pipeline's targets are gone.
    EXPECT_THAT(ScreenPixel(0, 0), IsColor(kRed));
    EXPECT_FALSE(SceneObject::Find("Shadow Camera"));
    EXPECT_TRUE(
        std::ranges::none_of(ObjectTable::All(), [](Object* object) { return dynamic_cast<RenderTarget*>(object); }));
}

TEST_F(Pipeline, WithoutSettingsSwitchesOffOnlyTheShadowKeyword) {
    Light& sun = AddSun({45, 90, 0});
    scene.useShadow = true;
    scene.shadowLight = sun;
    RunLua(R"(BigWorld.GlobalShadow(true)
              shadows = SceneObject.Find("Shadow Camera"):GetComponent(Camera))");
    const auto state = [&] {
        Step();
        return fmt::format("{} {}", Service<Graphics>().globals.keywords.Has("SHADOW_ON"),
                           RunLua<bool>("return shadows.enabled"));
    };
    EXPECT_EQ(state(), "true true");
    Destroy(&scene);
    // The keyword goes off, but the shadow camera keeps whatever state it had. The next check
    // turns it off by script to show that nothing turns it on again.
    EXPECT_EQ(state(), "false true");
    RunLua("shadows.enabled = false");
    EXPECT_EQ(state(), "false false");
    auto& next = SceneObject::New("next").AddComponent<GlobalSceneData>();
    next.shadowLight = sun;
    EXPECT_EQ(state(), "false false") << "useShadow is off";
}

class PipelineOnAPlainDevice : public LitStage {
protected:
    static bool WithholdFloatTargets() {
        Service<Graphics>().withheld = {PixelFormat::PackedFloat, PixelFormat::RedHalf, PixelFormat::RgbaHalf};
        return true;
    }

    // Members are initialised in the order of their declaration, so this must stay above pipeline,
    // which would otherwise be built while the formats are still on offer. The value itself is not
    // used.
    const bool plain = WithholdFloatTargets();
    CB_Renderer& pipeline = AddPipeline();
    GlobalSceneData& scene = SceneObject::New("scene").AddComponent<GlobalSceneData>();
};

TEST_F(PipelineOnAPlainDevice, DrawsThroughEightBitTargetsWithFogButNoGlow) {
    EXPECT_EQ(pipeline.ColorRT()->spec.format, PixelFormat::Rgba8);
    EXPECT_EQ(pipeline.CameraDepthTexture()->spec.format, PixelFormat::Rgba8);
    AddSquare({}, 0.3f, {4, 4, 4});
    AddSquare({0.8f, 0, 0}, 0.3f, {1, 0, 0});
    scene.useBloom = true;
    // The 4 is cut to 1 in an eight-bit target, and 1 comes out as 180 after tone mapping.
    EXPECT_THAT(Look(), IsColor({180, 180, 180}, 2)) << "what is brighter than white is white";
    EXPECT_EQ(Look(16).r, 0) << "no glow";
    EXPECT_THAT(Look(40), IsColor({180, 0, 0}, 2));

    scene.useHeightFog = true;
    scene.fogColor = {0, 0, 1, 1};
    scene.fogRootHeight = 1;
    EXPECT_THAT(Look(40), IsColor({0, 0, 180}, 2));
}

}  // namespace
}  // namespace tamrel
