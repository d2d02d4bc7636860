/*
 * Checks how shader text becomes a picture: keyword variants, where property values come from,
 * detail levels, error reports, lookup by name and lighting. Most tests compile a small shader,
 * show it on a quad and encode the answer in the colour of the middle pixel. Settings in
 * graphics.globals reach every material, so they are changed between frames to see what overrides
 * what.
 */
#include "engine/render/lighting.h"
#include "stage.h"

namespace tamrel {
namespace {

using Shaders = Stage;

TEST_F(Shaders, FollowKeywordsOfTheMaterialAndOfAll) {
    Material& material = Compile(R"(@shader Test/Keywords
@keywords RED BLUE
@include plain_vertex.glsl
@fragment
void main() {
    outColor = vec4(0.0, 0.0, 0.0, 1.0);
#ifdef RED
    outColor.r = 1.0;
#endif
#ifdef BLUE
    outColor.b = 1.0;
#endif
})");
    Show(material, {0, 0, 8, 8});
    // The keyword goes to this renderer's own copy, so the shared material used by the small quad
    // stays without it.
    Show(material).OwnMaterial()->keywords.Set("RED", true);
    EXPECT_EQ(Middle(), kRed);
    EXPECT_FALSE(material.keywords.Has("RED"));
    graphics.globals.keywords.Set("BLUE", true);
    EXPECT_EQ(Middle(), (Color32{255, 0, 255}));
    graphics.globals.keywords.Set("BLUE", false);
    EXPECT_EQ(Middle(), kRed);
}

TEST_F(Shaders, TakeValuesFromBlockMaterialDefaultAndGlobalsInThatOrder) {
    MeshRenderer& renderer = Show(Compile(R"(@shader Test/Values
@property _Red 0.2
@include plain_vertex.glsl
@fragment
uniform float _Red;
uniform mat4 _Shared;
void main() { outColor = vec4(_Red, _Shared[3].y, 0.0, 1.0); })"));
    graphics.globals.SetFloat("_Red", 1);
    // The shader declares no property for _Shared, so the global value gets through. Column 3
    // holds the translation, whose y is 1.
    graphics.globals.SetMatrix("_Shared", Compose({0, 1, 0}, {}, {1, 1, 1}));
    // The declared default wins over the global 1: 0.2 * 255 = 51. The material's 0.4 and then the
    // block's 0.6 override it in turn.
    EXPECT_THAT(Middle(), IsColor({51, 255, 0}));
    renderer.SharedMaterial()->SetFloat("_Red", 0.4f);
    EXPECT_THAT(Middle(), IsColor({102, 255, 0}));
    renderer.properties.SetFloat("_Red", 0.6f);
    EXPECT_THAT(Middle(), IsColor({153, 255, 0}));
}

TEST_F(Shaders, DrawEveryPassOfTheBestLevelAllowed) {
    Show(Compile(R"(@shader Test/Levels
@include plain_vertex.glsl
@detail 200
@fragment
void main() { outColor = vec4(0.0, 0.0, 1.0, 1.0); }
@detail 700
@pass
@fragment
void main() { outColor = vec4(1.0, 0.0, 0.0, 1.0); }
@pass
@color-mask g
@fragment
void main() { outColor = vec4(0.0, 1.0, 1.0, 1.0); })"));
    // Both passes of level 700 are drawn. The second may write only green, so it turns red into
    // yellow and its blue is dropped.
    EXPECT_EQ(Middle(), (Color32{255, 255, 0}));
    // 604 rules out level 700 and leaves 200. A limit of 100 is below both levels, and the lowest
    // one is used all the same.
    for (const int limit : {604, 100}) {
        graphics.globals.maxDetail = limit;
        EXPECT_EQ(Middle(), kBlue);
    }
}

TEST_F(Shaders, ThatDoNotCompileAreReportedOnceAndDrawLoudly) {
    Material& material =
        Compile("@shader Test/Broken\n@keywords A\n@include plain_vertex.glsl\n\nvoid main() { outColor = oops; }");
    Show(material);
    EXPECT_EQ(Middle(), (Color32{255, 0, 255}));
    // Another keyword selects another variant with the same mistake, which must not be reported a
    // second time.
    material.keywords.Set("A", true);
    DrawFrame();
    // The mistake is on the fifth line of the text as written; the lines brought in by the include
    // do not count.
    EXPECT_THAT(LogEntriesWith("oops"), ElementsAre(HasSubstr("\"Test/Broken\" does not compile: test.shader:5")));
    EXPECT_LOGGED("oops");

    Destroy(material.shader);
    // A material whose shader is gone is drawn in the same magenta as a broken one.
    EXPECT_EQ(Middle(), (Color32{255, 0, 255}));
}

TEST_F(Shaders, NameTheIncludedFileThatHoldsAMistake) {
    Show(Compile(
        "@shader Test/Clash\n@fragment\nuniform float fogColor;\n@include lighting.glsl\n@include plain_vertex.glsl"));
    DrawFrame();
    EXPECT_LOGGED("lighting.glsl:6");
}

TEST_F(Shaders, AreFoundByTheirDeclaredNames) {
    EXPECT_EQ(Shader::Find("Test/Late"), nullptr);
    // The failed search before this must not be remembered, and the name comes from the text, not
    // from the file name.
    Shader& late = Create<Shader>("late.shader", "@shader Test/Late");
    EXPECT_EQ(Shader::Find("Test/Late"), &late);
    Destroy(Shader::Find("Tamrel/Sprite"));
    // Require brings a built-in shader back after it was destroyed.
    EXPECT_TRUE(Shader::Require("Tamrel/Sprite").HasProperty("_Color"));
}

TEST_F(Shaders, SeeTheSunAmbientLightReflectionAndFog) {
    MeshRenderer& wall = Show(Paint(kWhite, "Tamrel/Lit"));
    // Quad sets no normals, and without them the sun could not light the wall.
    for (Vertex& vertex : wall.Owner().GetComponent<MeshFilter>()->OwnMesh().EditVertices()) vertex.normal = {0, 0, -1};
    Lighting& lighting = Service<Lighting>();
    lighting.ambientLight = {0, 0.2f, 0};
    Light& sun = SceneObject::New("Sun").AddComponent<Light>();
    sun.type = LightType::Directional;
    sun.color = ToColor(kRed);
    sun.GetTransform().SetEulerAngles({60, 0, 0});
    // The light meets the wall at 60 degrees from its normal, and cos 60 = 0.5 gives 128 of red.
    // The ambient 0.2 adds 51 of green.
    EXPECT_THAT(Middle(), IsColor({128, 51, 0}));

    sun.SetEnabled(false);
    lighting.customReflection = Create<Texture>(Picture(2, 2, kRed));
    wall.SharedMaterial()->SetFloat("_Reflectivity", 0.4f);
    // With the sun off, red comes from the reflection alone: 0.4 * 255 = 102.
    EXPECT_THAT(Middle(), IsColor({102, 51, 0}));

    lighting.fog = true;
    lighting.fogColor = ToColor(kBlue);
    lighting.fogEndDistance = 20;
    // The wall is 10 units away and the fog is full at 20, so half of each colour gives way to
    // blue.
    EXPECT_THAT(Middle(), IsColor({51, 26, 128}));
}

}  // namespace
}  // namespace tamrel
