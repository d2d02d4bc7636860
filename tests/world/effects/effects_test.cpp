/*
 * Checks effect components and shaders in two ways: by the colour of rendered pixels, read with
 * Look and WhereIs, and by the state of particle systems, lines and sorting orders after a number
 * of steps. Most objects are spawned from JSON, in which a reference to another object is given by
 * its name. The timing tests step by 0.1 seconds, so their expected values follow from counting
 * steps.
 */
#include "../pipeline/lit_stage.h"
#include "engine/animation/particle_system.h"
#include "engine/render/renderers/line_renderer.h"
#include "formats/bundle_file.h"
#include "support/logged.h"
#include "world/effects/shader_feeds.h"
#include "world/effects/sorting_tools.h"
#include "world/effects/timing_tools.h"
#include "world/effects/tr_sprite_render_component.h"

namespace tamrel {
namespace {

using Effects = LitStage;

TEST_F(Effects, FillASpriteUpToItsLevelInEitherMode) {
    // Builds a bar from a texture of two pixels: the left one, in the given colour, is the filled
    // part and the right one, blue, is the back. Point filtering keeps the two colours from
    // blending where they meet.
    const auto addBar = [](float z, Color32 color) -> auto& {
        Picture sheet(2, 1);
        sheet.pixels = {color, kBlue};
        auto& texture = Create<Texture>(sheet);
        texture.filter = Filter::Point;
        auto& bar = AddSquare({0, 0, z}, 1, {}, "Tamrel/FillSprite").Owner().AddComponent<TRSpriteRenderComponent>();
        bar.sprite = Create<Sprite>(texture, SpriteShape{{0, 0, 1, 1}});
        bar.spriteBack = Create<Sprite>(texture, SpriteShape{{1, 0, 1, 1}});
        return bar;
    };
    for (const bool inMaterial : {true, false}) {
        // A static switch, shared by both bars, so one pass of the loop covers one mode.
        TRSpriteRenderComponent::useMaterialProperty = inMaterial;
        auto &upper = addBar(0.6f, kRed), &lower = addBar(-0.6f, kGreen);
        Step();
        upper.SetPercent(0.2f);
        lower.SetPercent(0.8f);
        Step();
        // A full bar is 50 pixels wide here, so 0.2 and 0.8 leave 10 and 40 pixels of the fill
        // colour.
        EXPECT_THAT((std::vector{WhereIs(kRed).width, WhereIs(kGreen).width}), ElementsAre(10, 40)) << inMaterial;
        EXPECT_THAT(Look(20, 30), IsColor(kBlue));

        // Without a sprite, switching the component off and on again leaves nothing drawn, not
        // even the back.
        upper.sprite = nullptr;
        upper.SetEnabled(false);
        upper.SetEnabled(true);
        EXPECT_THAT(Look(20, 30), IsColor(kBlack));
        // The next pass measures the same two colours, so the old bars must be gone.
        for (const auto* bar : {&upper, &lower}) Destroy(&bar->Owner());
    }
}

TEST_F(Effects, ASpriteRendererShowsTheLastSpriteAskedForAndNothingForAnotherKindOfAsset) {
    const Bytes red = EncodePng(Solid(4, 4, kRed)), blue = EncodePng(Solid(4, 4, kBlue));
    BundleFile bundle{"bits"};
    bundle.entries = {EntryOfFile("red.png", red), EntryOfFile("blue.png", blue), EntryOfFile("note.txt", "words")};
    WriteFile(Config::PlatformFolder() + "/bits.tamrel", bundle.Write());
    // The function show returns two components of one new object: the SpriteRenderer whose sprite
    // is inspected, and the TamrelSpriteRenderer that is asked for sprites. The holder asks for
    // blue on an object of its own.
    RunLua(R"(function show(name)
                  local object = SceneObject.New(name)
                  return object:AddComponent(SpriteRenderer), object:AddComponent(TamrelSpriteRenderer)
              end
              function named(shown) return shown.sprite and shown.sprite.name or "none" end
              shown, bits = show("bits")
              holder = select(2, show("holder"))
              holder:SetSprite("bits", "blue"))");
    // Waits until the awaited name turns up, either as the shown sprite or in a log entry, and
    // only then compares. The two further steps give a request that was overtaken time to replace
    // the sprite wrongly.
    const auto ask = [&](std::string_view call, std::string_view awaited, std::string_view expected) {
        RunLua(call);
        EXPECT_TRUE(StepUntil([&] {
            return !LogEntriesWith(awaited).empty() || RunLua<std::string>("return named(shown)") == awaited;
        })) << call;
        Step(2);
        EXPECT_EQ(RunLua<std::string>("return named(shown)"), expected) << call;
    };
    ask("bits:SetSprite('bits', 'red')", "red", "red");
    // A name that the bundle lacks is logged and leaves the sprite before it in place. The text
    // entry below exists but is no sprite, so it is logged and clears the renderer.
    ask("bits:SetSprite('bits', 'gone')", "gone", "red");
    EXPECT_LOGGED("gone");
    ask("bits:SetSprite('bits', 'note')", "note", "none");
    EXPECT_LOGGED("note");
    // Red is asked for first and must not win over blue, whichever of them arrives first.
    ask("bits:SetSprite('bits', 'red'); bits:SetSprite('bits', 'blue')", "blue", "blue");
}

TEST_F(Effects, GreyDissolveAndCutAwayAModel) {
    Service<Lighting>().ambientLight = {};
    Material& material = *AddSquare({0, 1, 0}, 2, {1, 0, 0}, "Tamrel/Model").SharedMaterial();
    EXPECT_THAT(Look(), IsColor(kRed));
    material.keywords.Set("_geryMode", true);
    // Red counts for 0.299 in the usual grey formula, and 0.299 * 255 is about 76.
    EXPECT_THAT(Look(), IsColor({76, 76, 76}));

    material.keywords = {};
    material.keywords.Set("_DissolveMode", true);
    // An even grey as noise gives the whole square one value to compare with the threshold. It is
    // therefore intact at 0.1, shows the edge colour at 0.495 and is gone at 0.6, with no pattern
    // to allow for.
    material.SetTexture("_NoiseTex", &Texture::Gray());
    for (const auto& [threshold, expected] : {std::pair{0.1f, kRed}, {0.495f, Color32{255, 255, 60}}, {0.6f, kBlack}}) {
        material.SetFloat("_Threshold", threshold);
        EXPECT_THAT(Look(), IsColor(expected, 5)) << threshold;
    }

    material.keywords = {};
    material.SetFloat("_Occluder", 1);
    // The player stands at the origin, so the model is cut away in the middle of the picture but
    // still there 40 pixels to the side.
    SceneObject::New("player").AddComponent<BridgingGlobalEffect>()._WorkDistance = 0.5f;
    EXPECT_THAT(Look(), IsColor(kBlack));
    EXPECT_THAT(Look(40), IsColor(kRed));
}

TEST_F(Effects, ClearWaterWhereItIsShallow) {
    AddPipeline();
    // Two red floors lie under one sheet of blue water, 0.01 and 3 deep. At 50 pixels to a unit,
    // looking 30 pixels to either side hits their centres at -0.6 and 0.6.
    AddSquare({-0.6f, -0.01f, 0}, 1, {1, 0, 0});
    AddSquare({0.6f, -3, 0}, 1, {1, 0, 0});
    AddSquare({}, 3, {0, 0, 1}, "Tamrel/Water").SharedMaterial()->SetVector("_WaterLightDir", {1, 0, 0, 0});
    EXPECT_THAT(Look(-30), IsColor(kRed, 8));
    EXPECT_THAT(Look(30), IsColor(kBlue, 8));
}

TEST_F(Effects, DelayAndRepeatParticles) {
    const SceneObject& object = Spawn(R"({"components": {
        "ParticleDelay": {"m_ParticleSystems": ["Sparks"], "m_delayTime": 1},
        "EffectLoopTools": {"loopTimes": 1, "loopTime": 1.45}, "RenderQueueModifier": {"offetQueue": 7}},
        "children": [{"name": "Sparks", "components": {"ParticleSystem": {}}}]})");
    ParticleSystem& sparks = *object.GetComponentInChildren<ParticleSystem>();
    std::string emitting;
    // Takes a sample every 0.3 seconds. The delay of 1 second ends before the sample at 1.2, and
    // the restart at 1.45 begins it again, so the samples from 1.5 to 2.4 are silent. With a
    // single repeat nothing interrupts the particles at 2.9, and the last four samples all emit.
    for (int i = 0; i < 12; ++i) {
        Step(3, 0.1);
        emitting += sparks.IsEmitting() ? '*' : '.';
    }
    EXPECT_EQ(emitting, "...*....****");
    EXPECT_EQ(sparks.GetRenderer().sorting.order, 7);
}

