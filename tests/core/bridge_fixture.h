#pragma once

#include "support/test_framework.h"

namespace tamrel {

/// Has the Lua class "ui/Probe", whose instances note every hook that is called, and refuse writes that are not raw.
class BridgeFixture : public TestFramework {
protected:
    BridgeFixture() {
        WriteChunk("ui/Probe", R"lua(
            Probe = {}
            for hook in ("OnAwake OnEnable OnDisable SetUpdateEventActive ClearMySelf OnClick"):gmatch "%a+" do
                Probe[hook] = function(self, value)
                    calls[#calls + 1] = (self.tag or "") .. hook .. (value == nil and "" or "(" .. tostring(value) .. ")")
                    if on[hook] then on[hook](self) end
                end
            end
            function Probe.new(class)
                last = setmetatable({uiChild = {}}, {__index = class, __newindex = function() error "not raw" end})
                return last
            end
        )lua");
        RunLua("calls, on = {}, {}");
    }

    /// The hooks since the last look.
    std::string Calls() { return RunLua<std::string>("local all = table.concat(calls, ' ') calls = {} return all"); }
};

}  // namespace tamrel
