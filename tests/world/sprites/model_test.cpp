/*
 * Drives the model components from scripts and looks at the meshes, materials and child objects
 * they control. The tests write small mesh and material bundles first, spawn a model whose parts
 * share one blue material, and then step frames until a load arrives or an effect has run its
 * time. Spawning also sets the script's global model and the two renderer references, so these
 * belong to the model spawned last.
 */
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

    // The last component is found by FbxBridgingClass for either class name, and loadtype starts
    // at 1, with which both mesh calls take effect. Literal braces are doubled because the text
    // goes through fmt.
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
        // The colour was sent with a 1 at the end, which reaches the skinned renderer and leaves
        // the solid one blue.
        EXPECT_EQ(solid->OwnMaterial()->GetColor("_Color"), (Color{0, 0, 1, 1}));

        // The second request overtakes the first, so the first mesh to appear must already be
        // body_7. An empty name with the number 7 leads to that bundle.
        RunLua("model:SetMesh('npc', 'first', '')  model:SetSkinnedMesh('npc', '', '7')");
        StepUntil([&] { return skin->sharedMesh != nullptr; });
        EXPECT_EQ(skin->sharedMesh->name, "body_7");
        // One load serves both renderers: the filter gets the very same mesh.
        EXPECT_EQ(object.GetComponent<MeshFilter>()->sharedMesh.Get(), skin->sharedMesh.Get());
        // The arrival of a mesh takes away the rim effect and the colour set before it.
        EXPECT_FALSE(skin->OwnMaterial()->keywords.Has("_PowerMode"));
        EXPECT_EQ(skin->OwnMaterial()->GetColor("_Color"), (Color{0, 0, 1, 1}));
    }
}

TEST_F(Models, ReachTheParticleRenderersOnlyWithColoursAndFloats) {
    const SceneObject& object = Spawn(
        R"({"components": {"FbxBridgingClass": {"psRenderers": ["Sparks"]}},
            "children": [{"name": "Sparks", "components": {"ParticleSystem": {}, "ParticleRenderer": {"materials": ["@look"]}}}]})",
        nullptr, {{"look.material.json", R"({"shader": "Tamrel/Model", "properties": {"_Color": "#0000ff"}})"}});
    SetGlobal("model", object.GetComponent<FbxBridgingClass>());
    RunLua(R"(
        model:SetEnableKeyword("_geryMode", true, 7)
        model:SetMaterialFloat("_RimPower", 3, 4)
        model:SetMaterialFloat("_NoSuchFloat", 3, 4)
        model:SetMaterialColor("_Color", Color.New(1, 0, 0), 4))");
    const Material& material = *object.GetComponentInChildren<ParticleRenderer>()->OwnMaterial();
    EXPECT_FALSE(material.keywords.Has("_geryMode"));
    EXPECT_EQ(material.GetFloat("_RimPower"), 3);
    // A float that the material does not have is dropped, not added.
    EXPECT_FALSE(material.HasProperty("_NoSuchFloat"));
    EXPECT_EQ(material.GetColor("_Color"), (Color{1, 0, 0, 1}));
}

TEST_F(Models, LoadTheirMeshUnlessTheirLoadTypeSaysOtherwise) {
    constexpr const char* kTriangle = R"({"positions": [[0, 0, 0], [0, 1, 0], [1, 0, 0]], "indices": [0, 1, 2]})";
    WriteBundle("npc/first", {{"first", "mesh.json", kTriangle}});
    WriteBundle("npc/body_7", {{"body_7", "mesh.json", kTriangle}});
    struct Case {
        int loadType;
        const char* call;
        bool loads, enabled;
    };
    // With load type 2 only the skinned call loads, with 0 only the other. A call that loads
    // nothing still turns the renderer on, while a skinned load leaves it off at first. The last
    // column is the state right after the call, before any mesh arrives.
    const Case cases[] = {
        {2, "SetMesh('npc', 'first', '')", false, true},
        {2, "SetSkinnedMesh('npc', '', '7')", true, false},
        {0, "SetSkinnedMesh('npc', '', '7')", false, true},
        {0, "SetMesh('npc', 'first', '')", true, true},
    };
    const auto shown = [this] { return skin->sharedMesh ? skin->sharedMesh->name : ""; };
    for (const Case& c : cases) {
        SceneObject& object = SpawnModel("FbxBridgingClass");
        // Loaded under the starting type, so that each case has a mesh that can be taken away or
        // kept.
        RunLua("model:SetSkinnedMesh('npc', '', '7')");
        StepUntil([&] { return shown() == "body_7"; });
        RunLua(fmt::format("model.loadtype = {}  model:EnableSMR(false)  model:{}", c.loadType, c.call));
        // A load first takes the mesh away.
        EXPECT_EQ(shown(), c.loads ? "" : "body_7") << c.call << " " << c.loadType;
        EXPECT_EQ(skin->Enabled(), c.enabled) << c.call << " " << c.loadType;
        // Lets the load finish before its model is destroyed.
        if (c.loads) StepUntil([&] { return !shown().empty(); });
        Destroy(&object);
    }
}

TEST_F(Models, ShowAsManyOfTheirThreeLevelsAsTheModeAsks) {
    const SceneObject& object = Spawn(R"({"components": {"BridgingEffect": {"modeObj": ["A", "B", null]}},
        "children": [{"name": "A"}, {"name": "B"}]})");
    SetGlobal("effect", object.GetComponent<BridgingEffect>());
    const auto active = [&] {
        std::string shown;
        for (const char* name : {"A", "B"}) shown += object.GetTransform().Find(name)->Owner().ActiveSelf() ? '1' : '0';
        return shown;
    };
    // Mode 0 shows the first level and mode 1 the first two. Mode 2 also asks for the third, which
    // is null here and must be skipped. A mode of 5 is out of range and counts as 0. It comes
    // first, while both children are still active, so B has to be switched off.
    for (const auto& [mode, shown] : {std::pair{5, "10"}, {1, "11"}, {2, "11"}, {0, "10"}}) {
        RunLua(fmt::format("effect:SetEffectMode({})", mode));
        EXPECT_EQ(active(), shown) << mode;
    }
}

TEST_F(Models, DissolveAfterTheirDelayAndComeBack) {
    WriteBundle("effect/dissolvemat", {{"DissolveMat", "material.json", R"({"shader": "Tamrel/Model"})"}});
    SpawnModel("FbxBridgingClass");
    RunLua("model:PlayDissolve(1, 0.5, Color.New(1, 1, 0))");
    // Fetched before the effect starts, so the checks also show that the dissolve works on this
    // same material.
    const Material& material = *skin->OwnMaterial();
    // Four frames make 0.4 seconds, still short of the delay of 0.5.
    Step(4, 0.1);
    EXPECT_FALSE(material.keywords.Has("_DissolveMode"));
    Step(5, 0.1);
    EXPECT_TRUE(material.keywords.Has("_DissolveMode"));
    // The frame that ends the delay already counts, so frames five to nine make five steps of 0.1
    // and the threshold is 0.5.
    EXPECT_NEAR(material.GetFloat("_Threshold"), 0.5, 1e-4);
    // This brings the time to 1.6 seconds, past the delay and the one second of dissolving.
    Step(7, 0.1);
    EXPECT_FALSE(material.keywords.Has("_DissolveMode"));
}

}  // namespace
}  // namespace tamrel
