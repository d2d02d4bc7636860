/*
 * Checks the glTF import from two sides, both starting from one generated model of a bending bar.
 * The Models tests pack it, load the bundle, clone the object and measure coloured areas on the
 * screen or ask its animator. The ModelImport tests skip packing: they edit the model's JSON, pass
 * it straight to ImportModel and compare the mesh bytes or the error.
 */
#include "pack/model/model_import.h"

#include <nlohmann/json.hpp>

#include "engine/animation/animator.h"
#include "engine/assets/bundle.h"
#include "engine/host/device.h"
#include "engine/render/camera.h"
#include "engine/render/lighting.h"
#include "formats/byte_writer.h"
#include "pack/pack.h"
#include "support/gltf_files.h"
#include "support/pixels.h"
#include "support/test_engine.h"

namespace tamrel {
namespace {

using namespace colors;
using nlohmann::json;

// Stands in for the reader of files beside the model. It has no return because it always throws,
// so a model that asks for a file fails with that file's name.
Bytes NoFile(std::string_view name) {
    throw Error("{} is missing", name);
}

std::vector<ImportedAsset> Import(ByteView file) {
    return ImportModel("bar", file, "", &NoFile);
}

/// Looks at the model's front, with 10 pixels to a unit and the origin in the middle of the screen's lower edge.
class Models : public TestEngine {
protected:
    // An orthographic size of 3 is half the visible height, so 60 pixels cover 6 units. With the
    // camera at height 3, the screen shows y from 0 to 6 and x from -3 to 3. Ambient light is off
    // so that it adds nothing to the colours that Area looks for.
    Models() {
        Service<Device>().SetScreenSize({60, 60});
        Service<Lighting>().ambientLight = {};
        Camera& camera = SceneObject::New("Camera").AddComponent<Camera>();
        camera.orthographic = true;
        camera.orthographicSize = 3;
        camera.GetTransform().SetPosition({0, 3, 10});
        camera.GetTransform().LookAt({0, 3, 0});
    }

    // Packs whatever the source folder holds at the time of the call, so a test has to write its
    // amendments before it.
    SceneObject& PackAndShow() {
        folder.Write("source/bundles/Models/bar.gltf", BendingBarGltf());
        WriteFolder(folder / "out", PackResources(folder / "source").files);
        Bundle& bundle = Bundle::Load(folder / "out/models/bar.tamrel");
        return SceneObject::Clone(*bundle.Assets().Load<SceneObject>("bar"));
    }

    static PixelRect Area(Color32 color) { return BoundsOfPixels(ScreenPixels(), IsColor(color)); }
};

TEST_F(Models, LookAndBendAsTheirAuthorSawThem) {
    SceneObject& bar = PackAndShow();
    Step();
    // At 10 pixels to a unit, both halves are 1 unit wide around x = 0; red covers heights 0 to 2
    // and green 2 to 4.
    EXPECT_EQ(Area(kRed), (PixelRect{25, 0, 10, 20}));
    EXPECT_EQ(Area(kGreen), (PixelRect{25, 20, 10, 20}));

    bar.GetComponent<Animator>()->Play("Run1");
    Step(1, 0.5);
    KeepPicture(ScreenPixels(), "bending_bar");
    // Stops at 0.999 seconds, just short of the clip's end at one second. The green half has by
    // then turned a quarter to the right about (0, 2): its 2 units of height now reach from x 0 to
    // 2, and its width covers heights 1.5 to 2.5.
    Step(1, 0.499);
    EXPECT_EQ(Area(kGreen), (PixelRect{30, 15, 20, 10}));
}

TEST_F(Models, TakeAmendmentsFromATemplateBesideThem) {
    // The template is merged by name: "body" exists in the model and gets a new layer, "shadow"
    // does not and is added, and the bones that it leaves out remain.
    folder.Write("source/bundles/Models/bar.json", R"({
        "components": {"Animator": {"transitions": [{"to": "Run1", "parameter": "State", "value": 1}]}},
        "children": [{"name": "body", "layer": 8}, {"name": "shadow"}]})");
    SceneObject& bar = PackAndShow();
    EXPECT_EQ(bar.GetTransform().Find("body")->Owner().Layer(), 8);
    EXPECT_TRUE(bar.GetTransform().Find("shadow") && bar.GetTransform().Find("hip/knee"));

