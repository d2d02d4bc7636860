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

return steps
