#pragma once

#include "engine/scene/frame.h"
#include "engine/ui/events/handlers.h"

namespace tamrel {

/// The click state that templates set, of a component that counts clicks in a window of game time.
template <class Base>
class ClickFields : public Base, public PointerClickHandler {
public:
    float triggerTime = 0.2f;  ///< How long the window stays open.
    float totalTime = 0;       ///< How long it has been open.
    int clickCount = 0;        ///< Clicks in the window, counted as an unsigned byte counts.
    bool isClick = false;      ///< Whether the window is open.
    bool clickEnable = true;   ///< Without it, no decision calls a script.

    void EnableClickEvent() { SetClickEnable(true); }
    void DisableClickEvent() { SetClickEnable(false); }

    /// Closes the window and forgets its clicks.
    void Reset() {
        totalTime = 0;
        clickCount = 0;
        isClick = false;
    }

protected:
    void CountClick() { clickCount = (clickCount + 1) % 256; }

    /// Adds the frame's time to an open window, and gives true in the frame in which the window closes.
    bool WindowCloses() {
        if (!isClick || (totalTime += CurrentFrame().delta) <= triggerTime) return false;
        totalTime = 0;
        isClick = false;
        return true;
    }

    /// Runs `report` when clicks are enabled, having forgotten them first.
    template <class Report>
    void Decide(Report report) {
        if (!clickEnable) return;
        clickCount = 0;
        report();
    }

private:
    /// A recycled cell must not answer a click on what it showed before.
    void OnDisable() override {
        Reset();
        Base::OnDisable();
    }

    void SetClickEnable(bool on) {
        clickEnable = on;
        Reset();
    }
};

/// Makes a component tell single clicks from double ones, which it knows only when the window that the first click
/// opened has closed. Further clicks do not keep it open.
template <class Base>
class CountsClicks : public ClickFields<Base> {
public:
    void OnPointerClick(PointerData&) override {
        this->isClick = true;
        this->CountClick();
    }

    void OnSingleClick() {
        this->Decide([this] { Report(false); });
    }
    void OnDoubleClick() {
        this->Decide([this] { Report(true); });
    }

    void Update() {
        if (this->WindowCloses()) this->clickCount == 1 ? OnSingleClick() : OnDoubleClick();
    }

protected:
    virtual void Report(bool twice) = 0;

private:
    void Tick(const Frame&) override { Update(); }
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
    bool Lasted(float seconds) const { return Elapsed() > seconds; }
    bool Shorter(float seconds) const { return Elapsed() < seconds; }

    /// Whether the press has lasted, and has yet to be reported as long.
    bool TurnedLong(float seconds) const { return due && Lasted(seconds); }
    void ReportedLong() { due = false; }

private:
    double Elapsed() const { return CurrentFrame().time - started; }

    double started = 0;
    bool down = false, due = false;
};

}  // namespace tamrel
