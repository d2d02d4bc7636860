--- The village, the player's figure in it, and the camera that follows that.
local Figure = require("World/Figure")

local World = {}

local MAP_ID, MAP_WIDTH, MAP_HEIGHT = 1, 64 * 48, 49 * 32 -- In pixels.
local PIXEL = 0.02

local focus

local function Clamp(value, limit)
    return math.max(-limit, math.min(value, limit))
end

--- The camera and the tiles follow a point that stays with the player but keeps the map's edges out of sight.
local function MoveFocus()
    local place, halfHeight = World.player.transform.position, GameRoot.mainCamera.orthographicSize
    local x = Clamp(place.x, MAP_WIDTH / 2 * PIXEL - halfHeight * Screen.width / Screen.height)
    local z = Clamp(place.z, (MAP_HEIGHT / 2 - 32) * PIXEL - halfHeight)
    -- Whole pixels, or the tiles would shimmer.
    focus.position = Vector3.New(math.floor(x / PIXEL) * PIXEL, 0, math.floor(z / PIXEL) * PIXEL)
end

--- Walks to the cell under a point of the screen, or as near as it can.
function World.WalkToPoint(point)
    local place = GameRoot.mainCamera:ScreenToWorldPoint(point)
    local cell = Map.Instance:pixelToTile(place.x / PIXEL + MAP_WIDTH / 2, MAP_HEIGHT / 2 - place.z / PIXEL)
    if cell then World.player:WalkTo(cell.x, cell.y) end
end

local function OnTick()
    local point = Input.pointerPosition
    if Input.WasMousePressed(0) and not Tool.IsPointerOverUIObject(point) then World.WalkToPoint(point) end
end

function World.Enter(x, y)
    BigWorld.Instance:GetMapGrid(MAP_ID, true, MAP_WIDTH, MAP_HEIGHT)
    BigWorld.Instance:GetSceneInfo(MAP_ID)
    World.player = Figure:new("hero", "sword", x, y)

    focus = SceneObject.New("Focus").transform
    GameRoot.maiPlayer, CamerResou.Instance.tf = focus, focus
    MoveFocus()
    FrameEvents.tick:AddListener(OnTick)
    FrameEvents.lateTick:AddListener(MoveFocus)
end

return World
