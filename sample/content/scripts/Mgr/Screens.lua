--- Opens and closes screens by name. The screen "Bag" is the template bundles/ui/Bag.json, whose UIBridgingWindow
--- names its class, scripts/UI/Bag.lua. That class may have `OnOpen(...)`, and `ClearMySelf()` for when it closes.
Screens = {}

local open = {}

--- The screen's table while it is open.
function Screens.Get(name)
    return open[name]
end

--- Opens a screen over the others, and gives its table.
function Screens.Open(name, ...)
    Screens.Close(name)
    local template = assert(EnginePoolMgr.LoadPrefabSync("ui/" .. name, name), "there is no screen " .. name)
    local object = SceneObject.Clone(template, UIRoot.Instance.transform)
    local screen = object:GetComponent(UIBridgingWindow):GetLuaTable()
    open[name] = screen
    if screen.OnOpen then screen:OnOpen(...) end
    return screen
end

--- Opens a screen over the others once its bundle has arrived, which may take a download. The bundle goes again when
--- the screen closes.
function Screens.Fetch(name)
    local receiver = {}
    function receiver.OnArrival(_, window)
        Screens.Close(name)
        window.transform:SetParent(UIRoot.Instance.transform, false)
        local screen = window:GetLuaTable()
        open[name] = screen
        if screen.OnOpen then screen:OnOpen() end
    end
    EnginePoolMgr.LoadPool("ui/" .. name, name):AddFinish(receiver, "OnArrival")
end

--- Opens a screen in place of all the others.
function Screens.Show(name, ...)
    Screens.CloseAll()
    return Screens.Open(name, ...)
end

--- Hides every screen but the one named; without a name, shows them all again.
function Screens.ShowOnly(shown)
    for name, screen in pairs(open) do
        if not IsNull(screen.sceneObject) then screen.sceneObject:SetActive(not shown or name == shown) end
    end
end

--- Shows a copy of a hidden template of a screen, beside it under the same parent, such as a row of a list.
function Screens.AddItem(template, name)
    local item = SceneObject.Clone(template, template.transform.parent)
    item.name = name
    item:SetActive(true)
    return item
end

function Screens.Close(name)
    local screen = open[name]
    open[name] = nil
    if screen then SceneObject.Destroy(screen.sceneObject) end
end

function Screens.CloseAll()
    for name in pairs(open) do
        Screens.Close(name)
    end
end
