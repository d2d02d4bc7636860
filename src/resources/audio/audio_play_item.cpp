#include "resources/audio/audio_play_item.h"

#include "engine/object/bind.h"
#include "engine/scene/scene_object.h"
#include "resources/audio/audio_system.h"

namespace tamrel {

AudioPlayItem& AudioPlayItem::Create(AudioSystem& audioSystem) {
    SceneObject& object = SceneObject::New("AudioPlayItem", &audioSystem.GetTransform());
    auto& item = object.AddComponent<AudioPlayItem>();
    item.audioSystem = audioSystem;
    item.source = object.AddComponent<AudioSource>();
    item.source->playOnWake = false;
    return item;
}

void AudioPlayItem::Set2DProperty(const std::string& path, float volume, int newMode, int pause, float radius) {
    mode = newMode;
    frequency = pause;
    // Before the clip, which starts at once when it is loaded, and must not start at the last sound's volume.
    source->minDistance = radius;
    source->spatialBlend = 0;
    SetVolume(volume);
    SetClip(path);
}

void AudioPlayItem::Set3DProperty(const std::string& path, Vector3 position, float volume, int newMode, int pause,
                                  float radius) {
    Set2DProperty(path, volume, newMode, pause, radius);
    GetTransform().SetPosition(position);
    source->spatialBlend = 1;
}

void AudioPlayItem::SetVolume(float value) {
    source->volume = std::clamp(value, 0.0f, bg ? audioSystem->BgVolume() : audioSystem->EffectVolume());
}

void AudioPlayItem::SetClip(const std::string& path) {
    clipAssetLength.reset();
    const auto asset = audioSystem->GetClip(path);
    if (asset == audioAsset) return;
    PutClip();
    audioAsset = asset;
    asset->AddRef(*this);
    asset->AddFinish(Bind(this, &AudioPlayItem::CallBack));
}

void AudioPlayItem::CallBack(AssetPoolRoot&) {
    AudioClip* clip = audioAsset ? audioAsset->Get() : nullptr;
    if (!clip) return;
    clipAssetLength = clip->Length();
    source->clip = clip;
    Play(0);
}

void AudioPlayItem::Play(float delay) {
    if (!audioSystem) return;
    clipLength = 0;
    if (!bg) audioSystem->AddPlayingAudio(*this);
    source->SetEnabled(true);
    source->Play(delay);
}

void AudioPlayItem::OnTick(float delta) {
    clipLength += delta;
    if (!clipAssetLength || clipLength < *clipAssetLength) return;
    if (mode == kRepeat) Play(static_cast<float>(frequency) / 1000);
    if (mode == kOnce) PutPool();
}

void AudioPlayItem::PutPool() {
    if (!bg && audioSystem) {
        audioSystem->PutPool(this);
        audioSystem->AddPlayFinishAudio(*this);
    }
    PutClip();
}

void AudioPlayItem::PutClip() {
    if (source) {
        source->clip = nullptr;
        source->SetEnabled(false);
    }
    if (const auto asset = std::exchange(audioAsset, nullptr)) {
        asset->RemoveRef(*this);
        asset->RemoveFinish(Bind(this, &AudioPlayItem::CallBack));
    }
}

}  // namespace tamrel