    SetGlobal("bar", bar);
    RunLua("animator = bar:GetComponent(Animator); animator:SetInteger('State', 1)");
    // One frame both takes the transition and plays its whole quarter second in the new state,
    // hence a time of 0.25 rather than 0.
    Step(1, 0.25);
    EXPECT_EQ(RunLua<std::string>("return animator.stateName .. ' ' .. animator.normalizedTime"), "Run1 0.25");
}

TEST(ModelImport, GivesTheSameFromEveryFormOfFile) {
    json document = json::parse(BendingBarGltf());
    const std::string uri = document["buffers"][0]["uri"];
    // The buffer is embedded as a data URI, whose Base64 text begins after the comma.
    const Bytes buffer = *FromBase64(uri.substr(uri.find(',') + 1));
    const auto meshOf = [](const std::vector<ImportedAsset>& assets) {
        return std::ranges::find(assets, "mesh", &ImportedAsset::format)->bytes;
    };
    const Bytes expected = meshOf(Import(document.dump()));

    document["buffers"][0]["uri"] = "bar.bin";
    const auto readBuffer = [&](std::string_view name) { return name == "bar.bin" ? buffer : NoFile(name); };
    EXPECT_EQ(meshOf(ImportModel("bar", document.dump(), "", readBuffer)), expected);
    EXPECT_FAILS(Import(document.dump()), "bar.bin is missing");

    // Without a uri, the buffer is the binary chunk of the container built below.
    document["buffers"][0].erase("uri");
    std::string text = document.dump();
    // Chunks of a binary glTF are aligned to 4 bytes, and the JSON one is filled up with spaces:
    // 61 bytes become 64.
    text.resize((text.size() + 3) / 4 * 4, ' ');
    ByteWriter binary;
    // The total length counts the file header of 12 bytes and the two chunk headers of 8 bytes
    // each, 28 in all, besides the contents.
    binary.Append("glTF").Write<uint32_t>(2).WriteCount(28 + text.size() + buffer.size());
    binary.WriteCount(text.size())
        .Append("JSON")
        .Append(text)
        .WriteCount(buffer.size())
        .Append({"BIN", 4})
        .Append(buffer);
    EXPECT_EQ(meshOf(Import(binary.View())), expected);
}

TEST(ModelImport, RefusesADamagedModel) {
    // Each case replaces one value in a fresh copy of the model. Cutting accessor 0 to 7 values
    // leaves indices 0 to 6, so a triangle that uses 7 is refused; cutting the skin to one joint
    // does the same to vertices that refer to joint 1.
    const std::tuple<const char*, json, const char*> cases[] = {
        {"/accessors/0/count", 1'000'000'000, "reaches past its buffer view"},
        {"/accessors/0/count", 7, "index 7 is out of range"},
        {"/accessors/1/count", 7, "7 values of TEXCOORD_0"},
        {"/bufferViews/0/byteOffset", 9999, "reaches past its buffer"},
        {"/nodes/2/children", {1}, "two parents"},
        {"/nodes/0/mesh", 5, "there is no mesh 5"},
        {"/skins/0/joints", {1}, "joint 1 is out of range"},
        {"/meshes/0/primitives/0/mode", 1, "only triangles"},
        {"/animations/0/samplers/0/output", 0, "more or fewer values"},
        {"/images/0/uri", "paint.png", "\"paint.png\" cannot be read"},
    };
    for (const auto& [place, value, message] : cases) {
        json document = json::parse(BendingBarGltf());
        document[json::json_pointer(place)] = value;
        EXPECT_FAILS(Import(document.dump()), message);
    }
    // These four letters mark the binary form, but no header follows them.
    EXPECT_FAILS(Import("glTF"), "not a readable glTF file");
}

}  // namespace
}  // namespace tamrel
