--- The first screen: the game's name, and a button for each way on.
TitleScreen = Class()

local function AskToQuit()
    UILoadingTemp.ShowTip("确定退出游戏?", true, function() Engine.Quit(0) end)
end

local MENU = {
    { name = "Start", label = "开始游戏", action = require("Mgr/Session").LogIn },
    { name = "Treasury", label = "藏宝阁", action = function() Screens.Fetch("Treasury") end },
    { name = "Settings", label = "画面设置", action = function() Screens.Open("SettingsScreen") end },
    { name = "Quit", label = "退出游戏", action = AskToQuit },
}

function TitleScreen:OnOpen()
    Sounds.PlayMusic("music/theme")
    self.version.text = "版本 " .. MobileUtility.GetAPPVersion()
    for _, entry in ipairs(MENU) do
        local item = Screens.AddItem(self.menuItem, entry.name)
        item:GetComponentInChildren(Text).text = entry.label
        item:GetComponent(Button).onClick:AddListener(entry.action)
    end
end
