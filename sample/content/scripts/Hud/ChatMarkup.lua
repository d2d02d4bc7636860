--- Turns what players type into the markup of a LinkImageText: "#1" is a face, and "[宝剑]" a link to that item.
local ChatMarkup = {}

local ITEMS = {
    ["宝剑"] = "攻击 +12。剑身映着月光。",
    ["葫芦"] = "恢复全部生命。",
    ["玉佩"] = "防御 +8。触手生温。",
}

local ZERO_WIDTH_SPACE = "\226\128\139"

local function Link(item)
    return ITEMS[item] and string.format("<a=1:%s><color=#5fd0ff>[%s]</color></a>", item, item)
end

--- Tags that a player has typed stay plain text.
function ChatMarkup.Decorate(line)
    line = line:gsub("<", "<" .. ZERO_WIDTH_SPACE)
    line = line:gsub("#([1-3])", "<quad material=1 name=%1 size=24 width=1 />")
    return (line:gsub("%[([^%[%]]+)%]", Link))
end

local function Contains(box, point)
    return point.x >= box.x and point.x < box.x + box.width and point.y >= box.y and point.y < box.y + box.height
end

--- What there is to say of the item whose link is at this local point of the text, if any.
function ChatMarkup.DescribeLinkAt(text, point)
    for _, link in ipairs(text.m_HrefInfos:ToTable()) do
        for _, box in ipairs(link.boxes:ToTable()) do
            local item = link.name:match(":(.*)")
            if Contains(box, point) then return link.value .. "\n" .. ITEMS[item] end
        end
    end
end

return ChatMarkup
