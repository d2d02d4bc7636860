/*
 * Hands out shared texture packs and drives them from the main thread. Get registers a pack and
 * queues it under the lock; Tick later opens it, gathers idle textures from the open packs at most
 * every 0.1 seconds, and destroys them within a time budget. The open packs and the remove list
 * need no lock, because only the main thread touches them.
 */
#include "resources/models/texture_packs.h"

#include "base/clock.h"
#include "base/log.h"
#include "engine/io/job_pool.h"

namespace tamrel {
namespace {

constexpr double kScanInterval = 0.1;

}  // namespace

TexturePacks::TexturePacks() : reader(std::make_unique<JobPool>(1)) {}

TexturePacks::~TexturePacks() = default;

TexturePacks::Pack TexturePacks::Get(std::string_view kind, int number, Filter mode) {
    const std::lock_guard lock(mutex);
    Pack& pack = registry[{kind, number}];
    if (!pack) {
        pack = std::make_shared<TextureItemEngine>(fmt::format("scenemap1/{}{}", kind, number), mode, reader.get());
        newPacks.push_back(pack);
    }
    return pack;
}

void TexturePacks::Tick() {
    // The lock is already released here, so Init may itself ask for a pack.
    for (const Pack& pack : TakeNewPacks()) Guarded([&] { openPacks.emplace_back(pack)->Init(); });
    if (const double now = Clock::Now(); now >= nextScan) {
        nextScan = now + kScanInterval;
        for (const Pack& pack : openPacks) pack->CallRemoveList(removeList);
    }
    ReleaseTextures();
}

std::vector<TexturePacks::Pack> TexturePacks::TakeNewPacks() {
    const std::lock_guard lock(mutex);
    return std::exchange(newPacks, {});
}

void TexturePacks::ReleaseTextures() {
    for (const double start = Clock::Now(); !removeList.empty();) {
        removeList.front()->RemoveTextureAndMaterial();
        removeList.pop_front();
        // Checked after each release, so a waiting list shrinks by at least one texture per frame.
        if (Clock::Now() - start > kReleaseBudgetSeconds) return;
    }
}

void TexturePacks::Close() {
    std::unique_lock lock(mutex);
    // Goes last, when no pack gives it work any more.
    const std::unique_ptr<JobPool> lastReader = std::move(reader);
    lock.unlock();
    for (const Pack& pack : TakeNewPacks()) pack->ClearTexture();
    for (const Pack& pack : std::exchange(openPacks, {})) pack->ClearTexture();
    for (const auto& entry : std::exchange(removeList, {})) entry->RemoveTextureAndMaterial();
}

}  // namespace tamrel
