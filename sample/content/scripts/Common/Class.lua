--- Makes a class. `new` makes an instance and hands its arguments to `Init`, which is how the framework makes the
--- table of a bridged component too.
function Class(base)
    local class = setmetatable({}, { __index = base })
    class.__index = class

    function class.new(_, ...)
        local instance = setmetatable({}, class)
        if instance.Init then instance:Init(...) end
        return instance
    end

    return class
end
