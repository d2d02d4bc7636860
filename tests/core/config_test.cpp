/*
 * Checks where settings and scene roots come from and what is left when reading them fails.
 * AppConfig, Deployment and GameRoot hold their values in static state, so the calls within a test
 * build on each other. Pairs read later join those already held, and a key that is already there
 * ends the reading.
 */
#include "engine/render/camera.h"
#include "support/test_framework.h"

namespace tamrel {
namespace {

using Configuration = TestFramework;

TEST_F(Configuration, ReadsTrimmedPairsAndSkipsTheRest) {
    // Trimming covers the carriage return, the wide space U+3000 and the no-break space U+00A0. Of
    // "A=B=C" only "B" is the value, and "=nameless" is stored under the empty key.
    AppConfig::ReadConfigByString(
        "# note\n\n RELEASE_ENABLE = 1 \r\nA=B=C\nempty=\n=nameless\nword=true\n名\u3000=\u00A0值\nn=12");
    // The last pair asks for "a" where only "A" is set: case counts, and an unknown key gives an
    // empty text.
    for (const auto& [key, value] : Files{{"A", "B"}, {"empty", ""}, {"", "nameless"}, {"名", "值"}, {"a", ""}})
        EXPECT_EQ(AppConfig::GetConfigByKey(key), value) << key;
    // The word "true" does not count as true, and asking for it as a number is an error.
    EXPECT_FALSE(AppConfig::GetConfig<bool>("word"));
    EXPECT_EQ(AppConfig::GetConfig<int>("n"), 12);
    EXPECT_FAILS(AppConfig::GetConfig<int>("word"), "\"word\" must hold a number");
    EXPECT_TRUE(RunLua<bool>("return AppConfig.IsRelease() and AppConfig.GetConfigByKey('A') == 'B'"));
    EXPECT_FAILS(RunLua("AppConfig.appType = 1"), "appType");
}

TEST_F(Configuration, EndsAtARepeatedKeyAndKeepsWhatCameBefore) {
    AppConfig::AddConfig("b", "old");
    EXPECT_THAT([] { AppConfig::ReadConfigByString("a=1\nb=2\nc=3"); },
                testing::ThrowsMessage<RepeatedConfigKey>(HasSubstr("\"b\"")));
    // "a" was stored before the repeat, "b" keeps its old value and "c" was not reached: "1",
    // "old" and "" make "1old".
    EXPECT_EQ(AppConfig::GetConfigByKey("a") + AppConfig::GetConfigByKey("b") + AppConfig::GetConfigByKey("c"), "1old");
}

TEST_F(Configuration, PrefersTheDataFoldersFileAndReportsAMissingOne) {
    // With no file in either place the reading logs the packaged path and goes on.
    AppConfig::ReadConfig();
    EXPECT_LOGGED("app/ConfigINI.ini");

    WritePackaged("ConfigINI.ini", "from=package");
    AppConfig::ReadConfig();
    EXPECT_EQ(AppConfig::GetConfigByKey("from"), "package");

    // Needed because "from" is already held, and reading it again would end in RepeatedConfigKey.
    AppConfig::ClearConfig();
    folder.Write("data/ConfigINI.ini", "from=data");
    AppConfig::ReadConfig();
    EXPECT_EQ(AppConfig::GetConfigByKey("from"), "data");
    EXPECT_TRUE(FolderExists(folder / "data/Android"));
}

TEST_F(Configuration, TakesDeploymentSettingsWholeOrNotAtAll) {
    WritePackaged("settings.json", R"({"serverListUrl": "http://list", "descrambler": [["甲乙丙丁", "a"]]})");
    Deployment::Load(folder / "app");
    EXPECT_EQ(AppConfig::ServerUrl, "http://list");
    EXPECT_EQ(Deployment::Current().descrambler.at(0).group, "甲乙丙丁");

    // Two of the files pair a good appId with a bad setting, so an appId still at its default
    // shows that nothing was taken from them. A misspelt name is refused, not passed over.
    for (const auto& [json, message] :
         Files{{R"({"appId": "1", "slat": ""})", "settings.json: there is no setting \"slat\""},
               {R"({"appId": 1})", "setting \"appId\""},
               {R"({"appId": "1", "salt": "short"})", "13 printable"},
               {"[", "settings.json"}}) {
        WritePackaged("settings.json", json);
        EXPECT_FAILS(Deployment::Load(folder / "app"), message);
        EXPECT_EQ(Deployment::Current().appId, Deployment().appId);
    }
}

using Roots = TestFramework;

TEST_F(Roots, AreFoundByNameUpToTheFirstThatIsMissing) {
    SceneObject& canvas = SceneObject::New("Canvas");
    Camera& camera = SceneObject::New("UICamera").AddComponent<Camera>();
    // The roots found before the missing one stay set: UICam is in place although Setup failed at
    // "Hud".
    EXPECT_FAILS(GameRoot::Setup(nullptr), "\"Hud\"");
    EXPECT_EQ(GameRoot::UICam.Get(), &camera);

    SceneObject::New("Hud");
    SceneObject::New("EventSystem");
    SetGlobal("canvas", canvas);
    // A second Setup makes a new, inactive poolObject. A missing light or main camera gives nil
    // and no failure. Scripts may set maiPlayer but not Canvas.
    RunLua(R"(
        local before = GameRoot.poolObject
        GameRoot.Setup(nil)
        assert(GameRoot.poolObject ~= before and not GameRoot.poolObject.activeSelf)
        assert(GameRoot.Canvas == canvas.transform and GameRoot.HudLayout.sceneObject.name == "Hud")
        assert(GameRoot.Directional_light == nil and GameRoot.mainCamera == nil and GameRoot.Hud == nil)
        assert(GameRoot.GetRootObject():Contains(canvas))
        GameRoot.maiPlayer = canvas.transform
        assert(not pcall(function() GameRoot.Canvas = nil end))
    )");
    EXPECT_EQ(GameRoot::maiPlayer.Get(), &canvas.GetTransform());
}

}  // namespace
}  // namespace tamrel
