/*
 * Works toggles, images, the spotlight mask and tutorial nodes from Lua and with clicks, as the
 * scripts of a game would. Script callbacks write to a shared list of notes, and the tests compare
 * it as one string, which checks the order, arguments and number of calls together. Loading an
 * image takes several frames, so those tests step until a sprite or a log entry appears before
 * they read pixels.
 */
#include "engine/render/sprite.h"
#include "engine/ui/graphics/image.h"
#include "formats/bundle_file.h"
#include "support/http_server.h"
#include "support/logged.h"
#include "support/test_widgets.h"

namespace tamrel {
namespace {

using namespace colors;

class ControlWidgets : public TestWidgets {
protected:
    /// The toggles "A", "B" and "C" in a row, each with the children "On" and "Off".
    void ShowToggles(std::string_view group, std::string_view toggle) {
        std::vector<std::string> toggles;
        // The toggles stand at x = -110, 0 and 110 from the middle, so that a click at the centre
        // of one does not meet another.
        for (int index = 0; index < 3; ++index)
            toggles.push_back(fmt::format(R"({{"name": "{}", "components": {{"Image": {{}}, {},
                "RectTransform": {{"anchoredPosition": [{}, 0]}}}},
              "children": [{{"name": "On", "components": {{"Image": {{}}}}}}, {{"name": "Off", "components": {{"Image": {{}}}}}}]}})",
                                          char('A' + index), toggle, index * 110 - 110));
        Show(fmt::format(R"({{"name": "Tabs", "components": {{"RectTransform": {{}}, "{}": {{}}}}, "children": [{}]}})",
                         group, fmt::join(toggles, ",")));
    }

    // The image surrounds the pixel (25, 25), which the tests read, and scripts reach it as the
    // global "icon".
    Image& ShowImage() {
        Image& image = AddRect("Icon", {0, 0, 50, 50}).AddComponent<Image>();
        SetGlobal("icon", Ref(image));
        return image;
    }

    static Bytes Png(int side, Color32 color) { return EncodePng(Picture(side, side, color)); }
};

TEST_F(ControlWidgets, TabsSwitchOffBeforeTheNextSwitchesOn) {
    ShowToggles("TamrelToggleGroup", R"("TamrelToggle": {"m_Group": "..", "m_OnState": "On", "m_OffState": "Off"})");
    RunLua(R"(for _, name in ipairs({"A", "B", "C"}) do
                  local toggle = get("Tabs/" .. name, TamrelToggle)
                  toggle.onValueChanged = function(on) note(name, on, toggle.isOn) end
                  _G[name] = toggle
              end
              A:SetInitValue(true); C.interactable = false)");
    for (const char* path : {"Tabs/B", "Tabs/B", "Tabs/C"}) Click(CenterOf(path));
    // Each callback runs before its toggle's state changes, so the two values differ. The initial
    // value, the second click on B and the click on the disabled C leave no note.
    EXPECT_EQ(Notes(), "A(false,true) B(true,false)");
    EXPECT_TRUE(Find("Tabs/B/On").ActiveSelf() && !Find("Tabs/B/Off").ActiveSelf() && !Find("Tabs/A/On").ActiveSelf());

    // Without a group B may be switched off, but the function in "position" is asked first and
    // gets the id. Until "allowed" is set it returns false, and the click changes nothing.
    RunLua("B.group = nil; B.id = 4; B.position = function(id) note('asked', id); return allowed == true end");
    Click(CenterOf("Tabs/B"));
    RunLua("allowed = true");
    Click(CenterOf("Tabs/B"));
    EXPECT_EQ(Notes(), "asked(4) asked(4) B(false,true)");
}

