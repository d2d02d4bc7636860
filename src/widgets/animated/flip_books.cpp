/*
 * Shows lists of sprites one after another on an image. `AnimSprite` derives its index from the
 * game time and keeps no clock, whereas `SpriteEffect` counts its own time from `Play` and can
 * loop, stop or report its end. In the latter, `Reset` sets the state and the visibility, and
 * `ShowFrame` the picture.
 */
#include "widgets/animated/flip_books.h"

namespace tamrel {

void AnimSprite::SetIndex(int index) {
    if (index == cur_index) return;
    if (index < 0 || index >= std::ssize(sprites))
        throw Error("there is no sprite {}: the list has {}", index, sprites.size());
    cur_index = index;
    if (img && sprites[index]) img->SetSprite(sprites[index]);
}

void AnimSprite::Tick(const Frame& frame) {
    constexpr int kFramesPerSecond = 12;
    // The list can change after `Start` compared it with `count`. The smaller of the two keeps the
    // index within what `SetIndex` accepts.
    const int64_t length = std::min<int64_t>(count, std::ssize(sprites));
    // At 2.5 seconds, frame 30 of 8 sprites is index 6.
    if (active && length > 0) SetIndex(int(int64_t(frame.time * kFramesPerSecond) % length));
}

void SpriteEffect::Start() {
    // `Play` may have come before `Start`, and a reset here would stop and hide it. For the same
    // reason `Reset` looks up the image itself.
    if (!isStart) Reset(false);
}

void SpriteEffect::Reset(bool playing) {
    if (!img) img = Owner().GetComponent<Image>();
    if (img) img->SetColor({1, 1, 1, playing ? 1.f : 0.f});
    isStart = playing;
    timegoing = 0;
    curIndex = 0;
}

void SpriteEffect::ShowFrame(size_t index) {
    curIndex = index;
    if (img && index < sprites.size()) img->SetOverrideSprite(sprites[index]);
}

void SpriteEffect::Play(Action finish) {
    Reset(true);
    ShowFrame(0);
    if (finish) complete = std::move(finish);
}

void SpriteEffect::Clear() {
    Reset(false);
    if (img) img->SetOverrideSprite(nullptr);
}

void SpriteEffect::Tick(const Frame& frame) {
    // The time is added last, so it stands still while the effect is paused or has nothing to
    // show.
    if (!isStart || !img || sprites.empty() || (timegoing += frame.delta) < interval) return;
    // Time beyond the interval is dropped, so a long frame moves on by one sprite and skips none.
    timegoing = 0;
    if (curIndex + 1 < sprites.size()) return ShowFrame(curIndex + 1);
    if (loop) return ShowFrame(0);
    if (!complete) return;
    // The reset comes before the callback, so that a `Play` made from inside it is not undone.
    Reset(false);
    complete();
}

}  // namespace tamrel
