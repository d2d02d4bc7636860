#include "resources/audio/audio_asset.h"

#include "engine/object/bind.h"
#include "resources/audio/audio_system.h"

namespace tamrel {

void AudioAsset::CheckDelete() {
    if (std::exchange(deleteAsset, false)) Init(abapath, loadName);
}

void AudioAsset::AssetFinish(AssetBundleObject& bundleObject) {
    bundleObject.LoadAssetASync(loadName, kValueType<AudioClip*>.Registered(),
                                Bind(this, &AudioAsset::ObjectLoadFinish));
}

void AudioAsset::PutPoolAsset() {
    CondtionTime = kKeepSeconds;
    if (audioSystem) audioSystem->ReqDeleteAudio(Share(*this));
}

}  // namespace tamrel
