-- Scripts see the registered classes and the built-ins that docs/lua/ lists; they may set the classes' static fields.
std = "luajit"
globals = {}
for _, file in ipairs({ "docs/lua/built_in.lua", "docs/lua/classes.lua" }) do
    for line in io.lines(file) do
        local name = line:match("^([%a_][%w_]*) = {") or line:match("^function ([%a_][%w_]*)%(")
        if name then globals[#globals + 1] = name end
    end
end
-- The root table that start-up looks for, and the game's classes, are made at the top of a file.
allow_defined_top = true
-- Methods that start-up and the widgets call with the table first need not use it.
self = false
max_line_length = 120
