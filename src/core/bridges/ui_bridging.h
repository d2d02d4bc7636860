#pragma once

#include "core/bridges/bridging_class.h"

namespace tamrel {

class Canvas;
class CanvasGroup;
class RectTransform;
class UIBridgingWindow;

/// The base of the bridged components of the UI.
class UIBridingClass : public BridgingClass {};

/// A part of a window with a table of its own, which the window's `CreateChild` builds.
class UIBridgingChild : public UIBridingClass {
public:
    Ref<UIBridgingWindow> window;

    /// Whether it has woken and is switched on, also while its window is being destroyed.
    bool IsShown() const { return woke && Enabled() && Owner().ActiveSelf(); }

protected:
    void Awake() override { woke = true; }

private:
    bool woke = false;
};

/// A scripted screen. Its table is built when a script asks for it; the window then fills its parent, and the table
/// holds "_canvas", "_rect" and "_canvasGroup".
class UIBridgingWindow : public UIBridingClass {
public:
    /// Gives the transform of the UI root; the program connects it.
    static inline Callback<Transform*()> defaultParent;

    std::vector<Ref<UIBridgingChild>> child;
    std::vector<std::string> childNameList;  ///< The field name of each child.

    Ref<Canvas> canvas;
    Ref<RectTransform> rect;
    Ref<CanvasGroup> canvasGroup;

    /// Keeps the local place. Null means the UI root.
    void SetUIParent(Transform* tf);

    /// Builds every child's table and stores it in the window's table and in that table's "uiChild". Only then does it
    /// wake them, so each can reach the others through its "__ParentNode".
    void CreateChild();

protected:
    void Awake() override {}
    void LuaTableFinish() override;
    void OnDelete() override;

private:
    UIBridgingChild& ChildAt(size_t index) const;
    void LinkChild(size_t index, const LuaTable& uiChild);
};

}  // namespace tamrel
