--- A character on the map: a body and perhaps a weapon, which face the way it walks.
local Figure = Class()

local BODY, WEAPON = 1, 2
local STEP_SECONDS, FRAME_SECONDS = 0.26, 0.09
local ORDERS_PER_ROW = 20 -- As the map's objects have them, whose rows start one cell further down.

--- Seen from these sides, the weapon hand is behind the body.
local WEAPON_BEHIND = { [Direction.UP] = true, [Direction.LEFT_UP] = true, [Direction.LEFT] = true }

function Figure:Init(name, model, weapon, x, y)
    self.object = SceneObject.New(name)
    self.transform = self.object.transform
    self.clock = self.object:AddComponent(Animation2dControl)
    self.body = self:AddPart(BODY, model)
    self.weapon = weapon and self:AddPart(WEAPON, weapon)
    self.clock.mainSprite = self.body

    self.mover = self.object:AddComponent(MoveControllerClass)
    self.mover:SetLuaTable(self, nil)
    self.mover:SetMoveSpeed(STEP_SECONDS, STEP_SECONDS / 2)
    self.mover:SetGrid(x, y)
    self.mover:SetDirector(Direction.DOWN)
    self.mover:OnStartMove(true)
    self:Play("stand")
end

--- Frames load when their animation is first asked for, so a figure would blink at each new turn. This asks for all.
local function LoadFrames(part)
    for _, animation in ipairs({ "stand", "walk", "attack" }) do
        for direction = 0, 7 do
            part:GetAnimCount(animation .. direction, 0)
        end
    end
end

function Figure:AddPart(type, model)
    local part = self.clock:CreateSpriteAnim(type, false, SceneObject.New(model, self.transform))
    part:SetLuaTable({ ModelDataFinish = function() LoadFrames(part) end })
    part:SetMesh(model)
    return part
end

function Figure:Play(animation)
    local direction = self.mover.CurDirection
    self.clock.animTime = animation == "stand" and 2 * FRAME_SECONDS or FRAME_SECONDS
    self.clock:ChangeAnimation(animation .. direction, 0, animation ~= "attack")

    local order = (self.mover.NextGrid.y - 1) * ORDERS_PER_ROW + 10
    self.body:SetSortingOrder(order)
    if self.weapon then self.weapon:SetSortingOrder(order + (WEAPON_BEHIND[direction] and -1 or 1)) end
end

--- Tells whether there is a way.
function Figure:WalkTo(x, y)
    return self.mover:SetAutoPathStep(x, y, true)
end

function Figure:Attack(target)
    self.mover:SetAttackDirector(target.mover.CurGrid)
    self:Play("attack")
    self.mover:PlayAnim(6 * FRAME_SECONDS, "stand")
    target.nameplate:Hurt(Random.Integer(60, 140))
end

function Figure:Destroy()
    self.nameplate:Destroy()
    SceneObject.Destroy(self.object)
end

-- The movement controller calls these.

function Figure:OnMoveBegin()
    self:Play("walk")
end

function Figure:OnMoveEnd(stepsLeft)
    if stepsLeft == 0 then self:Play("stand") end
end

Figure.OnPlayNextAnim = Figure.Play

return Figure