TEST_F(ControlWidgets, AToggleWithSeveralGraphicsFadesThemUpToTheFirstGap) {
    ShowToggles("ToggleGroupEx", R"("ToggleEx": {"group": "..", "graphic": ["On", null, "Off"]})");
    // A is switched on before it has a listener, so this leaves no note.
    Click(CenterOf("Tabs/A"));
    RunLua(
        R"(for _, name in ipairs({"A", "B"}) do get("Tabs/" .. name, ToggleEx).onValueChanged:AddListener(noting(name)) end
              get("Tabs/B", ToggleEx).IsOn = true)");
    StepSeconds(0.2);
    // Setting IsOn from a script tells A, which the group switches off, but not B itself.
    EXPECT_EQ(Notes(), "A(false)");
    EXPECT_EQ(Find<Image>("Tabs/A/On").Tint().a, 0);
    // The empty entry ends the list of graphics, so "Off" keeps its full alpha although A is off.
    EXPECT_EQ(Find<Image>("Tabs/A/Off").Tint().a, 1);
    EXPECT_EQ(Find<Image>("Tabs/B/On").Tint().a, 1);
    // The toggles count from 0, so 3 is one past the last.
    EXPECT_THROW(RunLua("get('Tabs', ToggleGroupEx):SetTogIsOn(3, true)"), ScriptError);
}

TEST_F(ControlWidgets, ASilentSetLeavesTheGroupAndTheLookAlone) {
    ShowToggles("ToggleGroup", R"("Toggle": {"group": "..", "graphic": "On"})");
    RunLua(R"(local a, b = get("Tabs/A", Toggle), get("Tabs/B", Toggle)
        GuiTool.Toggle_AddListener(a, noting("A"))
        get("Tabs", ToggleGroup):SetTogIsOn(0, true)
        a:NoCallBackSet(false); b.Nc_isOn = true
        note("on", GuiTool.Toggle_GetIsOn(a), b.isOn))");
    StepSeconds(0.2);
    // Only the set through the group reaches A's listener. The silent sets end with both toggles
    // on, which the group would not otherwise allow, and B's graphic stays hidden.
    EXPECT_EQ(Notes(), "A(true) on(true,true)");
    EXPECT_EQ(Find<Image>("Tabs/B/On").Tint().a, 0);
}

TEST_F(ControlWidgets, AnImageLoadsItsSpriteFromABundle) {
    const Bytes red = Png(8, kRed), blue = Png(8, kBlue);
    BundleFile bundle{"icons"};
    bundle.entries = {EntryOfFile("red.png", red), EntryOfFile("blue.png", blue)};
    WriteFile(Config::PlatformFolder() + "/icons.tamrel", bundle.Write());
    const Image& image = ShowImage();
    const auto request = [&](std::string_view script, Color32 expected) {
        RunLua(script);
        EXPECT_TRUE(StepUntil([&] { return image.GetSprite(); })) << script;
        Step();
        EXPECT_THAT(ScreenPixel(25, 25), IsColor(expected)) << script;
    };
    // The second request is for the same sprite, and its callback is not run. The true in the
    // first gives the rectangle the sprite's own size, 8 by 8.
    request("icon:SetSprite('icons', 'red', noting('a'), true); icon:SetSprite('icons', 'red', noting('b'))", kRed);
    EXPECT_EQ(Notes(), "a(_)");
    EXPECT_EQ(image.GetRectTransform().Size(), Vector2(8));
    request("icon:SetSprite('icons', 'blue')", kBlue);
    request("icon:SetSprite('icons', ''); assert(not icon.sprite); icon:SetSprite('icons', 'blue')", kBlue);
    // Grey takes the weight of blue in brightness: 0.114 * 255 is about 29.
    request("icon:SetGray()", {29, 29, 29});
    request("icon:SetNormal()", kBlue);

    // The image goes right after it has asked for a sprite; the frames after that give a late
    // answer time to arrive.
    RunLua("icon:SetSprite('icons', 'red'); SceneObject.Destroy(icon.sceneObject)");
    Step(2);
}