TEST_F(Effects, RestartTheirObjectSoManyTimesAndThenNoMore) {
    // The JSON below doubles its braces because fmt::format reads single ones as placeholders.
    for (const auto& [settings, restarts] : {std::pair{"{}", 10}, {R"({"loopTimes": 0})", 0}}) {
        SceneObject& object = Spawn(fmt::format(R"({{"components": {{"EffectLoopTools": {}}},
            "children": [{{"name": "Sparks", "components": {{"ParticleSystem": {{"loop": false, "duration": 0.5}}}}}}]}})",
                                                settings));
        const ParticleSystem& sparks = *object.GetComponentInChildren<ParticleSystem>();
        int starts = 0;
        // Counts changes from silent to emitting. Starting with was set to true leaves out the
        // first run, and particles that last 0.5 seconds without looping fall silent between
        // restarts, which makes each restart visible.
        for (bool was = true; CurrentFrame().time < 20; Step(1, 0.1)) {
            if (sparks.IsEmitting() && !was) ++starts;
            was = sparks.IsEmitting();
        }
        EXPECT_EQ(starts, restarts) << settings;
        Destroy(&object);
    }
}

TEST_F(Effects, HoldTheirParticlesBackAgainWhenEnabledAgainBeforeTheyStarted) {
    const SceneObject& object = Spawn(R"({"components": {
        "ParticleDelay": {"m_ParticleSystems": ["Sparks"], "m_delayTime": 2}},
        "children": [{"name": "Sparks", "components": {"ParticleSystem": {}}}]})");
    const ParticleSystem& sparks = *object.GetComponentInChildren<ParticleSystem>();
    auto& delay = *object.GetComponent<ParticleDelay>();
    Step(10, 0.1);
    delay.SetEnabled(false);
    // Far longer than the delay of 2 seconds, so a disabled component must not count on.
    Step(30, 0.1);
    EXPECT_FALSE(sparks.IsEmitting());
    delay.SetEnabled(true);
    // The wait begins anew: after 1 second spent before the pause, 1.9 more are still too few, and
    // 2.1 are enough.
    Step(19, 0.1);
    EXPECT_FALSE(sparks.IsEmitting());
    Step(2, 0.1);
    EXPECT_TRUE(sparks.IsEmitting());
}

