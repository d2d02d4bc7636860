#pragma once

#include <string_view>

namespace tamrel {

class SceneObject;

// A context action is a registered message that takes nothing. These fail when no component has the name.

void RunContextAction(SceneObject& object, std::string_view name);

/// Sets a switch, a number, a text or a reference from "name=value". A reference is given by the path of its object,
/// or by nothing for none.
void ApplySetting(SceneObject& object, std::string_view assignment);

/// Puts every component's settings and context actions into the current ImGui window.
void DrawInspector(SceneObject& object);

}  // namespace tamrel
