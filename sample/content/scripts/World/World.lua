--- The village, the figures of everyone in it, and the camera that follows the player's.
local Figure = require("World/Figure")
local Nameplate = require("Hud/Nameplate")
local Server = require("Net/Server")

local World = { figures = {} } -- By the id that the server has given them.

local MAP_ID, MAP_WIDTH, MAP_HEIGHT = 1, 64 * 48, 49 * 32 -- In pixels.
local PIXEL = 0.02
local HALF_HEIGHT = 360 * PIXEL
local TILED_HALF_WIDTH = 13.5 * 48 * PIXEL -- Tiles reach no further from the player, so a wide screen looks closer.
local SWEEP_REACH = 4 -- In cells.
local WEAPONS = { ["role/hero"] = "weapon/sword", ["role/guard"] = "weapon/sword" }

local focus

local function Clamp(value, limit)
    return math.max(-limit, math.min(value, limit))
end

--- The camera and the tiles follow a point that stays with the player but keeps the map's edges out of sight.
local function MoveFocus()
    GameRoot.mainCamera.orthographicSize = math.min(HALF_HEIGHT, TILED_HALF_WIDTH * Screen.height / Screen.width)
    local place, halfHeight = World.player.transform.position, GameRoot.mainCamera.orthographicSize
    local x = Clamp(place.x, MAP_WIDTH / 2 * PIXEL - halfHeight * Screen.width / Screen.height)
    local z = Clamp(place.z, (MAP_HEIGHT / 2 - 32) * PIXEL - halfHeight)
    -- Whole pixels, or the tiles would shimmer.
    focus.position = Vector3.New(math.floor(x / PIXEL) * PIXEL, 0, math.floor(z / PIXEL) * PIXEL)
end

local function FigureOn(cell)
    for _, figure in pairs(World.figures) do
        if figure ~= World.player and figure.mover:IsStandItem(cell) then return figure end
    end
end

--- A tap on a neighbour strikes at it; any other leads to that cell, or as near as can be.
local function Tap(point)
    local place = GameRoot.mainCamera:ScreenToWorldPoint(point)
    local cell = Map.Instance:pixelToTile(place.x / PIXEL + MAP_WIDTH / 2, MAP_HEIGHT / 2 - place.z / PIXEL)
    local other = FigureOn(cell)
    if other and World.player.mover:TileDistance(cell) == 1 then
        World.player:Attack(other)
    elseif cell and World.player:WalkTo(cell.x, cell.y) then
        Server.Send("Walk", { to = { x = cell.x, y = cell.y } })
    end
end

local function OnTick()
    local point = Input.pointerPosition
    if Input.WasMousePressed(0) and not Tool.IsPointerOverUIObject(point) then Tap(point) end
end

--- The figures within the reach of the player's sweep.
function World.Neighbours()
    local near = {}
    for _, figure in pairs(World.figures) do
        local distance = World.player.mover:TileDistance(figure.mover.CurGrid)
        if figure ~= World.player and distance <= SWEEP_REACH then near[#near + 1] = figure end
    end
    return near
end

local function Sweep()
    local near = World.Neighbours()
    for _, figure in ipairs(near) do
        World.player:Attack(figure)
    end
    return #near
end

local function Add(actor, nameColor)
    local figure = Figure:new(actor.name, actor.model, WEAPONS[actor.model], actor.cell.x, actor.cell.y)
    figure.nameplate = Nameplate:new(figure, nameColor or "#ffffff", Screens.Get("HudScreen").healthBar)
    World.figures[actor.id] = figure
    return figure
end

local function Remove(id)
    if World.figures[id] then World.figures[id]:Destroy() end
    World.figures[id] = nil
end

--- Takes the server's "Welcome" message.
function World.Enter(welcome)
    BigWorld.Instance:GetMapGrid(MAP_ID, true, MAP_WIDTH, MAP_HEIGHT)
    BigWorld.Instance:GetSceneInfo(MAP_ID)
    Screens.Open("HudScreen", welcome.player, Sweep)
    World.player = Add(welcome.player, "#9dff8a")
    for _, actor in ipairs(welcome.others) do
        Add(actor)
    end
    Server.On("Entered", function(entered) Add(entered.actor) end)
    Server.On("Left", function(left) Remove(left.id) end)
    Server.On("Walked", function(walked) World.figures[walked.id]:WalkTo(walked.to.x, walked.to.y) end)

    focus = SceneObject.New("Focus").transform
    CamerResou.Instance.tf = focus
    -- Tiles lie one row lower than their cells, so those around the focus itself would leave a gap at the top.
    GameRoot.maiPlayer = SceneObject.New("Tiles", focus).transform
    GameRoot.maiPlayer.localPosition = Vector3.New(0, 0, 32 * PIXEL)
    MoveFocus()
    FrameEvents.tick:AddListener(OnTick)
    FrameEvents.lateTick:AddListener(MoveFocus)
end

return World
