/*
 * Runs the packer over a whole source folder and judges what it leaves in the output folder. One
 * test plays a packed scene from Lua, one compares two runs byte by byte, and the others give it
 * broken sources and read the error. The error tests also rely on exact places and order in the
 * message.
 */
#include "pack/pack.h"

#include "base/file.h"
#include "pack/publish.h"
#include "support/test_engine.h"

namespace tamrel {
namespace {

class Packer : public TestEngine {
protected:
    void PackInto(std::string_view out) { Pack(folder / "source", folder / out); }

    /// Where the resource of this name was put.
    std::string Packed(const std::string& name) const {
        // The version is worked out from the packed bytes and is part of the file's name: version
        // 5 of "a.tamrel" would be "a.tamrel5". The source is packed again to get it, so it must
        // not have changed since PackInto("out"), and packing must be repeatable.
        const int64_t version = DownloadVersionOf(PackResources(folder / "source").files.at(name));
        return folder / fmt::format("out/server/{}{}", name, version);
    }
};

TEST_F(Packer, MakesABundleWhoseSceneScriptsLoadCloneDriveAndDestroy) {
    folder.Write("source/bundles/Levels/Town.bundle/town.scene.json", R"({"objects": [
        {"name": "Square", "children": [
            {"name": "Well", "components": {"Transform": {"localPosition": [1, 0, 2]}}}]}]})");
    PackInto("out");

    SetGlobal("file", Packed("levels/town.tamrel"));
    // The routine moves the copy at once and then after each of two waits, and a third wait passes
    // before it reads the position. The copy's x is then 30, and the well, 1 further along inside
    // it, is at 31.
    RunLua(R"(
        bundle = Bundle.Load(file)
        Scenes.Load("town")
        copy = SceneObject.Clone(SceneObject.Find("Square"))
        well = copy.transform:Find("Well")
        Routine.Start(function()
            for _ = 1, 3 do
                copy.transform.position = copy.transform.position + Vector3.New(10, 0, 0)
                Wait.Seconds(1)
            end
            reached = well.position
            SceneObject.Destroy(copy)
            bundle:Unload(true)
        end))");
    StepSeconds(3);
    // Globals set by the routine are still there in this later script. The original well at x = 1
    // shows that the clone moved alone, and that the scene's objects outlive the unloaded bundle.
    RunLua(R"(
        assert(reached == Vector3.New(31, 0, 2), tostring(reached))
        assert(IsNull(copy) and IsNull(well) and IsNull(bundle))
        assert(SceneObject.Find("/Square/Well").transform.position.x == 1))");
}

TEST_F(Packer, GivesTheSameBytesForTheSameSource) {
    folder.Write("source/app/ConfigINI.ini", "A=1");
    folder.Write("source/scripts/Mgr/GameApp.lua", "GameApp = {}");
    folder.Write("source/bundles/ui/bag.json", "{}");
    PackInto("out");
    // Time passes between the two runs, so a clock reading that got into the output would make the
    // folders differ.
    clock.Advance(1000);
    PackInto("again");
    EXPECT_EQ(ReadFolder(folder / "out"), ReadFolder(folder / "again"));
    EXPECT_EQ(ReadFile(Packed("luabyte/Mgr/GameApp.lua.bytes")), "GameApp = {}");
}

TEST_F(Packer, NamesAMistakeInTheSettings) {
    // A misspelt setting is an error rather than being ignored, and a number written as text is
    // not converted.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"verison": 2})", "pack.json: there is no setting \"verison\""},
        {R"({"version": "2"})", "pack.json: version"},
        {R"({"config": {"A": "b=c"}})", "key \"A\""}};
    for (const auto& [settings, message] : cases) {
        folder.Write("source/pack.json", settings);
        EXPECT_FAILS(PackInto("out"), message);
    }
}

TEST_F(Packer, NamesABrokenSourceAndWritesNothing) {
    // Lines and columns count from 1: in the second line, the brace is the ninth character.
    folder.Write("source/bundles/ui/bag.json", "{\n\"name\": }");
    EXPECT_FAILS_WITH(
        PackInto("out"),
        "bundles/ui/bag.json:2:9: the JSON goes wrong here: unexpected '}'; expected '[', '{', or a literal");
    EXPECT_FALSE(FolderExists(folder / "out"));
}

TEST_F(Packer, TellsTheMistakesOfEveryBrokenSourceAtOnce) {
    folder.Write("source/bundles/ui/bag.json", "{\"name\": \"Bag\",\n \"children\": [}");
    // This source is sound and must not appear in the message, which lists the mistakes of the
    // other three in the order of their paths. A syntax error in one file does not keep the values
    // in the next from being checked.
    folder.Write("source/bundles/ui/shop.json", R"({"name": "Shop"})");
    folder.Write("source/maps/1.json", R"({"layers": [["a"]], "legend": {"a": {"additive": 1}}})");
    folder.Write("source/maps/2.json", R"({"layers": [["a"]], "legend": {"a": {"height": "high"}}})");
    EXPECT_FAILS_WITH(PackInto("out"),
                      "bundles/ui/bag.json:2:15: the JSON goes wrong here: unexpected '}'; expected '[', '{', or a "
                      "literal\n"
                      "maps/1.json: layer 1: row 1: \"a\": additive: must be true or false, got 1\n"
                      "maps/2.json: layer 1: row 1: \"a\": height: must be a number, got \"high\"");
    EXPECT_FALSE(FolderExists(folder / "out"));
}

}  // namespace
}  // namespace tamrel
