/*
 * Advances a shader's clock once a frame on a private copy of an image's material. Writes to the
 * clock go through SetTime, which keeps the component's time and the material's in step. A
 * negative time means stopped, and Tick then does nothing.
 */
#include "widgets/effects/shader_anim.h"

namespace tamrel {

void ShaderAnim::Awake() {
    OwnMaterial();
}

// Called before each use of the copy, so an image or material that was swapped meanwhile gets a
// new clone.
Material* ShaderAnim::OwnMaterial() {
    if (!img) img = Owner().GetComponent<Image>();
    if (!img) return nullptr;
    // Whatever material the image has been given, others may share it.
    if (&img->GetMaterial() != copy) {
        copy = img->GetMaterial().Clone();
        img->SetMaterial(copy);
    }
    return copy;
}

void ShaderAnim::StartAnim(bool isstop) {
    if (!OwnMaterial()) return;
    IsStopAtLast = isstop;
    copy->SetFloat("_StopAtLast", isstop ? 1 : 0);
    SetTime(0);
}

void ShaderAnim::SetTime(float seconds) {
    tstart = seconds;
    if (OwnMaterial()) copy->SetFloat("_TimeGo", seconds);
}

void ShaderAnim::Tick(const Frame& frame) {
    if (tstart < 0) return;
    const float elapsed = tstart + frame.delta;
    // With a lift_time of 5000, a run that does not hold its end stops once 5 seconds are reached.
    SetTime(!IsStopAtLast && elapsed >= lift_time / 1000 ? kStopped : elapsed);
}

}  // namespace tamrel
