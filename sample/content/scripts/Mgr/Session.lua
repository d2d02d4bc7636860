--- The player's stay on a server, from the login screen to the end of the connection.
local Server = require("Net/Server")

local Session = {}

local function Begin(welcome)
    Screens.Close("LoginScreen")
    Screens.Open("ChatScreen", string.format("%s，欢迎你。这里还有 %d 位角色。", welcome.player.name, #welcome.others))
    Screens.Open("GameMenu")
    Server.On("Lost", function(reason) UILoadingTemp.ShowTip(reason, false, Session.LogIn) end)
end

function Session.LogIn()
    Screens.Show("LoginScreen", Begin)
end

return Session
