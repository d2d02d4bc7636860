--- The tour of the sample. Each step goes on from where the last one ended, and its name is that of its picture.
local Player = require("Tour/Player")
local World = require("World/World")

local steps = {}

local function Step(name, play)
    steps[#steps + 1] = { name = name, play = play }
end

Step("title", function()
    Player.Find("TitleScreen")
end)

Step("treasury", function()
    Player.Press("TitleScreen/Menu/Treasury")
    Player.Press("Treasury/Card/Jade")
    Player.WaitFor("the music and the chime", function()
        local players = AudioSystem.Instance.transform
        return players.childCount == 2
            and players:GetChild(0).sceneObject:GetComponent(AudioSource).isPlaying
            and players:GetChild(1).sceneObject:GetComponent(AudioSource).isPlaying
    end)
end)

Step("quit-tip", function()
    Player.Press("Treasury/Card/Close")
    Player.Press("TitleScreen/Menu/Quit")
    Player.Find("Tip/Card")
end)

Step("title-again", function()
    Player.Press("Tip/Card/Buttons/Cancel")
end)

Step("login", function()
    Player.Press("TitleScreen/Menu/Start")
    Player.Press("LoginScreen/Servers/List/Server2")
    local screen = Screens.Get("LoginScreen")
    Player.WaitFor("the account and the notices", function() return screen.account and screen.notices.text ~= "" end)
    Wait.Seconds(0.2) -- The mark fades from one server to the other.
end)

Step("role", function()
    local login = Screens.Get("LoginScreen")
    Player.WaitFor("the roles", function()
        if Screens.Get("RoleScreen") then return true end
        -- The login screen offers to enter again after a failure, such as when the server cuts the link.
        if login.enter.interactable then Player.Press("LoginScreen/Servers/Enter") end
    end)
    for _, role in ipairs({ 2, 1 }) do
        Player.Press("RoleScreen/Card/List/Role" .. role)
        assert(Screens.Get("RoleScreen").chosen == role, "role " .. role .. " is not chosen")
    end
    Wait.Seconds(0.2) -- The mark fades from one role to the other.
end)

--- The ground comes from the content server tile by tile, and is black until then.
local function GroundIsWhole()
    Wait.EndOfFrame()
    local picture, black = Texture.ReadScreen(), 0
    for x = 4, Screen.width - 1, 48 do
        for y = 36, Screen.height - 1, 32 do
            local color = picture:GetPixel(x, y)
            if color.r + color.g + color.b == 0 then black = black + 1 end
        end
    end
    SceneObject.Destroy(picture)
    return black < 4 -- A tile has four of the points; the outline of a name may have one or two.
end

Step("walk", function()
    Player.Press("RoleScreen/Card/Enter")
    -- The role screen has no black either, so the ground is looked at only once the world is there.
    Player.WaitFor("the world", function() return World.player end)
    Player.WaitFor("the ground", GroundIsWhole)
    local mover = World.player.mover
    local bridge = GameRoot.mainCamera:WorldToScreenPoint(Map.Instance:GetItem(39, 24).Position)
    Player.Do(string.format("click %f %f", bridge.x, bridge.y))
    Player.WaitFor("the walk to the bridge", function() return mover:IsEqualGrid(39, 24) and mover.PathCount == 0 end)
    Player.WaitFor("the ground", GroundIsWhole)
end)

Step("fight", function()
    local near = Player.WaitFor("somebody to come near", function() return World.Neighbours()[1] end)
    local health = near.nameplate.health
    Player.Press("HudScreen/Safe/Skill")
    assert(near.nameplate.health ~= health, "the sweep hurt nobody")
    Wait.Seconds(0.3) -- The numbers rise.
end)

Step("chat", function()
    Player.Press("ChatScreen/Panel/Input")
    Player.Do("text 大家好")
    Player.Do("key Enter")
    local screen = Screens.Get("ChatScreen")
    Player.WaitFor("the words to come back", function() return screen.log.text:find("大家好") end)
    Player.WaitFor("the server's time", function() return screen.clock.text ~= "" end)
end)

require("Tour/HudSteps")(Step)

Step("bag", function()
    Player.Press("Tip/Card/Buttons/Confirm")
    Player.Press("GameMenu/Row/Bag")
    Player.Drag("Bag/Card/Grid", 0, 200)
    Player.Press("Bag/Card/Grid", { x = 53, y = 0 })
    Wait.Seconds(0.3) -- A click is known to be a single one only after a moment.
end)

Step("shop", function()
    Player.Press("Bag/Card/Close")
    Player.Press("GameMenu/Row/Shop")
    Player.Drag("Shop/Card/Shelf", -300, 0)
    local screen = Screens.Get("Shop")
    Player.WaitFor("the second page", function()
        return math.abs(screen.shelf.scrollRect.horizontalNormalizedPosition - 1 / 3) < 0.001
    end)
    Player.Press("Shop/Card/Shelf", { x = 0, y = 40 })
    Player.WaitFor("the purchase", function() return screen.caption.text:find("已放入背包") end)
end)

Step("ranking", function()
    Player.Press("Shop/Card/Close")
    Player.Press("GameMenu/Row/Ranking")
    Player.Press("Ranking/Card/List/Bar")
    local rows = Screens.Get("Ranking").list.activeItems
    Player.WaitFor("the middle of the list", function() return rows[0].dataIndex > 4000 end)
end)

Step("guide", function()
    Player.Press("Ranking/Card/Close")
    Player.Press("GameMenu/Row/Guide")
    Player.WaitFor("the spotlight to close in", function() return Screens.Get("Guide").mask.exiting end)
end)

Step("settings", function()
    Player.Press("GameMenu/Row/Bag") -- The tutorial ends with a click on the button in its spotlight.
    assert(Screens.Get("Bag") and not Screens.Get("Guide"), "the spotlight's click did not open the bag")
    Player.Press("Bag/Card/Close")
    Player.Press("GameMenu/Row/Settings")
    Player.Find("SettingsScreen/Panel/Fog")
    assert(not GameRoot.HudLayout.sceneObject.activeInHierarchy, "the bars over the figures show through")
end)

Step("dissolve", function()
    Player.Press("SettingsScreen/Panel/Fog")
    assert(not CB_Renderer.globalSceneData.useHeightFog, "the fog is still on")
    Player.Press("SettingsScreen/Panel/Dissolve")
    Wait.Seconds(0.8)
end)

Step("lost", function()
    Player.Press("SettingsScreen/Panel/Close")
    Player.Press("ChatScreen/Panel/Input")
    Player.Do("text /drop")
    Player.Do("key Enter")
    Player.WaitFor("the offer to go back", function()
        local tip = SceneObject.Find("Tip/Card/Content")
        return tip and tip.activeInHierarchy and tip:GetComponent(Text).text:find("断开")
    end)
end)

Step("back", function()
    Player.Press("Tip/Card/Buttons/Confirm")
    Player.AwaitRestart()
end)

Step("login-again", function()
    assert(IsNull(SceneObject.Find("Focus")), "the world is still there")
    Player.Press("TitleScreen/Menu/Start")
    local screen = Screens.Get("LoginScreen")
    Player.WaitFor("the account and the servers", function() return screen.enter.interactable end)
    Wait.Seconds(0.2) -- The button lights up.
end)

return steps
