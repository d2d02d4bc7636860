--- Plays a list of steps as a player would, saves a picture after each, and quits: with 1 when a step fails.
local Player = {}

local PATIENCE = 240 -- In real seconds. Only a broken step waits this long, even under a sanitizer.
local RESTARTED_IN = "TourRestartedIn"

--- Waits until `condition` gives something, and gives that.
function Player.WaitFor(what, condition)
    local limit = Time.realTime + PATIENCE
    local result = condition()
    while not result do
        assert(Time.realTime < limit, "waited in vain for " .. what)
        Wait.NextFrame()
        result = condition()
    end
    return result
end

--- Waits for an active object, given by the end of its path: "TitleScreen/Menu/Quit".
function Player.Find(path)
    return Player.WaitFor(path, function()
        local object = SceneObject.Find(path)
        return object and object.activeInHierarchy and object
    end)
end

--- Plays one line of a replay file, without its frame number: "key Enter", "text hello".
function Player.Do(event)
    Input.Replay("1 " .. event)
    for _ = 1, 3 do
        Wait.NextFrame()
    end
end

local function ScreenPoint(path, point)
    local object = Player.Find(path)
    Canvas.UpdateAll()
    local rect = object.transform.rect
    point = point or { x = rect.x + rect.width / 2, y = rect.y + rect.height / 2 }
    local world = object.transform:TransformPoint(Vector3.New(point.x, point.y, 0))
    return RectTransform.WorldToScreen(world, object:GetComponentInParent(Canvas).eventCamera)
end

--- Clicks on a point of a UI object, in its local coordinates; without one, on its middle.
function Player.Press(path, point)
    local screen = ScreenPoint(path, point)
    Player.Do(string.format("click %f %f", screen.x, screen.y))
end

--- Drags from the middle of a UI object, so many pixels to the right and up.
function Player.Drag(path, right, up)
    local from = ScreenPoint(path)
    for step, event in ipairs({ "down", "move", "move", "move", "up" }) do
        local share = (step - 1) / 4
        Player.Do(string.format("%s %f %f", event, from.x + right * share, from.y + up * share))
    end
end

local function SavePicture(path)
    Wait.EndOfFrame()
    local picture = Texture.ReadScreen()
    local file = assert(io.open(path, "wb"))
    file:write(picture:EncodePng())
    file:close()
    SceneObject.Destroy(picture)
    print("Tour: " .. path)
    Wait.NextFrame()
end

local function PicturePath(folder, steps, number)
    return string.format("%s/%02d-%s.png", folder, number, steps[number].name)
end

--- The step that a soft restart cut short in this tour, if one did. A tour that was stopped leaves its mark too, but
--- not the picture of the step before in this run's folder.
local function CutShort(steps, pictureFolder)
    local number = tonumber(PersistentDataJson.Instance:ReadData(RESTARTED_IN))
    local before = number and number > 1 and io.open(PicturePath(pictureFolder, steps, number - 1))
    if not before then return nil end
    before:close()
    return number
end

--- A soft restart starts the scripts again, and with them the tour, which then goes on after the step that was cut
--- short. That step's picture shows the game come back.
function Player.Play(steps, pictureFolder)
    local store = PersistentDataJson.Instance
    local cutShort = CutShort(steps, pictureFolder)
    Routine.Start(function()
        local finished, failure = xpcall(function()
            for number = cutShort or 1, #steps do
                store:SetData(RESTARTED_IN, tostring(number))
                if number ~= cutShort then steps[number].play() end
                Wait.NextFrame()
                SavePicture(PicturePath(pictureFolder, steps, number))
            end
        end, debug.traceback)
        store:RemoveData(RESTARTED_IN)
        Engine.Quit(finished and 0 or 1)
        if not finished then error(failure, 0) end
        print("Tour: finished")
    end)
end

--- For a step that ends in a soft restart.
function Player.AwaitRestart()
    Player.WaitFor("the soft restart", function() return false end)
end

return Player
