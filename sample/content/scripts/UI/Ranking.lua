--- Ten thousand names on eight rows.
Ranking = Class()

local ENTRIES, ROWS_IN_VIEW = 10000, 7
local FAMILIES = { "李", "慕容", "叶", "沈", "上官", "陆", "苏" }
local NAMES = { "清风", "无涯", "听雨", "长歌", "星河", "若水", "远山", "知秋", "望舒" }

local function FindLabels(cell)
    cell.comp = {}
    for _, name in ipairs({ "Rank", "Name", "Power" }) do
        cell.comp[name] = cell.rect:Find(name):GetComponent(Text)
    end
end

local function Fill(cell)
    local index = cell.dataIndex
    cell.comp.Rank.text = tostring(index + 1)
    cell.comp.Name.text = FAMILIES[index % #FAMILIES + 1] .. NAMES[index % #NAMES + 1]
    cell.comp.Power.text = "战力 " .. (ENTRIES - index) * 37
end

function Ranking:OnOpen()
    self.caption.text = "共 " .. ENTRIES .. " 人上榜"
    self.list.ItemInitHandle = FindLabels
    self.list.ItemReflashHandle = Fill
    self.list:SetSpacing(6)
    self.list:ReSetScroll(ROWS_IN_VIEW, ENTRIES)
end

function Ranking:Close()
    Screens.Close("Ranking")
end
