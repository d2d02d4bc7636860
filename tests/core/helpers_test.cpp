/*
 * Checks the helpers that scripts call for time, text, files, colours, stored data and positions,
 * partly from C++ and mostly through Lua. The fixture's constructor defines the Lua function near,
 * with which the scripts compare points. The C++ side prepares the clock, the file or the camera
 * before the script that needs it, and a failed assert in a script fails its RunLua.
 */
#include <ctime>

#include "base/scope_exit.h"
#include "core/helpers/tool.h"
#include "engine/render/camera.h"
#include "support/test_framework.h"

namespace tamrel {
namespace {

class Helpers : public TestFramework {
protected:
    // Takes six plain numbers, so that a call returning three of them can stand last, where Lua
    // spreads its results. The squared distance below 1e-10 allows an error of 1e-5.
    Helpers() { RunLua("function near(x, y, z, a, b, c) return (x - a)^2 + (y - b)^2 + (z - c)^2 < 1e-10 end"); }
};

TEST_F(Helpers, CountTimeOnTheDevicesClock) {
    const auto setZone = [](const char* zone) {
        zone ? setenv("TZ", zone, 1) : unsetenv("TZ");
        tzset();
    };
    const ScopeExit restore([&] { setZone(nullptr); });
    clock.SetUnixMilliseconds(1'700'000'000'999);

    // A POSIX zone has its sign reversed, so this one is eight hours ahead of UTC: 22:13:20 on the
    // 14th becomes 06:13:20 on Wednesday the 15th, day 3.
    setZone("CST-8");
    EXPECT_EQ(Tool::ConvertDataTimeToInt(), 1'700'000'000);
    EXPECT_EQ(Tool::GetLastTime(1'700'000'060), 60);
    EXPECT_EQ(RunLua<std::string>(R"(
        local t = Tool.ServerLongToDataTime(1700000000999)
        return table.concat({t.Year, t.Month, t.Day, t.Hour, t.Minute, t.Second, t.Millisecond, t.DayOfWeek}, " ")
    )"),
              "2023 11 15 6 13 20 999 3");

    setZone("UTC0");
    // The same instant gives a result eight hours smaller here, so the value follows the device's
    // zone and is not plain Unix time.
    EXPECT_EQ(Tool::ConvertDataTimeToInt(), 1'700'000'000 - 8 * 3600);
    EXPECT_EQ(Tool::MinuteStamp(), 133'444'735'800'000'000 / 100'000'000);
}

TEST_F(Helpers, ServeScripts) {
    SetGlobal("file", folder.Write("file", "abc"));
    // A colour that parses is kept in the dictionary, while "gold coin" yields a green of 1 and
    // leaves the count at 1. Once set by hand, the dictionary's colour is used.
    RunLua(R"(
        local p = Tool.GetMiddlePosition(Vector3.New(0, 0, 0), Vector3.New(10, 0, 0), Vector3.New(0, 1, 0), 0.1)
        assert(near(p.x, p.y, p.z, 3, 0, 1) and Tool.TickToFloat(1500) == 1.5)
        assert(Tool.ReplaceStringSpace "a b\t" == "a\194\160b\t")
        assert(Tool.fileToMD5(file) == "900150983cd24fb0d6963f7d28e17f72" and not pcall(Tool.fileToMD5, file .. "x"))

        Tool.HtmlToRGBDic = ColorDictionary.New()
        assert(Tool.CoverHtmlToRGB "#FF0000".g == 0 and Tool.CoverHtmlToRGB "gold coin".g == 1)
        assert(Tool.HtmlToRGBDic.Count == 1 and Tool.HtmlToRGBDic:Get "#FF0000".r == 1)
        Tool.HtmlToRGBDic:Set("gold coin", Color.New(1, 0.5, 0))
        assert(Tool.CoverHtmlToRGB "gold coin".g == 0.5)
    )");
}

TEST_F(Helpers, KeepScriptsTextsAcrossMachines) {
    RunLua(
        "local data = PersistentDataJson.Instance data:SetData('a', '1') data:SetData('b', '2') data:RemoveData 'b'");
    // Closes the machine, so the next RunLua works on a new one and 'a' must come from outside
    // Lua's state. The removed 'b' reads as empty text.
    Destroy(&client->Owner());
    EXPECT_EQ(
        RunLua<std::string>("local data = PersistentDataJson.Instance return data:ReadData 'a' .. data:ReadData 'b'"),
        "1");
}

TEST_F(Helpers, PassPositionsAsNumbers) {
    EXPECT_FAILS(RunLua("LuaAssist.GetMainCameraPos()"), "no main camera");
    SceneObject::New("Camera").AddComponent<Camera>().isMain = true;
    // Factor 0.5 moves the camera from 0 to 5 and then to 7.5, and a factor of 2 stops at 10
    // without overshooting. Under that parent, world 1 is local -9 and local 1 is world 11.
    RunLua(R"(
        LuaAssist.SetMainCameraPos(10, 0, 0, 0.5, true)
        LuaAssist.SetMainCameraPos(10, 0, 0, 0.5, true)
        assert(near(7.5, 0, 0, LuaAssist.GetMainCameraPos()))
        LuaAssist.SetMainCameraPos(10, 0, 0, 2, true)

        local t = SceneObject.New("Child").transform
        t:SetParent(SceneObject.Find("Camera").transform)
        LuaAssist.SetTransformPos(t, 1, 2, 3)
        assert(near(-9, 2, 3, LuaAssist.GetTransformLocalPos(t)))
        LuaAssist.SetTransformLocalPos(t, 1, 2, 3)
        assert(near(11, 2, 3, LuaAssist.GetTransformPos(t)))
        LuaAssist.SetTransformPos(nil, 1, 2, 3)
        assert(near(0, 0, 0, LuaAssist.GetTransformPos(nil)))
        assert(near(0.6, 0, 0.8, LuaAssist.GetNormalized(3, 0, 4)) and near(0, 0, 0, LuaAssist.GetNormalized(1e-6, 0, 0)))
    )");
}

}  // namespace
}  // namespace tamrel
