/*
 * Loads materials, sprites, atlases, textures and meshes from text or PNG bytes held in memory.
 * The fixture is also the link resolver handed to the loaders, so a reference such as "@sheet"
 * leads back to its own 8x4 yellow texture. Results are checked by drawing them or by their
 * coordinates.
 */
#include "engine/render/asset_loaders.h"

#include "base/limits.h"
#include "base/scope_exit.h"
#include "engine/render/types.h"
#include "engine/scene/types.h"
#include "stage.h"
#include "support/expect.h"

namespace tamrel {
namespace {

class RenderFiles : public Stage, public AssetLinks {
protected:
    RenderFiles() {
        RegisterSceneTypes(engine.Types());
        RegisterRenderTypes(engine.Types());
    }

    // Ignores the name and type, so any link gives the sheet.
    Object& Resolve(std::string_view, const TypeInfo&) override { return sheet; }
    AssetSource Source(ByteView bytes) { return {"thing", "json", bytes, *this}; }

    Texture& sheet = LoadTexture(Source(EncodePng(Picture(8, 4, {255, 255, 0}))));
};

TEST_F(RenderFiles, MakeAMaterialThatDraws) {
    Material& material = LoadMaterial(Source(R"({"shader": "Tamrel/Sprite", "queue": 3001, "keywords": ["A"],
        "properties": {"_MainTex": "@sheet", "_Color": "#00ffff"}})"));
    Show(material);
    // Yellow texture times cyan colour leaves only green.
    EXPECT_EQ(Middle(), kGreen);
    EXPECT_EQ(material.Queue(), 3001);
    EXPECT_TRUE(material.keywords.Has("A"));
}

TEST_F(RenderFiles, CutSpritesFromTexturesAndAtlases) {
    // Pixels become fractions of the 8x4 sheet: 2/8 = 0.25, 4/8 = 0.5 and 4/4 = 1.
    EXPECT_EQ(LoadSprite(Source(R"({"texture": "@sheet", "rect": [2, 0, 4, 4]})")).Uv(), (Rect{0.25f, 0, 0.5f, 1}));
    const SpriteAtlas& atlas =
        LoadAtlas(Source(R"({"texture": "@sheet", "sprites": [{"name": "a", "rect": [4, 2, 4, 2]}]})"));
    EXPECT_EQ(atlas.GetSprite("a")->Uv(), (Rect{0.5f, 0.5f, 0.5f, 0.5f}));
    EXPECT_EQ(atlas.GetSprite("b"), nullptr);
}

TEST_F(RenderFiles, RefusePicturesWithASideLongerThanTheSetting) {
    Limits limits;
    limits.pictureSide = 7;
    Limits::Set(limits);
    // The limits are shared by the whole program, so the defaults must return however this test
    // ends.
    const ScopeExit restore([] { Limits::Set({}); });
    EXPECT_FAILS(LoadTexture(Source(EncodePng(Picture(8, 4)))),
                 "a picture of 8x4 pixels is outside the limit of 1 to 7 pixels a side");
    EXPECT_EQ(LoadTexture(Source(EncodePng(Picture(7, 4)))).Width(), 7);
}

TEST_F(RenderFiles, SayWhatIsWrongWithThem) {
    EXPECT_FAILS(LoadMaterial(Source(R"({"shader": "Nope"})")), "there is no shader \"Nope\"");
    EXPECT_FAILS(LoadMaterial(Source(R"({"shader": "Tamrel/Lit", "properties": {"_A": true}})")), "_A: expected");
    EXPECT_FAILS(LoadSprite(Source("{}")), "needs a texture or an atlas");
    // There is one position, so 0 is the only valid index.
    EXPECT_FAILS(LoadMesh(Source(R"({"positions": [[0, 0, 0]], "indices": [0, 0, 1]})")), "\"thing\": index 1");
}

}  // namespace
}  // namespace tamrel
