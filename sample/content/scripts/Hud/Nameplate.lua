--- What floats over a figure: its name, its health bar, and the damage that it takes.
local Nameplate = Class()

local HEAD = 1.62 -- How far up the screen the bar is from the figure's place, in world units.
local FULL_HEALTH = 400
local NUMBER_SIZE, NUMBER_SECONDS = 36, 0.9

--- `healthBar` is a template with a PlayerHpSlider and a TargetFollow.
function Nameplate:Init(figure, color, healthBar)
    self.health = FULL_HEALTH

    -- The map lies flat under the camera, and so must the name.
    self.anchor = SceneObject.New("Nameplate", figure.transform).transform
    self.anchor.localPosition = Vector3.New(0, 0, HEAD)
    self.anchor.localEulerAngles = Vector3.New(90, 0, 0)
    local board = self.anchor.sceneObject:AddComponent(BillBoard)
    local name = board:AddText("Name", self.anchor, Vector3.New(0, 0.3, 0), Vector3.New(0.32, 0.32, 1))
    name.quality, name.outlineWidth = 16, 1.25
    name:Show(figure.object.name)
    name:SetColor(color)

    self.bar = SceneObject.Clone(healthBar, GameRoot.HudLayout)
    self.bar:SetActive(true)
    self.bar:GetComponent(TargetFollow).target = self.anchor
end

--- Nobody dies in the village: whoever runs out of health has all of it again.
function Nameplate:Hurt(damage)
    self.health = self.health > damage and self.health - damage or FULL_HEALTH
    self.bar:GetComponent(PlayerHpSlider).HP = self.health / FULL_HEALTH
    self:FloatNumber("-" .. damage)
end

function Nameplate:FloatNumber(text)
    local hud = GameRoot.HudLayout
    local number = SceneObject.Clone(hud:GetChild(0).sceneObject, hud)
    local mesh = Piaoxue.Instance:GetBloodMesh(text, Color.New(1, 0.95, 0.4, 1), Color.New(1, 0.3, 0.1, 1))
    number:GetComponent(MeshFilter).sharedMesh = mesh
    number:SetActive(true)

    local start = CoordConvert.WorldPointToInRectagle(self.anchor.position, hud, GameRoot.mainCamera, GameRoot.UICam)
    number.transform.localScale = Vector3.New(NUMBER_SIZE, NUMBER_SIZE, 1)
    number.transform.localPosition = Vector3.New(start.x + NUMBER_SIZE / 2, start.y + 20, 0)
    number.transform:LocalMoveTo(Vector3.New(start.x + NUMBER_SIZE / 2, start.y + 80, 0), NUMBER_SECONDS)
    SceneObject.DestroyLater(number, NUMBER_SECONDS)
    SceneObject.DestroyLater(mesh, NUMBER_SECONDS)
end

--- The name goes with the figure.
function Nameplate:Destroy()
    SceneObject.Destroy(self.bar)
end

return Nameplate