TEST_F(ControlWidgets, AnImageShowsOnlyItsLastDownloadThatDecodes) {
    HttpServer server;
    server.Serve("/red", Png(4, kRed));
    server.Serve("/blue", Png(6, kBlue));
    server.Serve("/junk", "junk");
    const Image& image = ShowImage();
    SetGlobal("url", server.Url());
    // The pictures differ in size as well as colour, so the 6 by 6 below proves that the second
    // request won.
    RunLua("icon:SetNetSprite(url .. '/red', true); icon:SetNetSprite(url .. '/blue', true)");
    ASSERT_TRUE(StepUntil([&] { return image.GetSprite(); }));
    RunLua("icon:SetNetSprite(url .. '/junk', false)");
    // The failure is logged under the object's path. Waiting for it makes sure that the junk has
    // been dealt with before the old picture is checked.
    ASSERT_TRUE(StepUntil([] { return ClaimLogged("Canvas/Icon") > 0; }));
    EXPECT_THAT(ScreenPixel(25, 25), IsColor(kBlue));
    EXPECT_EQ(image.GetRectTransform().Size(), Vector2(6));
}

TEST_F(ControlWidgets, TheSpotlightClosesInOnItsTargetAndTakesOneClick) {
    GameRoot::Canvas = canvas.GetTransform();
    AddPanel("Back", {0, 0, 400, 300});
    AddRect("Target", {70, 60, 60, 80}).AddComponent<Image>();
    AddRect("Mask", {0, 0, 400, 300}).AddComponent<Image>();
    RunLua(R"(mask = get("Mask", Image).sceneObject:AddComponent(GuideMask)
        mask.target = get("Target", Image); mask:Init(noting("click")); mask:AnimCircle(); mask:PlayEffect())");
    // This is the distance from the target's centre (100, 100) to its corners: the root of 30 * 30
    // + 40 * 40. It works as a radius, as the pixels at 45 and 70 from the centre show.
    EXPECT_EQ(RunLua<float>("return mask.diameter"), 50);
    Step();
    // The circle is still wide in the first frame and leaves a point 150 away uncovered.
    EXPECT_THAT(ScreenPixel(250, 100), IsColor(kWhite));
    StepSeconds(1);
    EXPECT_THAT(ScreenPixel(145, 100), IsColor(kWhite));
    EXPECT_THAT(ScreenPixel(170, 100), IsColor({89, 89, 89}));

    Click({150, 150});
    // The callback is used up by the first click, so this one is not noted; Init sets a new one.
    Click({150, 150});
    RunLua("note('plays', mask.curCount); mask:Init(noting('beside'))");
    // This is 51 from the centre, just outside the circle. The click is still reported, and the
    // effect plays again.
    Click({151, 100});
    RunLua("note('plays', mask.curCount, mask.playing)");
    EXPECT_EQ(Notes(), "click plays(1) beside plays(2,true)");
}

TEST_F(ControlWidgets, TutorialNodesRegisterOnceTheirScriptRuns) {
    const std::string node = R"({"name": "Node", "components": {"GuideNode": {"step_id": 3}}})";
    WriteChunk("UI/Common/LuaGuideNode", "error('broken')");
    // The broken script is reported once, and destroying the node adds no second error.
    Destroy(&Show(node));
    EXPECT_EQ(ClaimLogged("stack traceback"), 1);

    WriteChunk("UI/Common/LuaGuideNode",
               "note('run'); LuaGuideNode = {CallGuideMgr = noting('in'), CancelTran = noting('out')}");
    Destroy(&Show(node));
    Show(node);
    RunLua("get('Node', GuideNode):SetStepID(5)");
    // The script is tried again after its failure, but runs once for both later nodes. Destroying
    // a node calls out with the step it came in with, and SetStepID calls in again without the
    // fourth argument.
    EXPECT_EQ(Notes(), "run in(_,_,3,-1) out(_,_,3,-1) in(_,_,3,-1) in(_,_,5)");
}

}  // namespace
}  // namespace tamrel
