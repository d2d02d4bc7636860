/*
 * Draws the game's own shaders on the stage and compares the middle pixel with the expected
 * colour.
 */
#include "engine/render/stage.h"

namespace tamrel {
namespace {

using GameShaders = Stage;

TEST_F(GameShaders, ShowATexturesOwnColours) {
    for (const char* name : {"HideNullTexture", "Particles/Additive", "Transparent", "SpriteDefaltBg",
                             "SpriteDefaltChar", "Diffuse", "TransparentInstancing"}) {
        Material& material = Paint(kWhite, fmt::format("Tamrel/{}", name));
        // All four pixels are alike, so filtering cannot change the result.
        material.SetTexture("_MainTex", &Create<Texture>(Picture(2, 2, {200, 100, 50, 255})));
        const MeshRenderer& quad = Show(material);
        EXPECT_THAT(Middle(), IsColor({200, 100, 50})) << name;
        // Removes the quad so that it cannot cover or tint the next shader's result.
        Destroy(&quad.Owner());
    }
    Show(Paint(kWhite, "Tamrel/HideNullTexture"));
    EXPECT_THAT(Middle(), IsColor(kBlack));
}

TEST_F(GameShaders, EachConditionOfACharacterHasItsOwnLook) {
    Material& material = Paint({200, 100, 50}, "Tamrel/SpriteDefaltChar");
    Show(material);
    std::vector<Color32> seen{Middle()};
    for (const char* keyword : {"RedEffect", "PoEffect", "IceEffect", "GeryEffect"}) {
        // Keywords stay on from round to round, so each look is that of all the keywords set so
        // far and must differ from every earlier one.
        material.keywords.Set(keyword, true);
        const Color32 look = Middle();
        EXPECT_THAT(seen, testing::Not(testing::Contains(look))) << keyword;
        seen.push_back(look);
    }
    // Grey by the usual luma weights: 0.299 * 200 + 0.587 * 100 + 0.114 * 50 is about 124.
    EXPECT_THAT(seen.back(), IsColor({124, 124, 124}));
}

}  // namespace
}  // namespace tamrel
