/*
 * Checks the handles through which game code and scripts ask for assets of a bundle. A handle
 * keeps its bundle, and the bundles that one depends on, loaded until PutPool, and passes the
 * asset to a callback when it arrives. The tests write small bundles, ask, step until the answers
 * are there, release, and then expect the bundles and their assets to be gone.
 */
#include "engine/assets/data_asset.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/sprite.h"
#include "formats/dependency_table.h"
#include "resources/pools/mesh_object_engine.h"
#include "resources/resource_fixture.h"

namespace tamrel {
namespace {

class AssetHandles : public ResourceTest {
protected:
    using Handle = std::shared_ptr<EngineAssetObjectCallBackD>;

    template <class T>
    static Handle Ask(const std::string& path, const std::string& name, Ref<T>& answer) {
        Handle handle;
        // The callback writes to the caller's variable, which must therefore live until the answer
        // has come or the handle is released.
        EngineAssetObjectCallBackD::Replace<T>(handle, path, name, [&answer](T& asset) { answer = asset; });
        return handle;
    }

    static void Depend(const std::string& bundle, const std::string& on) {
        // Named twice, which must not make it waited for twice.
        WriteFile(Local("ref.ref"), WriteDependencyTable({{bundle, {on, on}}}));
        // The table on disk is replaced as a whole, then read again, so only the last call's
        // dependency holds.
        AssetBundleMgr::Instance().DepsAB();
    }

