--- The player's things, in a grid that has cells for only the rows in view.
Bag = Class()

local SLOTS = 300

function Bag:OnOpen()
    self.caption.text = "单击查看，双击使用"
    self.grid.ItemReflashHandle = function(cell) cell:GetLuaTable():Show(self, cell.dataIndex) end
    self.grid:ResetScroll(SLOTS)
end

function Bag:Close()
    Screens.Close("Bag")
end
