#pragma once

#include "core/lua/lua_table_extend.h"
#include "engine/scene/scene_object.h"

namespace tamrel {

/// Turns the animation event "ShowMsg" into a call of a table's "AnimationFinish".
class AnimationForwarder : public Component {
public:
    LuaTable self;

    void SetTable(LuaTable table) { self = std::move(table); }
    virtual void ShowMsg(std::string_view /*event*/) { LuaTableExtend::CallSelf(self, "AnimationFinish", Owner()); }
};

class Nanzhanshi_Anim : public AnimationForwarder {};
class Nvzhanshi_Anim : public AnimationForwarder {};

/// Unlike those of the character models, it does not say which object it is on.
class UILoading_Anim : public AnimationForwarder {
public:
    void ShowMsg(std::string_view /*event*/) override { LuaTableExtend::CallSelf(self, "AnimationFinish"); }
};

}  // namespace tamrel
