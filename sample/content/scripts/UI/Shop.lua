--- Offers on pages that a swipe turns.
Shop = Class()

local OFFERS = 22

function Shop:OnOpen()
    self.caption.text = "左右滑动翻页"
    self.shelf.ItemReflashHandle = function(cell)
        -- The last page has more cells than there are offers.
        cell.sceneObject:SetActive(cell.dataIndex <= OFFERS)
        cell:GetLuaTable():Show(self, cell.dataIndex)
    end
    self.shelf:ResetScroll(OFFERS)
    self.shelf:Reflash()
end

function Shop:Close()
    Screens.Close("Shop")
end
