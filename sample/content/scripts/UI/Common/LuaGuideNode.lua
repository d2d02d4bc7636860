--- Knows what each step of the tutorial points at. Every GuideNode reports here when it wakes and when it goes.
LuaGuideNode = { anchors = {} }

function LuaGuideNode:CallGuideMgr(transform, step)
    self.anchors[step] = transform
end

function LuaGuideNode:CancelTran(transform, step)
    if self.anchors[step] == transform then self.anchors[step] = nil end
end
