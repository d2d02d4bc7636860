-- Vectors, rotations, colours and rectangles. They are plain tables with a metatable, so that the compiler can remove
-- most of them from a hot loop, and the engine copies them whenever they cross.

local setmetatable, type, sqrt = setmetatable, type, math.sqrt

-- Writes the members that differ only in their fields once, and compiles them for each class. In the source,
-- `{a.@ + b.@|, }` repeats the part before the bar for every field, joined by the part after it.
local SHARED = [[
    local Class, name, setmetatable, type = ...
    local function New({@|, }) return setmetatable(FIELDS, Class) end
    Class.New, Class.__index = New, Class
    function Class.Clone(a) return New({a.@|, }) end
    function Class.Unpack(a) return {a.@|, } end
    function Class.__eq(a, b) return {a.@ == b.@| and } end
    function Class.__tostring(a) return ("%s({%g|, })"):format(name, {a.@|, }) end
    function Class.__add(a, b) return New({a.@ + b.@|, }) end
    function Class.__sub(a, b) return New({a.@ - b.@|, }) end
    function Class.__unm(a) return New({-a.@|, }) end
    function Class.__div(a, n) return New({a.@ / n|, }) end
    function Class.__mul(a, b)
        if type(a) == "number" then a, b = b, a end
        if type(b) == "number" then return New({a.@ * b|, }) end
        return New({a.@ * b.@|, })
    end
    function Class.Dot(a, b) return {a.@ * b.@| + } end
    function Class.Lerp(a, b, t)
        t = t < 0 and 0 or t > 1 and 1 or t
        return New({a.@ + (b.@ - a.@) * t|, })
    end
]]

local function define(name, fields, defaults)
    local function forEachField(pattern, separator)
        local parts = {}
        for i, field in ipairs(fields) do
            parts[i] = pattern:gsub("@", field):gsub("DEFAULT", defaults and defaults[field] or 0)
        end
        return table.concat(parts, separator)
    end
    local source = SHARED:gsub("{(.-)|(.-)}", forEachField)
    source = source:gsub("FIELDS", "{" .. forEachField("@ = @ or DEFAULT", ", ") .. "}")
    local class = {}
    assert(loadstring(source, "=" .. name))(class, name, setmetatable, type)
    return class
end

local function defineVector(name, fields)
    local class = define(name, fields)
    local Dot, New, Subtract = class.Dot, class.New, class.__sub

    function class.Length(v) return sqrt(Dot(v, v)) end

    function class.Distance(a, b) return class.Length(Subtract(a, b)) end

    function class.Normalized(v)
        local length = class.Length(v)
        return length > 0.00001 and class.__div(v, length) or New()
    end

    return class
end

Vector2 = defineVector("Vector2", { "x", "y" })
Vector3 = defineVector("Vector3", { "x", "y", "z" })
Vector4 = defineVector("Vector4", { "x", "y", "z", "w" })
Color = define("Color", { "r", "g", "b", "a" }, { a = 1 })
Rect = define("Rect", { "x", "y", "width", "height" })
Quaternion = define("Quaternion", { "x", "y", "z", "w" }, { w = 1 })

local Vector3, Quaternion = Vector3, Quaternion

function Vector3.Cross(a, b)
    return Vector3.New(a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x)
end

function Rect.Contains(r, point)
    return point.x >= r.x and point.x < r.x + r.width and point.y >= r.y and point.y < r.y + r.height
end

-- A rotation times a rotation joins them; a rotation times a vector turns it.
function Quaternion.__mul(a, b)
    if not b.w then
        local twice = Vector3.Cross(a, b) * 2
        return twice * a.w + b + Vector3.Cross(a, twice)
    end
    local v = Vector3.Cross(a, b) + Vector3.Clone(b) * a.w + Vector3.Clone(a) * b.w
    return Quaternion.New(v.x, v.y, v.z, a.w * b.w - Vector3.Dot(a, b))
end

function Quaternion.AngleAxis(degrees, axis)
    local half = math.rad(degrees) / 2
    local v = Vector3.Normalized(axis) * math.sin(half)
    return Quaternion.New(v.x, v.y, v.z, math.cos(half))
end

function Quaternion.FromEuler(x, y, z)
    local about = Quaternion.AngleAxis
    return about(y, Vector3.New(0, 1, 0)) * about(x, Vector3.New(1, 0, 0)) * about(z, Vector3.New(0, 0, 1))
end
