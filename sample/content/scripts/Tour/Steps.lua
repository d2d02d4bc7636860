--- The tour of the sample. Each step goes on from where the last one ended, and its name is that of its picture.
local Player = require("Tour/Player")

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

Step("chat", function()
    Player.Press("LoginScreen/Servers/Enter")
    Player.Press("ChatScreen/Panel/Input")
    Player.Do("text 大家好")
    Player.Do("key Enter")
    local screen = Screens.Get("ChatScreen")
    Player.WaitFor("the words to come back", function() return screen.log.text:find("大家好") end)
    Player.WaitFor("the server's time", function() return screen.clock.text ~= "" end)
end)

return steps
