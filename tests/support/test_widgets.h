#pragma once

#include <fmt/format.h>

#include "resources/types.h"
#include "support/test_framework.h"
#include "support/test_ui.h"
#include "widgets/types.h"

namespace tamrel {

/// The framework with its widgets on a screen of 400 by 300. Scripts have `get(path, class)` for a component under the
/// canvas, and `note(...)`. The class "Spy" notes every call of a function whose name starts with "On" or "Play".
class TestWidgets : public TestFramework, public TestScreen {
protected:
    TestWidgets() : TestFramework({.width = 400, .height = 300}), TestScreen(static_cast<TestEngine&>(*this)) {
        RegisterResourceTypes(types);
        RegisterWidgetTypes(types);
        RunLua(R"lua(
            function get(path, class) return SceneObject.Find("Canvas").transform:Find(path):GetComponent(class) end
            notes = {}
            function note(name, ...)
                local texts = {}
                for i = 1, select("#", ...) do
                    local value = select(i, ...)
                    local plain = type(value) ~= "table" and type(value) ~= "userdata"
                    texts[i] = plain and tostring(value) or "_"
                end
                notes[#notes + 1] = #texts > 0 and name .. "(" .. table.concat(texts, ",") .. ")" or name
            end
            function noting(name) return function(...) note(name, ...) end end
            local quiet = {OnAwake = true, OnEnable = true, OnDisable = true}
            Spy = {new = function()
                return setmetatable({}, {__index = function(_, name)
                    if quiet[name] or not (name:find("^On") or name:find("^Play")) then return nil end
                    return function(_, ...) note(name, ...) end
                end})
            end})lua");
    }

    /// What has been noted since the last time.
    std::string Notes() { return RunLua<std::string>("local all = notes; notes = {}; return table.concat(all, ' ')"); }
};

}  // namespace tamrel
