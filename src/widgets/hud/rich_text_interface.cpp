/*
 * Turns a click on a label's button into calls for the sprite and the link under the pointer.
 * `AddLinkOrSpriteClick` installs the listener, and `OnTap` does the hit tests when it fires.
 */
#include "widgets/hud/rich_text_interface.h"

#include "engine/host/device.h"
#include "engine/render/camera.h"
#include "engine/scene/engine.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/controls/control.h"
#include "engine/ui/graphics/rich_label.h"

namespace tamrel {
namespace {

void OnTap(RichLabel& label, const LuaFunction& onLinkClick, const LuaFunction& onSpriteClick) {
    const Vector2 point = Service<Device>().input.PointerPosition();
    const Ref<Camera> camera = label.GetCanvas() ? label.GetCanvas()->EventCamera() : nullptr;
    // The click brings no position, so the pointer's current one is used, and may lie outside the
    // label.
    if (!label.GetRectTransform().ContainsScreenPoint(point, camera)) return;

    const int character = label.CharacterAt(point, camera);
    if (const int sprite = label.SpriteOf(character); sprite >= 0) onSpriteClick.Call(sprite, character);
    // The sprite's function may have destroyed the label.
    if (!label.Alive()) return;
    if (const int link = label.LinkAt(point, camera); link >= 0)
        onLinkClick.Call(label.LinkId(link), label.LinkText(link), link);
}

}  // namespace

void RichTextInterface::AddLinkOrSpriteClick(RichLabel* text, LuaFunction onLinkClick, LuaFunction onSpriteClick) {
    if (!text) return;
    auto* button = text->Owner().GetComponent<Button>();
    if (!button) {
        button = &text->Owner().AddComponent<Button>();
        // Only a button added here loses its transition; one already present keeps its look.
        button->transition = Transition::None;
    }
    // Without this, repeated calls would pile up listeners.
    button->onClick.Clear();
    button->onClick.Add(
        [label = Ref(text), onLinkClick = std::move(onLinkClick), onSpriteClick = std::move(onSpriteClick)] {
            if (label) OnTap(*label, onLinkClick, onSpriteClick);
        });
}

}  // namespace tamrel
