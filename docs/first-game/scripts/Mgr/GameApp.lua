-- The root table. Start-up makes it with GameApp:new(), then calls StartUp, and OnTick every frame.
GameApp = { new = function(class) return setmetatable({}, { __index = class }) end }

local PIXEL, MAP_WIDTH, MAP_HEIGHT = 0.02, 20 * 48, 12 * 32 -- A map pixel is 0.02 world units.

function GameApp:StartUp()
    UILoadingTemp.Clear() -- Start-up's window goes; the game's screens come.
    local screen = SceneObject.Clone(EnginePoolMgr.LoadPrefabSync("ui/Hello", "Hello"), UIRoot.Instance.transform)
    screen:GetComponent(UIBridgingWindow):GetLuaTable() -- Makes the screen's table, which fills the screen.

    BigWorld.Instance:GetMapGrid(1, true, MAP_WIDTH, MAP_HEIGHT) -- Where one may walk.
    BigWorld.Instance:GetSceneInfo(1)                             -- What is drawn.

    local hero = SceneObject.New("Hero")
    self.clock = hero:AddComponent(Animation2dControl)
    local body = self.clock:CreateSpriteAnim(1, false, SceneObject.New("Body", hero.transform))
    body:SetMesh("role/hero")
    self.clock.mainSprite = body

    self.mover = hero:AddComponent(MoveControllerClass)
    self.mover:SetLuaTable(self, nil) -- It calls OnMoveBegin and OnMoveEnd below.
    self.mover:SetMoveSpeed(0.26, 0.13) -- Seconds a step, straight and diagonal.
    self.mover:SetGrid(10, 6)
    self.mover:OnStartMove(true)
    self:Play("stand")
    GameRoot.maiPlayer = hero.transform -- The tiles stream in around it.
end

function GameApp:Play(animation)
    self.clock:ChangeAnimation(animation .. self.mover.CurDirection, 0, true)
end

function GameApp:OnMoveBegin() self:Play("walk") end

function GameApp:OnMoveEnd(stepsLeft)
    if stepsLeft == 0 then self:Play("stand") end
end

function GameApp:OnTick()
    if not Input.WasMousePressed(0) then return end
    local place = GameRoot.mainCamera:ScreenToWorldPoint(Input.pointerPosition)
    local cell = Map.Instance:pixelToTile(place.x / PIXEL + MAP_WIDTH / 2, MAP_HEIGHT / 2 - place.z / PIXEL)
    if cell then self.mover:SetAutoPathStep(cell.x, cell.y, true) end
end
