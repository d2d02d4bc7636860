--- The kinds of things that there are, and the stacks of them in the player's bag.
local Goods = { bag = {} }

local KINDS = {
    { name = "青霜剑", icon = "sword", price = 480 },
    { name = "紫金葫芦", icon = "gourd", price = 120 },
    { name = "平安玉璧", icon = "jade", price = 260 },
    { name = "云隐通宝", icon = "coin", price = 10 },
}

--- Gives a kind for any number.
function Goods.Kind(number)
    return KINDS[(number - 1) % #KINDS + 1]
end

function Goods.ShowIcon(image, kind)
    image:SetSprite("ui/Treasury", kind and kind.icon or "")
end

for slot = 1, 45 do
    Goods.bag[slot] = { kind = Goods.Kind(slot + math.floor(slot / 5)), count = slot * 7 % 20 + 1 }
end

return Goods
