/*
 * Checks the life of sprite models: a model's offset table is read once somebody uses it, textures
 * follow only for animations that are asked for, and both go some seconds after the last user. The
 * fixture writes a model with two animations, and all tests share one listener that counts its
 * calls. Use registers the listener, and Load also steps until the table has been read.
 */
#include "formats/offset_table.h"
#include "resources/models/model_system.h"
#include "resources/resource_fixture.h"
#include "support/sprite_files.h"

namespace tamrel {
namespace {

class Models : public ResourceTest {
protected:
    Models() {
        // The pictures differ in width, so a width of 3 or 5 tells which frame of "walk" a texture
        // belongs to.
        WriteFrameModel(Config::PlatformFolder(), "role/hero",
                        {{"walk", {{Picture(3, 3), {-1, 2}}, {Picture(5, 3), {4, 8}}}}, {"stand", {{Picture(1, 1)}}}});
    }

    ModelData& Use(const std::string& path = "role/hero") {
        ModelData& model = *ModelSystem::Instance().GetModelItem(path + ".tamrel");
        model.AddFinish(user);
        return model;
    }

    ModelData& Load(const std::string& path = "role/hero") {
        ModelData& model = Use(path);
        StepUntil([&] { return model.finish; });
        return model;
    }

    int calls = 0;
    const ModelData::Listener user = [this](ModelData&) { ++calls; };
};

TEST_F(Models, OnlyTheAnimationsAskedForGetTexturesAndAFrameIsBlackUntilThen) {
    ModelData& model = Load();
    ModelItemData &first = *model.GetAnimByIndex("walk", 0), &second = *model.GetAnimByIndex("walk", 1);
    EXPECT_EQ(Vector2(second.offsetX, second.offsetY), Vector2(4, 8));
    // With false the texture is not waited for and black stands in; with true it is there on
    // return.
    EXPECT_EQ(first.GetTexture2D(false), &Texture::Black());
    EXPECT_EQ(second.GetTexture2D(true)->Width(), 5);

    const size_t textures = CountOf<Texture>();
    Step();
    // The second frame got its texture above, so the step adds one for the first. "stand" was not
    // asked for and adds none.
    EXPECT_EQ(CountOf<Texture>(), textures + 1);
    EXPECT_EQ(first.GetTexture2D(false)->Width(), 3);
    EXPECT_EQ(first.GetTexture2D(false)->filter, Filter::Trilinear);
    for (const auto& [name, index] : {std::pair("walk", -1), {"walk", 2}, {"fly", 0}})
        EXPECT_EQ(model.GetAnimByIndex(name, index), nullptr);
}

TEST_F(Models, OneGoesThreeSecondsAfterItsLastUserAndItsBundleThreeMore) {
    ModelData& model = Load();
    // Removing a listener that was never added must not count as the last user leaving, so the
    // model survives the ten seconds.
    model.RemoveObjectRef([](ModelData&) {});
    Step(1, 10);
    model.RemoveObjectRef(user);
    Step(1, 2.9);
    Use();
    // The second call comes without a step, which shows that the model was still loaded.
    EXPECT_EQ(calls, 2);
    // Being used again must cancel the countdown that had run for 2.9 seconds.
    Step(1, 10);

    model.RemoveObjectRef(user);
    // The model holds its bundle until it goes itself, so the bundle's own three seconds start
    // only now.
    Step(1, 3.1);
    EXPECT_FALSE(model.finish);
    EXPECT_EQ(model.GetAnimsByName("walk"), nullptr);
    EXPECT_TRUE(Loaded("role/hero"));
    Step(1, 3.1);
    EXPECT_FALSE(Loaded("role/hero"));
    EXPECT_EQ(Load().GetAnimsByName("walk")->size(), 2u);
}

TEST_F(Models, AFrameWhoseBundleHasGoneIsBlack) {
    ModelData& model = Load();
    // "walk" has its texture and "stand" has none when the bundles go, so the loop below covers
    // both cases.
    model.GetAnimByIndex("walk", 0)->GetTexture2D(true);
    Destroy(&AssetBundleMgr::Instance().Owner());
    for (const char* animation : {"walk", "stand"})
        for (const bool isEffect : {false, true})
            EXPECT_EQ(model.GetAnimByIndex(animation, 0)->GetTexture2D(isEffect), &Texture::Black());
}

TEST_F(Models, ATableThatARestartOvertakesIsNoError) {
    const ModelData& model = Use();
    // The bundle is there but the table has not been delivered yet, which is the moment the
    // restart must hit.
    StepUntil([] { return Loaded("role/hero"); });
    Destroy(&AssetBundleMgr::Instance().Owner());
    Step();
    EXPECT_FALSE(model.finish);
}

TEST_F(Models, AMalformedTableOrAFailingUserHoldsUpNobodyElse) {
    WriteBundle("cut", {{"offset.bytes", WriteOffsetTable({{"walk", {{}, {}}}}).substr(0, 15)}});
    const ModelData& cut = Use("cut");
    StepUntil([] { return ClaimLogged("cut.tamrel: offset") > 0; });
    EXPECT_FALSE(cut.finish);

    // Added before the counting listener, so its exception would keep that one from its call if it
    // were let through.
    ModelSystem::Instance().GetModelItem("role/hero.tamrel")->AddFinish([](ModelData&) { throw Error("oops"); });
    Load();
    EXPECT_LOGGED("oops");
    // The same listener waits for "cut" as well, so a count of 1 also shows that the malformed
    // table calls nobody.
    EXPECT_EQ(calls, 1);
}

TEST_F(Models, ARepeatedNameAppendsFramesThatCountFromZeroAgain) {
    WriteBundle("twice", {{"offset.bytes", WriteOffsetTable({{"a", {{}, {}}}, {"a", {{7, 7}}}})}});
    // The first "a" has frames 0 and 1, so index 2 is the first frame of the second "a", whose own
    // number is 0.
    ModelItemData& third = *Load("twice").GetAnimByIndex("a", 2);
    EXPECT_EQ(third.my_index, 0);
    EXPECT_EQ(third.offsetX, 7);
    // The bundle holds no picture for the frame, which gives null and not the black texture.
    EXPECT_EQ(third.GetTexture2D(true), nullptr);
}

}  // namespace
}  // namespace tamrel
