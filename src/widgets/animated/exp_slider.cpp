/*
 * Fills a bar over time towards the current target and fetches the next one from the queue once it
 * is there. `Tick` chooses between running on and fetching, and `SetValue` is where the fill, the
 * marker and `curValue` change together.
 */
#include "widgets/animated/exp_slider.h"

namespace tamrel {

void ExpSlider::Awake() {
    fill = Owner().GetComponent<Image>();
    if (fill) fill->SetFillAmount(0);
}

void ExpSlider::SetValue(float value) {
    // A full bar shows as empty. The target is reset too, or the bar would set off for it again
    // from 0.
    if (value >= 1) value = targetValue.value = 0;
    if (fill) fill->SetFillAmount(value);
    if (handle) handle->SetAnchoredPosition({float(hanleWidth) * value, 0});
    curValue = value;
}

void ExpSlider::SetSlider(float value) {
    SetValue(value);
    targetValue.value = value;
}

void ExpSlider::ActiveHandle(bool active) {
    if (handle) handle->Owner().SetActive(active);
}

void ExpSlider::Tick(const Frame& frame) {
    if (!fill) return;
    if (targetValue.value > curValue)
        RunOn(frame.delta);
    else if (targetValue.value == curValue)
        TakeNextTarget();
    // Checked after the fetch, so a direct target shows in the same tick in which it is taken.
    if (targetValue.isDirect) SetValue(targetValue.value);
}

void ExpSlider::RunOn(float seconds) {
    const float next = curValue + seconds * speed;
    // At speed 3 a frame of 0.02 seconds adds 0.06. The last step lands on the target itself,
    // because `Tick` tests for equality before it fetches another.
    if (next < targetValue.value) return SetValue(next);
    if (callBack) Guard([&] { callBack(); });
    SetValue(targetValue.value);
}

void ExpSlider::TakeNextTarget() {
    // The marker shows when a target is about to be taken, and is hidden once the bar rests with
    // an empty queue.
    ActiveHandle(!valueQueue.empty());
    if (valueQueue.empty()) return;
    targetValue = valueQueue.front();
    valueQueue.pop();
}

}  // namespace tamrel
