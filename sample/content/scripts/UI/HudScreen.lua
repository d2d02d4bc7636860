--- The player's portrait, bars and one skill, clear of the screen's notch.
HudScreen = Class()

local COOLDOWN = 1.5
local EXPERIENCE_PER_HIT = 0.35 -- As a share of a level.

--- `actor` is the player's. `sweep` strikes all who are near, and tells how many they were.
function HudScreen:OnOpen(actor, sweep)
    self.name, self.level, self.progress = actor.name, 1, 0
    self:ShowTitle()
    self.portrait:SetMeshModelData(actor.model, false, "stand" .. Direction.DOWN, true, false, 100, 0)
    self.skill.onClick:AddListener(function() self:UseSkill(sweep) end)
    Piaoxue.Instance:LoadSprite()
    self:KeepClearOf(MobileUtility.HWGetNotchSize())
end

--- A desktop has no notch of its own, so one is drawn where a phone's would be.
function HudScreen:KeepClearOf(notchPixels)
    local depth = math.ceil(notchPixels / GameRoot.Canvas.sceneObject:GetComponent(Canvas).scaleFactor)
    ScreenAdapter.SetPadding(0, 0, 0, 0)
    ScreenAdapter.SetOff(depth)

    local side = Vector2.New(Screen.orientation == ScreenOrientation.LandscapeRight and 1 or 0, 0.5)
    self.notch.anchorMin, self.notch.anchorMax, self.notch.sizeDelta = side, side, Vector2.New(2 * depth, 420)
    self.notch.sceneObject:SetActive(depth > 0)
end

function HudScreen:ShowTitle()
    self.title.text = string.format("%s  <size=16>%d 级</size>", self.name, self.level)
end

function HudScreen:UseSkill(sweep)
    self:GainExperience(sweep() * EXPERIENCE_PER_HIT)
    self.skill:BeGray()
    Tween.Value(0, 1, COOLDOWN, function(energy) self.bars.NG = energy end, self.skill)
        :WithEase(Ease.Linear)
        :WhenDone(function() self.skill:BeNormal() end)
end

function HudScreen:GainExperience(share)
    self.progress = self.progress + share
    while self.progress >= 1 do
        self.progress, self.level = self.progress - 1, self.level + 1
        self.experience:AddQueue(1, false)
    end
    self.experience:AddQueue(self.progress, false)
    self:ShowTitle()
end
