--- The tour's stops at the HUD, once the player is in the village.
local Player = require("Tour/Player")

local NOTCH = 64
local PARTS = { "Safe/Card", "Safe/Skill", "Safe/Experience", "ChatScreen/Panel", "GameMenu/Row" }

local function SetScreen(width, orientation, notch)
    BigWorld.SetWH(width, 720)
    Screen.orientation = ScreenOrientation[orientation]
    Wait.Seconds(0.1)
    Screens.Get("HudScreen"):KeepClearOf(notch)
end

local function AssertBetween(left, right)
    Canvas.UpdateAll()
    for _, path in ipairs(PARTS) do
        for _, corner in ipairs(Player.Find(path).transform:WorldCorners():ToTable()) do
            local x = RectTransform.WorldToScreen(corner, GameRoot.UICam).x
            assert(x > left - 0.5 and x < right + 0.5, path .. " reaches under the notch")
        end
    end
end

return function(Step)
    for _, screen in ipairs({ { "4x3", 960 }, { "16x9", 1280 }, { "20x9", 1600 } }) do
        local shape, width = unpack(screen)
        Step(shape .. "-notch-left", function()
            SetScreen(width, "LandscapeLeft", NOTCH)
            AssertBetween(NOTCH, width)
        end)
        Step(shape .. "-notch-right", function()
            SetScreen(width, "LandscapeRight", NOTCH)
            AssertBetween(0, width - NOTCH)
        end)
    end

    Step("no-notch", function()
        SetScreen(1280, "LandscapeLeft", 0)
    end)

    Step("link", function()
        Player.Press("ChatScreen/Panel/Input")
        Player.Do("text 捡到一把[宝剑] #1#2 <b>谁要</b> #3")
        Player.Do("key Enter")
        local links = Screens.Get("ChatScreen").log.m_HrefInfos
        Player.WaitFor("the link", function() return links.Count > 0 and links[0].boxes.Count > 0 end)
        local box = links[0].boxes[0]
        Player.Press("ChatScreen/Panel/View/Log", { x = box.x + box.width / 2, y = box.y + box.height / 2 })
        assert(Player.Find("Tip/Card/Content"):GetComponent(Text).text:find("攻击"))
    end)
end
