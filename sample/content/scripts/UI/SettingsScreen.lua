--- Switches the picture's effects, over a small scene that shows what each one does.
SettingsScreen = Class()

local SWITCHES = {
    { name = "Bloom", label = "泛光", set = BigWorld.GlobalBloom },
    { name = "Fog", label = "雾", set = function(on) CB_Renderer.globalSceneData.useHeightFog = on end },
    { name = "Shadows", label = "阴影", set = BigWorld.GlobalShadow },
}

local function AddSwitch(template, switch, place)
    local object = Screens.AddItem(template, switch.name)
    object.transform.siblingIndex = place
    object:GetComponentInChildren(Text).text = switch.label

    local function Set(on)
        switch.off = not on
        switch.set(on)
    end
    Set(not switch.off)
    local toggle = object:GetComponent(Toggle)
    toggle.isOn = not switch.off
    toggle.onValueChanged:AddListener(Set)
end

function SettingsScreen:OnOpen()
    self.stage = SceneObject.Clone(self.stageTemplate)
    local guardian = SceneObject.Clone(self.guardianTemplate, self.stage.transform):GetComponent(FbxBridgingClass)
    guardian.transform.localEulerAngles = Vector3.New(0, 170, 0)
    guardian:PlayRim(Color.New(1, 1, 1), 4, 0, 10)
    Screens.ShowOnly("SettingsScreen")
    GameRoot.HudLayout.sceneObject:SetActive(false)

    for place, switch in ipairs(SWITCHES) do
        AddSwitch(self.switch, switch, place)
    end
    self.dissolve.onClick:AddListener(function() guardian:PlayDissolve(2, 0, Color.New(1, 0.55, 0.15)) end)
    self.close.onClick:AddListener(function() Screens.Close("SettingsScreen") end)
end

function SettingsScreen:ClearMySelf()
    if not IsNull(self.stage) then SceneObject.Destroy(self.stage) end
    Screens.ShowOnly(nil)
    GameRoot.HudLayout.sceneObject:SetActive(true)
end
