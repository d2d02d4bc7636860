-- Script functions that run over several frames.

local loop = ...
local WaitKind = WaitKind

local stopped = setmetatable({}, { __mode = "k" })

local function resume(routine, ...)
    if stopped[routine] or coroutine.status(routine) ~= "suspended" then return end
    local ok, problem = coroutine.resume(routine, ...)
    if not ok then loop.LogError(debug.traceback(routine, tostring(problem))) end
end

local function wait(kind, seconds)
    local routine = coroutine.running()
    if not routine then error("only a routine can wait: start one with Routine.Start", 3) end
    if type(seconds) ~= "number" then error("the time to wait must be a number, got " .. type(seconds), 3) end
    loop:ResumeAfter(kind, seconds, function() resume(routine) end)
    coroutine.yield()
end

Routine = {}

-- Runs `body` up to its first wait, and gives the routine. An error inside is logged and ends it.
function Routine.Start(body, ...)
    local routine = coroutine.create(body)
    resume(routine, ...)
    return routine
end

-- Gives a function that starts `body` as a new routine each time it is called.
function Routine.Wrap(body)
    return function(...) return Routine.Start(body, ...) end
end

-- The routine does not come back from its present wait, or from its next one.
function Routine.Stop(routine)
    if routine then stopped[routine] = true end
end

Wait = {}

function Wait.NextFrame() wait(WaitKind.GameTime, 0) end

function Wait.Seconds(seconds) wait(WaitKind.GameTime, seconds) end

function Wait.UnscaledSeconds(seconds) wait(WaitKind.UnscaledTime, seconds) end

function Wait.FixedStep() wait(WaitKind.FixedStep, 0) end

function Wait.EndOfFrame() wait(WaitKind.EndOfFrame, 0) end
