--- Plays the clips of the source tree's audio/ folder, by their path without the extension.
Sounds = {}

local ONCE, REPEAT = 1, 2

function Sounds.Play(path)
    AudioSystem.Instance:GetEffectAudio():Set2DProperty(path, 1, ONCE, 0, 1)
end

--- Loops a piece in place of the one that is playing.
function Sounds.PlayMusic(path)
    local player = AudioSystem.Instance:GetBGAudio()
    -- A player that is given the clip which it holds already would stop repeating it.
    player:PutPool()
    player:Set2DProperty(path, 0.6, REPEAT, 0, 1)
end
