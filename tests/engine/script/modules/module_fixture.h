/*
 * Gives each test a fresh Lua state with the standard libraries and the script modules, and
 * reports script errors as test failures. The constructor opens the libraries and then defines the
 * two checks as Lua globals, so that every later Run can use them. Tests share state between runs
 * through Lua globals, since a chunk's locals end with it.
 */
#pragma once

#include <memory>

#include <gtest/gtest.h>
#include <lua.hpp>

#include "engine/script/modules/modules.h"

namespace tamrel {

/// A bare Lua state with the modules, and the checks `same(got, wanted)` and `fails(part, f, ...)`.
class ModuleFixture : public testing::Test {
protected:
    explicit ModuleFixture(bool withSockets = false) {
        luaL_openlibs(state.get());
        OpenScriptModules(state.get(), withSockets);
        // `show` writes a table as sorted text, so tables compare by content whatever their order.
        // Quotes keep "1" apart from 1, and 17 digits keep different doubles apart. Nil items
        // vanish, and a table that contains itself would recurse without end. Level 2 makes an
        // error point at the line of the caller.
        Run(R"lua(
            local function show(value)
                if type(value) == "string" then return ("%q"):format(value) end
                if type(value) == "number" then return ("%.17g"):format(value) end
                if type(value) ~= "table" then return tostring(value) end
                local parts = {}
                for key, item in pairs(value) do parts[#parts + 1] = show(key) .. "=" .. show(item) end
                table.sort(parts)
                return "{" .. table.concat(parts, ", ") .. "}"
            end
            function same(got, wanted)
                if show(got) ~= show(wanted) then error("got\n" .. show(got) .. "\nwanted\n" .. show(wanted), 2) end
            end
            function fails(part, ...)
                local ok, message = pcall(...)
                if ok or not message:find(part, 1, true) then
                    error("wanted a failure with '" .. part .. "', got " .. show(message), 2)
                end
            end)lua");
    }

    // The failure isn't fatal, so the test goes on with its next statement after a broken script.
    void Run(const std::string& code) {
        if (luaL_dostring(state.get(), code.c_str())) ADD_FAILURE() << lua_tostring(state.get(), -1);
    }

    std::unique_ptr<lua_State, decltype(&lua_close)> state{luaL_newstate(), lua_close};
};

}  // namespace tamrel
