#pragma once

#include "engine/scene/frame.h"
#include "engine/ui/events/handlers.h"

namespace tamrel {

/// Counts clicks in a window of game time that the first of them opens.
class ClickWindow {
public:
    /// Gives the number of clicks so far.
    int Count() { return ++count; }

    /// Gives the number of clicks when the window closes now, and otherwise 0.
    int Advance(float seconds, float length) {
        if (count == 0 || (elapsed += seconds) <= length) return 0;
        return std::exchange(*this, {}).count;
    }

private:
    int count = 0;
    float elapsed = 0;
};

/// Makes a component tell single clicks from double ones, which it knows only when the window has closed.
template <class Base>
class CountsClicks : public Base, public PointerClickHandler {
public:
    float triggerTime = 0.2f;

    void OnPointerClick(PointerData&) override { clicks.Count(); }
    void OnSingleClick() { Decide(false); }
    void OnDoubleClick() { Decide(true); }

    void EnableClickEvent() { SetClickEnable(true); }
    void DisableClickEvent() { SetClickEnable(false); }

    void Update() {
        if (const int count = clicks.Advance(CurrentFrame().delta, triggerTime)) Decide(count > 1);
    }

protected:
    virtual void Report(bool twice) = 0;

    ClickWindow clicks;

private:
    void Tick(const Frame&) override { Update(); }

    /// A recycled cell must not answer a click on what it showed before.
    void OnDisable() override {
        clicks = {};
        Base::OnDisable();
    }

    void SetClickEnable(bool on) {
        clickEnable = on;
        clicks = {};
    }

    void Decide(bool twice) {
        clicks = {};
        if (clickEnable) Report(twice);
    }

    bool clickEnable = true;
};

/// Times a press, in game time.
class PressTimer {
public:
    void Press() {
        started = CurrentFrame().time;
        down = due = true;
    }

    void End() { down = due = false; }
    bool Down() const { return down; }
    bool Lasted(float seconds) const { return CurrentFrame().time - started > seconds; }

    /// True once for a press, as soon as it has lasted.
    bool TurnsLong(float seconds) { return due && Lasted(seconds) && std::exchange(due, false); }

private:
    double started = 0;
    bool down = false, due = false;
};

}  // namespace tamrel
