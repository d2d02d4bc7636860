--- A slot of the bag. The same cell shows one slot after another as the grid scrolls.
local Goods = require("Mgr/Goods")

BagCell = Class()

function BagCell:Show(screen, slot)
    self.screen, self.slot = screen, slot
    local stack = Goods.bag[slot]
    Goods.ShowIcon(self.icon, stack and stack.kind)
    self.count.text = stack and tostring(stack.count) or ""
end

function BagCell:OnSingleClick()
    local stack = Goods.bag[self.slot]
    self.screen.caption.text = stack and stack.kind.name .. " × " .. stack.count or "空"
end

function BagCell:OnDoubleClick()
    local stack = Goods.bag[self.slot]
    if not stack then return end
    self.screen.caption.text = "使用了" .. stack.kind.name
    stack.count = stack.count - 1
    if stack.count == 0 then table.remove(Goods.bag, self.slot) end
    self.screen.grid:Reflash()
end
