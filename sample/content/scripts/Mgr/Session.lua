--- The player's stay on a server, from the login screen to the end of the connection.
local Server = require("Net/Server")
local World = require("World/World")

local Session = {}

local function BackToLogin()
    BigWorld.Instance:RestartGame()
end

local function Begin(welcome)
    Screens.Close("RoleScreen")
    World.Enter(welcome)
    Screens.Open("ChatScreen", string.format("%s，欢迎你。这里还有 %d 位角色。", welcome.player.name, #welcome.others))
    Screens.Open("GameMenu")
    Server.On("Lost", function(reason) UILoadingTemp.ShowTip(reason, false, BackToLogin) end)
end

function Session.LogIn()
    Screens.Show("LoginScreen", Begin)
end

return Session
