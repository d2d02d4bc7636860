#include "../test_world.h"
#include "formats/bundle_file.h"
#include "world/sprites/fbx_bridging_class.h"

namespace tamrel {
namespace {

class Models : public TestWorld {
protected:
    static void WriteBundle(std::string_view path, std::vector<BundleEntry> entries) {
        WriteFile(fmt::format("{}/{}.tamrel", Config::PlatformFolder(), path),
                  BundleFile{path, std::move(entries)}.Write());
    }

    SceneObject& SpawnModel(std::string_view className) {
        SceneObject& object = Spawn(
            fmt::format(R"({{"components": {{
            "{}": {{"smrs": ["Skin"], "mrs": ["."], "sourceMat": "@look", "loadtype": 1}},
            "MeshFilter": {{}}, "MeshRenderer": {{"materials": ["@look"]}} }},
            "children": [{{"name": "Skin", "components": {{"SkinnedMeshRenderer": {{"materials": ["@look"]}} }} }}]}})",
                        className),
            nullptr, {{"look.material.json", R"({"shader": "Tamrel/Model", "properties": {"_Color": "#0000ff"}})"}});
        SetGlobal("model", object.GetComponent<FbxBridgingClass>());
        skin = object.GetComponentInChildren<SkinnedMeshRenderer>();
        solid = object.GetComponent<MeshRenderer>();
        return object;
    }

    Ref<SkinnedMeshRenderer> skin;
    Ref<MeshRenderer> solid;
};

TEST_F(Models, ShowOnlyTheLastMeshAskedForAndResetTheirLook) {
    constexpr const char* kTriangle = R"({"positions": [[0, 0, 0], [0, 1, 0], [1, 0, 0]], "indices": [0, 1, 2]})";
    WriteBundle("npc/first", {{"first", "mesh.json", kTriangle}});
    WriteBundle("npc/body_7", {{"body_7", "mesh.json", kTriangle}});
    for (const char* className : {"FbxBridgingClass", "BridgingEffect"}) {
        const SceneObject& object = SpawnModel(className);
        RunLua("model:PlayRim(Color.New(), 3, 0, 5)  model:SetMaterialColor('_Color', Color.New(1, 0, 0), 1)");
        EXPECT_TRUE(skin->OwnMaterial()->keywords.Has("_PowerMode"));
        EXPECT_EQ(skin->OwnMaterial()->GetColor("_Color"), (Color{1, 0, 0, 1}));
        EXPECT_EQ(solid->OwnMaterial()->GetColor("_Color"), (Color{0, 0, 1, 1}));

        RunLua("model:SetMesh('npc', 'first', '')  model:SetSkinnedMesh('npc', '', '7')");
        StepUntil([&] { return skin->sharedMesh != nullptr; });
        EXPECT_EQ(skin->sharedMesh->name, "body_7");
        EXPECT_EQ(object.GetComponent<MeshFilter>()->sharedMesh.Get(), skin->sharedMesh.Get());
        EXPECT_FALSE(skin->OwnMaterial()->keywords.Has("_PowerMode"));
        EXPECT_EQ(skin->OwnMaterial()->GetColor("_Color"), (Color{0, 0, 1, 1}));
    }
}

TEST_F(Models, DissolveAfterTheirDelayAndComeBack) {
    WriteBundle("effect/dissolvemat", {{"DissolveMat", "material.json", R"({"shader": "Tamrel/Model"})"}});
    SpawnModel("FbxBridgingClass");
    RunLua("model:PlayDissolve(1, 0.5, Color.New(1, 1, 0))");
    const Material& material = *skin->OwnMaterial();
    Step(4, 0.1);
    EXPECT_FALSE(material.keywords.Has("_DissolveMode"));
    Step(5, 0.1);
    EXPECT_TRUE(material.keywords.Has("_DissolveMode"));
    EXPECT_NEAR(material.GetFloat("_Threshold"), 0.5, 1e-4);
    Step(7, 0.1);
    EXPECT_FALSE(material.keywords.Has("_DissolveMode"));
}

}  // namespace
}  // namespace tamrel
