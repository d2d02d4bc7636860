--- An offer of the shop. Its button reports here, since this is the nearest table above it.
local Goods = require("Mgr/Goods")

ShopCell = Class()

function ShopCell:Show(screen, offer)
    self.screen = screen
    self.kind, self.amount = Goods.Kind(offer), math.ceil(offer / 4)
    Goods.ShowIcon(self.icon, self.kind)
    self.title.text = self.kind.name .. " × " .. self.amount
    self.price.text = self.kind.price * self.amount .. " 两"
end

function ShopCell:Buy()
    table.insert(Goods.bag, 1, { kind = self.kind, count = self.amount })
    self.screen.caption.text = self.title.text .. " 已放入背包"
end
