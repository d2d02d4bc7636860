#pragma once

#include "engine/script/lua_value.h"

namespace tamrel {

class RichLabel;

class RichTextInterface {
public:
    /// Makes taps on the label call `onSpriteClick(sprite, character)` and then `onLinkClick(id, text, link)`, each
    /// when there is such a thing under the pointer. It replaces whatever listened to the label's button.
    static void AddLinkOrSpriteClick(RichLabel* text, LuaFunction onLinkClick, LuaFunction onSpriteClick);
};

}  // namespace tamrel
