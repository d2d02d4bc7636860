#pragma once

#include "core/bridges/ui_bridging.h"
#include "widgets/events/click_timing.h"

namespace tamrel {

class Button;
class Tween;

using PointerCallback = Callback<void(PointerData&)>;
using ObjectList = std::vector<Ref<SceneObject>>;

class PointDownEvent final : public Component, public PointerDownHandler {
public:
    PointerCallback OnPointerDownHandle;

    void OnPointerDown(PointerData& data) override;
};

class PointUpEvent final : public Component, public PointerUpHandler {
public:
    PointerCallback OnPointerUpHandle;

    void OnPointerUp(PointerData& data) override;
    void ClearHandle() { OnPointerUpHandle = nullptr; }
};

class DropTrigger final : public Component, public DropHandler {
public:
    Action dropAction;

private:
    void OnDrop(PointerData&) override;
};

class DragEventTrigger final : public Component,
                               public BeginDragHandler,
                               public DragHandler,
                               public EndDragHandler,
                               public PointerDownHandler,
                               public PointerUpHandler {
public:
    PointerCallback OnBeginDragHandle, OnDragHandle, OnPointerDownHandle;

    /// With what lies under the pointer, from front to back, apart from this object.
    Callback<void(PointerData&, const ObjectList&)> OnEndDragHandle;

    /// With whether the press was dragged.
    Callback<void(bool)> OnPointerUpHandle;

    // For the scripts' press animation.
    float endScale = 0.8f, duration = 0.1f;
    std::shared_ptr<Tween> tw;

    void OnPointerDown(PointerData& data) override;
    void OnBeginDrag(PointerData& data) override;
    void OnDrag(PointerData& data) override;
    void OnEndDrag(PointerData& data) override;
    void OnPointerUp(PointerData& data) override;

private:
    bool isMove = false;
};

/// Calls its own table: "OnBeginDrag" at the press, "OnDrag", and "OnEndDrag" at the release.
class DragClick final : public BridgingClass, public PointerDownHandler, public DragHandler, public PointerUpHandler {
public:
    bool CollectGame = true;  ///< Whether the calls get what lies under the pointer, or always the same empty list.

    void OnPointerDown(PointerData& data) override;
    void OnDrag(PointerData& data) override;
    void OnPointerUp(PointerData& data) override;

private:
    static const LuaValue& EmptyHits();

    bool isMove = false;
};

/// The base of the cells that tell their own table of clicks.
class TamrelGrid : public UIBridingClass {};

class SingleClickGrid final : public TamrelGrid, public PointerClickHandler {
public:
    void OnPointerClick(PointerData&) override { CallFuncLua("OnSingleClick"); }
};

class DoubleClickGrid final : public CountsClicks<TamrelGrid> {
    void Report(bool twice) override { CallFuncLua(twice ? "OnDoubleClick" : "OnSingleClick"); }
};

/// Turns the button on its object off for a moment after each click.
class ClickLimit final : public Component, public PointerClickHandler {
public:
    float spacingTime = 0.5f;

    void EnableButton();

private:
    void Start() override;
    void OnPointerClick(PointerData&) override;

    Ref<Button> btn;
};

/// Calls the scripts' global "PlaySound" with its kind when a press on its object ends.
class ClickSound final : public Component, public PointerUpHandler {
public:
    enum class SoundType { none, open, close, cheakMark, toggle, confirm, pop, other1, other2, other3 };

    static constexpr std::string_view lua_function = "PlaySound";

    SoundType sound_type = SoundType::none;

private:
    void OnPointerUp(PointerData&) override;
};

}  // namespace tamrel
