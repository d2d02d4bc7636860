--- The game server. Messages go by their names in protocol/game.proto: `Server.Send("Say", { text = "hello" })`.
--- Listeners also hear "Connected", and "Lost" with a text for the player. `Server.now` is the server's time in Unix
--- milliseconds and `Server.ping` the delay, both nil until the server has answered.
local pb = require("pb")
assert(pb.load(require("Net/Descriptors")))

local Server = {}

local socket
local listeners = {}

--- Sets the one listener of a message; nil takes it off.
function Server.On(name, listener)
    listeners[name] = listener
end

local function Tell(name, ...)
    if listeners[name] then listeners[name](...) end
end

local function Lose(reason)
    Server.Close()
    Tell("Lost", reason)
end

local Clock = {}

function Clock:SetTime(now, _, ping)
    Server.now, Server.ping = now, ping
end

local Link = {}

function Link:OnConnectSuccess()
    local clock = socket.sceneObject:AddComponent(DateMgr)
    clock:SetLuaTable(Clock)
    clock:StartPingTime(socket)
    Tell("Connected")
end

function Link:OnMessage(id, _, body)
    local name = pb.enum("game.Id.Value", id)
    if name then Tell(name, pb.decode("game." .. name, body)) end
end

function Link:OnConnectFaild(code)
    Lose("无法连接服务器 (" .. code .. ")")
end

function Link:OnConnectTimeout()
    Lose("连接服务器超时")
end

function Link:OnServerDic()
    Lose("与服务器的连接已断开")
end

--- Connects to an entry of the server list.
function Server.Connect(entry)
    Server.Close()
    socket = SocketClient.New(Link)
    -- A host that cannot be resolved raises too, after OnConnectFaild has dealt with it.
    pcall(socket.Connect, socket, entry.name, entry.host, entry.port)
end

function Server.Close()
    if not IsNull(socket) then SceneObject.Destroy(socket.sceneObject) end
    Server.now, Server.ping = nil, nil
end

function Server.Send(name, message)
    if IsNull(socket) then return end
    socket:SendByLua(pb.enum("game.Id.Value", name), 0, pb.encode("game." .. name, message))
end

return Server