TEST_F(Effects, LeaveALineAloneWithoutItsFarEndOrASecondPoint) {
    // The first line has a far end but one point, the second has two points but no far end. Their
    // object stands at (1, 2, 3), so a position written by mistake would differ from zero.
    for (const char* components : {R"("LineRenderer": {"points": [[0, 0, 0]]}, "DrawLineMgr": {"p1": "Far"})",
                                   R"("LineRenderer": {"points": [[0, 0, 0], [0, 0, 0]]}, "DrawLineMgr": {})"}) {
        const SceneObject& object = Spawn(fmt::format(R"({{"components": {{
            "Transform": {{"localPosition": [1, 2, 3]}}, {}}},
            "children": [{{"name": "Far", "components": {{"Transform": {{"localPosition": [0, 5, 0]}}}}}}]}})",
                                                      components));
        Step(2, 0.1);
        for (const Vector3& point : object.GetComponent<LineRenderer>()->points)
            EXPECT_EQ(point, Vector3()) << components;
    }
}

TEST_F(Effects, SwingOverWhatTheyDrift) {
    const SceneObject& object = Spawn(R"({"components": {
        "MotionTransform": {"moveSpeed": [3, 0, 0], "sinRange": [0, 0, 2], "frequency": 1}}})");
    Step(7, 0.1);
    // The sine replaces the drift instead of adding to it. Otherwise x would be 3 * 0.7 = 2.1 by
    // now.
    const Vector3 expected(0, 0, 2 * std::sin(static_cast<float>(CurrentFrame().time)));
    EXPECT_LT(glm::distance(object.GetTransform().LocalPosition(), expected), 1e-5);
}

TEST_F(Effects, SortTheRenderersThatAreStillThere) {
    const SceneObject& object = Spawn(R"({"components": {"PartucleSortLayer": {"renderers": ["A", "B"]}},
        "children": [{"name": "A", "components": {"MeshRenderer": {}}}, {"name": "B", "components": {"MeshRenderer": {}}}]})");
    SetGlobal("layer", object.GetComponent<PartucleSortLayer>());
    // The list still names A afterwards, and setting the order has to pass over it and reach B.
    RunLua("SceneObject.Destroy(layer.renderers[0].sceneObject)");
    Step();
    RunLua("layer:SetSortingOrder(9)");
    EXPECT_EQ(object.GetTransform().Find("B")->Owner().GetComponent<MeshRenderer>()->sorting.order, 9);
}

TEST_F(Effects, MoveAlongTheirOwnAxesAndKeepALineStretched) {
    const SceneObject& object = Spawn(R"({"components": {
        "Transform": {"localEulerAngles": [0, 90, 0]}, "MotionTransform": {"moveSpeed": [0, 0, 2]},
        "LineRenderer": {"points": [[0, 0, 0], [0, 0, 0]]}, "DrawLineMgr": {"p1": "Far"}},
        "children": [{"name": "Far", "components": {"Transform": {"localPosition": [0, 5, 0]}}}]})");
    Step(5, 0.1);
    // Turned by 90 degrees about y, the object's own z axis points along world x, so 2 * 0.5
    // seconds moves it by 1. The child goes along to (1, 5, 0), and the second point follows it in
    // world space.
    EXPECT_LT(glm::distance(object.GetComponent<LineRenderer>()->points[1], Vector3(1, 5, 0)), 1e-4);
}

}  // namespace
}  // namespace tamrel
