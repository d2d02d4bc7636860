--- The tour of the sample. Each step goes on from where the last one ended, and its name is that of its picture.
local Player = require("Tour/Player")

local steps = {}

local function Step(name, play)
    steps[#steps + 1] = { name = name, play = play }
end

Step("title", function()
    Player.Find("TitleScreen")
end)

Step("quit-tip", function()
    Player.Press("TitleScreen/Menu/Quit")
    Player.Find("Tip/Card")
end)

Step("title-again", function()
    Player.Press("Tip/Card/Buttons/Cancel")
end)

return steps
