#include "resources/models/texture_item_data.h"

#include <algorithm>
#include <mutex>

#include "base/log.h"
#include "resources/models/texture_item_engine.h"

namespace tamrel {
namespace {

/// Guards the users of all entries, so that a callback may turn to any other entry without an order among locks.
std::recursive_mutex usersMutex;

void AddOnce(std::vector<TextureItemData::Listener>& list, const TextureItemData::Listener& callback) {
    if (std::ranges::find(list, callback) == list.end()) list.push_back(callback);
}

}  // namespace

void TextureItemData::AddFinish(const Listener& callback) {
    if (!callback) return;
    std::unique_lock lock(usersMutex);
    if (const auto pack = refdic.empty() ? md.lock() : nullptr) pack->SetIdle(*this, false);
    AddOnce(refdic, callback);
    if (!finish) return AddOnce(listFinish, callback);
    lock.unlock();
    callback(*this);
}

void TextureItemData::RemoveObjectRef(const Listener& callback) {
    const std::lock_guard lock(usersMutex);
    std::erase(listFinish, callback);
    if (!std::erase(refdic, callback) || !refdic.empty()) return;
    if (const auto pack = md.lock()) pack->SetIdle(*this, true);
}

void TextureItemData::Call() {
    const PackEntry entry = std::exchange(decoded, {});
    // The queue of this work outlives a soft restart, and nobody would destroy the texture.
    if (const auto pack = md.lock(); !pack || pack->Closed()) return;
    Texture& texture = Create<Texture>(entry.width, entry.height, static_cast<PixelFormat>(entry.format), entry.pixels);
    texture.filter = mode;

    const std::lock_guard lock(usersMutex);
    texture2D = texture;
    w = entry.width;
    h = entry.height;
    offsetX = static_cast<float>(entry.offsetX);
    offsetY = static_cast<float>(entry.offsetY);
    finish = true;
    // One at a time, because a callback may take another off the list.
    while (!listFinish.empty()) {
        const Listener callback = std::move(listFinish.front());
        listFinish.erase(listFinish.begin());
        Guarded([&] { callback(*this); });
    }
}

void TextureItemData::RemoveTextureAndMaterial() {
    finish = false;
    Destroy(texture2D);
}

}  // namespace tamrel
