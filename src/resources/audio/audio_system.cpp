#include "resources/audio/audio_system.h"

#include "engine/scene/frame.h"

namespace tamrel {
namespace {

template <class Element, class Value>
void AddOnce(std::vector<Element>& list, Value value) {
    if (std::find(list.begin(), list.end(), value) == list.end()) list.emplace_back(std::move(value));
}

}  // namespace

void AudioSystem::MasterVolume::Set(float to) {
    to = to > 0 ? std::min(to, 1.0f) : 0;
    changed |= std::exchange(value, to) != to;
}

AudioPlayItem& AudioSystem::GetBGAudio() {
    if (!bgOne) {
        bgOne = GetEffectAudio();
        bgOne->bg = true;
    }
    return *bgOne;
}

AudioPlayItem& AudioSystem::GetEffectAudio() {
    std::erase(audioItemS, nullptr);
    if (audioItemS.empty()) return AudioPlayItem::Create(*this);
    AudioPlayItem& item = *audioItemS.front();
    audioItemS.erase(audioItemS.begin());
    return item;
}

void AudioSystem::PutPool(AudioPlayItem* item) {
    if (item) AddOnce(audioItemS, item);
}

void AudioSystem::AddPlayingAudio(AudioPlayItem& item) {
    AddOnce(playingList, &item);
}

void AudioSystem::AddPlayFinishAudio(AudioPlayItem& item) {
    // At once, so that a player which is taken again in the same frame counts as playing.
    std::erase(playingList, &item);
}

std::shared_ptr<AudioAsset> AudioSystem::GetClip(const std::string& path) {
    std::shared_ptr<AudioAsset>& asset = allAudio[path];
    if (!asset) {
        asset = std::make_shared<AudioAsset>(this);
        asset->Init("Audio/" + path, path);
    }
    asset->CheckDelete();
    std::erase(audioAssetDeleteList, asset);
    return asset;
}

void AudioSystem::ReqDeleteAudio(std::shared_ptr<AudioAsset> asset) {
    AddOnce(audioAssetDeleteList, std::move(asset));
}

void AudioSystem::Tick(const Frame& frame) {
    const auto tick = [&](AudioPlayItem& item, const MasterVolume& master) {
        Guard([&] {
            if (master.changed) item.SetVolume(master.value);
            item.OnTick(frame.delta);
        });
    };
    if (bgOne) {
        tick(*bgOne, bgvolume);
        bgvolume.changed = false;
    }
    std::erase(playingList, nullptr);
    for (AudioPlayItem* item : Players(playingList)) tick(*item, effectVolume);
    effectVolume.changed = false;
    ReleaseIdleClips();
}

void AudioSystem::ReleaseIdleClips() {
    std::erase_if(audioAssetDeleteList, [](const std::shared_ptr<AudioAsset>& asset) {
        if (!asset->CheckPoolDeleteCondtion()) return false;
        asset->DeleteLoadAsset();
        return true;
    });
}

}  // namespace tamrel
