--- Shows the account's roles, and enters the world as the one that the player picks.
local Server = require("Net/Server")

RoleScreen = Class()

--- `roles` come from the server's "Roles" message; `onWelcome` takes over with its "Welcome".
function RoleScreen:OnOpen(roles, onWelcome)
    self.enter.onClick:AddListener(function()
        self.enter.interactable = false
        Server.Send("Choose", { role = self.chosen - 1 })
    end)
    self.back.onClick:AddListener(function() require("Mgr/Session").LogIn() end)

    Server.On("Welcome", function(welcome)
        self.entered = true
        onWelcome(welcome)
    end)
    Server.On("Lost", function(reason)
        self.status.text = reason
        self.enter.interactable = false
    end)
    self:ListRoles(roles)
end

function RoleScreen:ClearMySelf()
    Server.On("Welcome", nil)
    Server.On("Lost", nil)
    if not self.entered then Server.Close() end
end

function RoleScreen:ListRoles(roles)
    for index, role in ipairs(roles) do
        local item = Screens.AddItem(self.roleItem, "Role" .. index)
        item.transform:Find("Title"):GetComponent(Text).text = role.title
        local portrait = item.transform:Find("Portrait"):GetComponent(UICharSpriteAutoAnimation2D)
        portrait:SetMeshModelData(role.model, false, "stand" .. Direction.DOWN, true, false, 100, 0)

        local toggle = item:GetComponent(Toggle)
        toggle.onValueChanged:AddListener(function(on)
            if on then self.chosen = index end
        end)
        toggle.isOn = index == 1
    end
end
