/*
 * Keeps render targets between uses and hands one out again only when its spec matches exactly;
 * EndFrame ages those that are not lent.
 */
#include "engine/render/render_target.h"

#include <algorithm>

namespace tamrel {
namespace {

constexpr int kMaxIdleFrames = 16;

}  // namespace

RenderTarget& TargetPool::Borrow(TargetSpec spec) {
    auto entry = std::ranges::find_if(
        entries, [&](const Entry& entry) { return !entry.lent && entry.target && entry.target->spec == spec; });
    if (entry == entries.end()) entry = entries.insert(entry, {Create<RenderTarget>(spec)});
    entry->lent = true;
    entry->idleFrames = 0;

    RenderTarget& target = *entry->target;
    target.name.clear();
    target.filter = Filter::Bilinear;
    target.wrap = Wrap::Clamp;
    return target;
}

void TargetPool::GiveBack(const RenderTarget* target) {
    for (Entry& entry : entries)
        if (entry.target == target) entry.lent = false;
}

void TargetPool::EndFrame() {
    for (Entry& entry : entries) entry.idleFrames += entry.lent ? 0 : 1;
    // A target that is given back and not borrowed again goes at the 17th EndFrame, when its count
    // passes 16. An entry whose target was destroyed elsewhere goes at once, even while lent.
    std::erase_if(entries, [](const Entry& entry) { return !entry.target || entry.idleFrames > kMaxIdleFrames; });
}

}  // namespace tamrel