    static void WriteAtlas() {
        WriteBundle(
            "texture/atlas/icons",
            {{"icons.atlas.json", R"({"texture": "@sheet", "sprites": [{"name": "sword", "rect": [1, 1, 2, 3]}]})"},
             {"sheet.png", EncodePng(Picture(4, 4))}});
    }
};

TEST_F(AssetHandles, TwoSpellingsShareOneBundleWhichGoesWithItsDependencyAfterTheLastRelease) {
    WriteBundle("ui/common", {{"panel.png", EncodePng(Picture(2, 2))}});
    WriteBundle("ui/bag", {{"back.sprite.json", R"({"texture": "@ui/common#panel"})"}});
    Depend("ui/bag.tamrel", "ui/common.tamrel");
    Ref<Sprite> one, two;
    // The two spellings differ in case and in the extension.
    const Handle first = Ask("UI/Bag", "back", one), second = Ask("ui/bag.tamrel", "back", two);
    StepUntil([&] { return one && two; });
    EXPECT_EQ(one.Get(), two.Get());

    first->PutPool();
    // A second release of the same handle must not use up the hold that the other handle still
    // has.
    first->PutPool();
    EXPECT_EQ(Bundle::All().size(), 2u);
    second->PutPool();
    // Checked without a step: the last release unloads both bundles at once, and the sprite with
    // them.
    EXPECT_EQ(Bundle::All().size(), 0u);
    EXPECT_FALSE(one);
}

TEST_F(AssetHandles, OneReleasedAtAnyStageAnswersNothingAndLetsGo) {
    WriteBundle("data");
    for (const bool bundleIsReady : {false, true}) {
        const auto bundleObject = EnginePoolMgr::GetAssetBundleObject("data", bundleIsReady);
        Ref<DataAsset> answer;
        // Released in the same statement, before any step can deliver the asset.
        Ask("data", "note", answer)->PutPool();
        StepUntil([&] { return bundleObject->IsDone() && !Loaded("data"); });
        // A Ref to a destroyed object is false as well, so testing for that would hide an answer
        // that came and went. Equal bits show that the variable was never written.
        EXPECT_EQ(answer.GetHandle().Bits(), Ref<DataAsset>().GetHandle().Bits());
    }
}

TEST_F(AssetHandles, AScriptsAnswersGoToItsLatestFunctionWithNilForAMissingAsset) {
    WriteBundle("data");
    // Both assets are requested through one handle, and the second AddFinish replaces the
    // function. "Old" is Lua's error, so a call to it would raise.
    RunLua(R"(
        answers = {Take = function(self, asset) self[#self + 1] = asset and asset.bytes or "nil" end, Old = error}
        handle = EnginePoolMgr.LoadAssetObject("data", false)
        handle:AddFinish("note", DataAsset, answers, "Old")
        handle:AddFinish("other", DataAsset, answers, "Take"))");
    StepUntilLoaded("data");
    EXPECT_EQ(RunLua<std::string>("return table.concat(answers, ' ')"), "hello nil");
    EXPECT_LOGGED("data.tamrel   -  other");

    // The handle goes back in the same script, before its request could reach "Old".
    RunLua("handle:AddFinish('note', DataAsset, answers, 'Old') handle:PutPool()");
    Step();
    EXPECT_FALSE(Loaded("data"));
}

TEST_F(AssetHandles, AnAtlasCutsEachSpriteOnceAndTakesThemWithIt) {
    WriteAtlas();
    Ref<Sprite> one, two, missing;
    const Handle first = Ask("Texture/Atlas/icons", "sword", one);
    StepUntil([&] { return one; });
    const Handle second = Ask("Texture/Atlas/icons", "sword", two), third = Ask("Texture/Atlas/icons", "axe", missing);
    // The second sprite is there without another step, because the bundle was already loaded.
    EXPECT_EQ(one.Get(), two.Get());
    EXPECT_EQ(one->rect, (Rect{1, 1, 2, 3}));
    EXPECT_LOGGED("texture/atlas/icons.tamrel   -  axe");
    // The third handle found no asset but holds the bundle all the same, so it must be released
    // too.
    for (const Handle& handle : {first, second, third}) handle->PutPool();
    EXPECT_EQ(CountOf<Sprite>(), 0u);
}

TEST_F(AssetHandles, ASpriteThatNamesItsAtlasGetsItWhenFirstShown) {
    WriteAtlas();
    // The sprite gives only the atlas's name; the dependency table is what ties its bundle to the
    // atlas's.
    WriteBundle("ui/bag", {{"sword.sprite.json", R"({"atlas": "icons"})"}});
    Depend("ui/bag.tamrel", "texture/atlas/icons.tamrel");
    Ref<Sprite> sprite;
    const Handle handle = Ask("ui/bag", "sword", sprite);
    // GetTexture counts as showing the sprite, so polling it is what brings the atlas in.
    StepUntil([&] { return sprite && sprite->GetTexture(); });
    handle->PutPool();
    EXPECT_EQ(Bundle::All().size(), 0u);
}

TEST_F(AssetHandles, AMeshObjectShowsOnlyWhatItWasGivenLast) {
    for (const std::string name : {"old", "rock"})
        WriteBundle("mesh/" + name, {{name + ".mesh.json", R"({"positions": [[0, 0, 0]], "indices": [0, 0, 0]})"}});
    for (const std::string name : {"old", "moss", "stone"})
        WriteBundle("mat/" + name, {{name + ".material.json", R"({"shader": "Tamrel/Lit"})"}});
    // Loaded beforehand, so of the last two materials "stone" is ready before "moss". The order
    // shown must still be the order asked for.
    EnginePoolMgr::LoadSync<Material>("mat/stone", "stone");

    MeshObjectEngine& object = MeshObjectEngine::Create();
    object.SetMesh("mesh/old");
    object.SetMaterialsByPath({"mat/old"});
    // Replaces the first requests before a step has run, so "old" must not turn up when its bundle
    // is read late.
    object.SetMesh("mesh/rock");
    object.SetMaterialsByPath({"mat/moss", "mat/stone"});
    const auto& shown = object.meshRenderer->SharedMaterials();
    StepUntil([&] { return object.meshFilter->sharedMesh && !shown.empty(); });
    EXPECT_EQ(object.meshFilter->sharedMesh->name, "rock");
    EXPECT_EQ(shown.at(0)->name + shown.at(1)->name, "mossstone");
    Destroy(&object.Owner());
    // Destroying the object must also let go of the bundles it asked for.
    StepUntil([] { return Bundle::All().empty(); });
}

}  // namespace
}  // namespace tamrel
