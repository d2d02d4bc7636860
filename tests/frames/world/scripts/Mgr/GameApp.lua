-- One moment of the tile world, for the frame check: the ground and trees of map 1, two figures and their names. It
-- quits so many frames after start-up, whenever the files came, so that every build draws the same moment.
GameApp = { new = function(class) return setmetatable({}, { __index = class }) end }

local MAP_WIDTH, MAP_HEIGHT = 20 * 48, 12 * 32 -- In pixels.
local FRAMES = 120 -- Time for the tiles and the figures to come, under an emulator too.

local function Name(figure, text, color)
    -- The map lies flat under the camera, and so must the name.
    local anchor = SceneObject.New("Name", figure.transform).transform
    anchor.localPosition = Vector3.New(0, 0, 1.62)
    anchor.localEulerAngles = Vector3.New(90, 0, 0)
    local board = anchor.sceneObject:AddComponent(BillBoard)
    local name = board:AddText("Name", anchor, Vector3.New(0, 0.3, 0), Vector3.New(0.32, 0.32, 1))
    name.quality, name.outlineWidth = 16, 1.25
    name:Show(text)
    name:SetColor(color)
end

local function Figure(model, text, color, x, y)
    local figure = SceneObject.New(text)
    local clock = figure:AddComponent(Animation2dControl)
    local body = clock:CreateSpriteAnim(1, false, SceneObject.New("Body", figure.transform))
    body:SetMesh(model)
    clock.mainSprite = body
    local mover = figure:AddComponent(MoveControllerClass)
    mover:SetGrid(x, y)
    mover:SetDirector(Direction.DOWN)
    mover:OnStartMove(true)
    clock:ChangeAnimation("stand" .. mover.CurDirection, 0, true)
    Name(figure, text, color)
    return figure
end

function GameApp:StartUp()
    UILoadingTemp.Clear()
    BigWorld.Instance:GetMapGrid(1, true, MAP_WIDTH, MAP_HEIGHT)
    BigWorld.Instance:GetSceneInfo(1)
    GameRoot.maiPlayer = Figure("role/hero", "勇者", "#9dff8a", 10, 6).transform -- The tiles stream in around it.
    Figure("role/guard", "守卫", "#ffffff", 13, 4)
    self.frames = 0
end

function GameApp:OnTick()
    self.frames = self.frames + 1
    if self.frames == FRAMES then Engine.Quit(0) end
end
