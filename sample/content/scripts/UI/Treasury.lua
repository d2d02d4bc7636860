--- Shows a few treasures. Nothing of this screen is on the device until it is first opened.
Treasury = Class()

local CAPTIONS = {
    Sword = "青霜剑：出鞘时寒光照人",
    Gourd = "紫金葫芦：装得下一整条溪水",
    Jade = "平安玉璧：温润如初春",
    Coin = "云隐通宝：山河之间处处可用",
}

function Treasury:OnOpen()
    for name, caption in pairs(CAPTIONS) do
        self.card:Find(name).sceneObject:GetComponent(Button).onClick:AddListener(function()
            self.caption.text = caption
            Sounds.Play("ui/chime")
        end)
    end
    self.close.onClick:AddListener(function() Screens.Close("Treasury") end)
end
