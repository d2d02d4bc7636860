--- A corner of the screen for what the players say, with the server's time above it.
local ChatMarkup = require("Hud/ChatMarkup")
local Server = require("Net/Server")

ChatScreen = Class()

local LINES = 7

function ChatScreen:OnOpen(greeting)
    self.lines = {}
    self.log:SetImageFunc(function(image, name)
        image.sprite = self.faces:Find(name).sceneObject:GetComponent(Image).sprite
    end)
    self.log.sceneObject:GetComponent(EventTrigger):Add(EventType.PointerClick, function(tap) self:OnTap(tap) end)
    self:Add(greeting)
    Server.On("Said", function(said) self:Add(said.name .. ": " .. said.text) end)
    self.input.onSubmit:AddListener(function(text)
        if text ~= "" then Server.Send("Say", { text = text }) end
        self.input.text = ""
    end)
    Routine.Start(function()
        while not IsNull(self.clock) do
            self:ShowTime()
            Wait.Seconds(0.25)
        end
    end)
end

function ChatScreen:ClearMySelf()
    Server.On("Said", nil)
end

function ChatScreen:Add(line)
    table.insert(self.lines, ChatMarkup.Decorate(line))
    if #self.lines > LINES then table.remove(self.lines, 1) end
    self.log.text = table.concat(self.lines, "\n")
end

function ChatScreen:OnTap(tap)
    local point = CoordConvert.ScreenPointToWorldPointInRectangle(self.log.transform, tap.position, tap.camera)
    local description = ChatMarkup.DescribeLinkAt(self.log, point)
    if description then UILoadingTemp.ShowTip(description, false) end
end

function ChatScreen:ShowTime()
    local time = Server.now and os.date("%H:%M:%S", Server.now / 1000)
    self.clock.text = time and string.format("服务器时间 %s    延迟 %d ms", time, Server.ping) or ""
end
