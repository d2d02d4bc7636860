-- The table of the window in bundles/ui/Hello.json, which names this file.
Hello = { new = function(class) return setmetatable({}, { __index = class }) end }

function Hello:OnAwake()
    print("Hello is open")
end
