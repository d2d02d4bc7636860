/*
 * Passes an object's pointer events on to callbacks or Lua functions, adding what the receiver
 * can't tell from the event alone: whether the press was dragged, and what lies under the pointer.
 * The press clears `isMove`, a drag sets it and the release reports it, so the result counts for
 * one press. The click limiter works through delayed calls instead, and the click sound goes to a
 * global Lua function.
 */
#include "widgets/events/pointer_triggers.h"

#include "core/lua/my_lua_client.h"
#include "engine/ui/controls/control.h"
#include "engine/ui/events/raycast.h"

namespace tamrel {
namespace {

// An unset handle is skipped, so a component works with only some of its callbacks assigned.
template <class Handle, class... Args>
void CallIfSet(const Handle& handle, Args&&... args) {
    if (handle) handle(args...);
}

ObjectList ObjectsUnder(const PointerData& data) {
    ObjectList objects;
    for (const RaycastHit& hit : RaycastAll(data.position)) objects.emplace_back(hit.object);
    return objects;
}

}  // namespace

void PointDownEvent::OnPointerDown(PointerData& data) {
    CallIfSet(OnPointerDownHandle, data);
}

void PointUpEvent::OnPointerUp(PointerData& data) {
    CallIfSet(OnPointerUpHandle, data);
}

void DropTrigger::OnDrop(PointerData&) {
    CallIfSet(dropAction);
}

void DragEventTrigger::OnPointerDown(PointerData& data) {
    isMove = false;
    CallIfSet(OnPointerDownHandle, data);
}

void DragEventTrigger::OnBeginDrag(PointerData& data) {
    isMove = true;
    CallIfSet(OnBeginDragHandle, data);
}

void DragEventTrigger::OnDrag(PointerData& data) {
    CallIfSet(OnDragHandle, data);
}

// Without a listener the raycast is spared. Of the hits A, this object, B, the callback gets A, B.
void DragEventTrigger::OnEndDrag(PointerData& data) {
    if (!OnEndDragHandle) return;
    ObjectList hits = ObjectsUnder(data);
    if (const auto own = std::find(hits.begin(), hits.end(), &Owner()); own != hits.end()) hits.erase(own);
    OnEndDragHandle(data, hits);
}

void DragEventTrigger::OnPointerUp(PointerData&) {
    CallIfSet(OnPointerUpHandle, isMove);
}

/// Made once for each Lua machine, so that scripts may tell it by identity.
const LuaValue& DragClick::EmptyHits() {
    static LuaValue temp1;
    if (!temp1) {
        const LuaTable holder = MyLuaClient::Machine().NewTable();
        // Passing through a table turns the C++ list into a Lua value that can be kept and handed
        // out again.
        holder.RawSet(1, ObjectList());
        temp1 = holder.Get<LuaValue>(1);
    }
    return temp1;
}

void DragClick::OnPointerDown(PointerData& data) {
    isMove = false;
    CallFuncLua("OnBeginDrag", data);
}

void DragClick::OnDrag(PointerData& data) {
    isMove = true;
    if (CollectGame)
        CallFuncLua("OnDrag", data, ObjectsUnder(data));
    else
        CallFuncLua("OnDrag", data, EmptyHits());
}

void DragClick::OnPointerUp(PointerData& data) {
    if (CollectGame)
        CallFuncLua("OnEndDrag", data, ObjectsUnder(data), isMove);
    else
        CallFuncLua("OnEndDrag", data, EmptyHits(), isMove);
}

void ClickLimit::Start() {
    btn = Owner().GetComponent<Button>();
}

// A click while the button is off starts nothing, so it doesn't prolong the wait.
void ClickLimit::OnPointerClick(PointerData&) {
    if (!btn || !btn->Enabled()) return;
    // Not at once: a button that comes after this component has yet to hear of this very click.
    CallAfter("DisableButton", 0, [this] {
        if (btn) btn->SetEnabled(false);
    });
    CallAfter("EnableButton", spacingTime, [this] { EnableButton(); });
}

void ClickLimit::EnableButton() {
    // A disabling that still waits would otherwise run after this and leave the button off.
    CancelCalls("DisableButton");
    if (btn) btn->SetEnabled(true);
}

void ClickSound::OnPointerUp(PointerData&) {
    if (sound_type == SoundType::none || !MyLuaClient::Instance) return;
    // The kind goes over as its number: `open` arrives as 1, `other3` as 9.
    MyLuaClient::Machine().Globals().Get<LuaFunction>(lua_function).Call(static_cast<int>(sound_type));
}

}  // namespace tamrel
