--- Logs in with the publisher, shows the notices and the servers, and logs in to the one that the player picks.
local json = require("cjson.safe")
local Server = require("Net/Server")

LoginScreen = Class()

local ASK_AGAIN_SECONDS = 3

--- `onWelcome` takes over with the server's "Welcome" message, once the player has chosen a role.
function LoginScreen:OnOpen(onWelcome)
    self.enter.onClick:AddListener(function() self:Enter() end)
    self.back.onClick:AddListener(function() Screens.Show("TitleScreen") end)

    Server.On("Connected", function() Server.Send("Login", { account = self.account }) end)
    Server.On("Roles", function(roles)
        self.entered = true
        Screens.Show("RoleScreen", roles.roles, onWelcome)
    end)
    Server.On("Refused", function(refused) self:Offer(refused.reason) end)
    Server.On("Lost", function(reason) self:Offer(reason) end)

    SDKRoot.Instance:SetLuaTable(self)
    SDKRoot.Instance:Login()
    self:FetchLists()
end

--- Asks for the notices and the servers until both have come: the network may lose a question or its answer.
function LoginScreen:FetchLists()
    Routine.Start(function()
        while not IsNull(self.sceneObject) and not (self.noticesCame and self.serversCame) do
            if not self.noticesCame then SDKRoot.Instance:QueryNotes() end
            if not self.serversCame then SDKRoot.Instance:QueryTree(1) end
            Wait.Seconds(ASK_AGAIN_SECONDS)
        end
    end)
end

function LoginScreen:ClearMySelf()
    SDKRoot.Instance:SetLuaTable(nil)
    for _, name in ipairs({ "Connected", "Roles", "Refused", "Lost" }) do
        Server.On(name, nil)
    end
    if not self.entered then Server.Close() end
end

function LoginScreen:LoginSuceess(text)
    self.account = json.decode(text).uid
    self.accountLabel.text = "账号  " .. self.account
    self:Offer(self.status.text)
end

function LoginScreen:OnNoticeRetEvent(text)
    local notices = json.decode(text)
    if self.noticesCame or type(notices) ~= "table" then return end
    self.noticesCame = true
    local parts = {}
    for index, notice in ipairs(notices) do
        parts[index] = string.format("<color=#f3d487><b>%s</b></color>\n%s", notice.title, notice.text)
    end
    self.notices.text = table.concat(parts, "\n\n")
end

function LoginScreen:QueryTreeEvent(_, text)
    if self.serversCame then return end
    local servers = json.decode(text)
    if type(servers) ~= "table" then return self:Offer("无法获取服务器列表，正在重试...") end
    self.serversCame = true
    self:ListServers(servers)
end

function LoginScreen:ListServers(servers)
    for index, entry in ipairs(servers) do
        local item = Screens.AddItem(self.serverItem, "Server" .. index)
        item.transform:Find("Name"):GetComponent(Text).text = entry.name
        item.transform:Find("State"):GetComponent(Text).text = entry.open and "<color=#8fe3a0>流畅</color>" or "维护"

        local toggle = item:GetComponent(Toggle)
        toggle.interactable = entry.open
        toggle.onValueChanged:AddListener(function(on)
            if on then self.server = entry end
        end)
        if entry.open and not self.server then toggle.isOn = true end
    end
    self:Offer("")
end

--- Shows a line, and lets the player enter once there is an account and a server.
function LoginScreen:Offer(status)
    self.status.text = status
    self.enter.interactable = self.account ~= nil and self.server ~= nil
end

function LoginScreen:Enter()
    self.status.text = "正在进入 " .. self.server.name .. "..."
    self.enter.interactable = false
    Server.Connect(self.server)
end
