--- One step of a tutorial: a spotlight on the bag's button. The next click does what that button would.
Guide = Class()

local BAG_STEP = 1

function Guide:OnOpen()
    self.mask.target = LuaGuideNode.anchors[BAG_STEP]:GetComponent(Image)
    self.mask:Init(function()
        Screens.Close("Guide")
        Screens.Open("Bag")
    end)
    self.mask:AnimCircle()
    self.mask:PlayEffect()
end
