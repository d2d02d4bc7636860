#pragma once

#include "engine/media/audio.h"
#include "resources/pools/asset_pool_root.h"

namespace tamrel {

class AudioSystem;

/// A clip that its players share. It is released a while after the last of them has let go.
class AudioAsset final : public AssetPoolRoot {
public:
    static constexpr float kKeepSeconds = 30;

    explicit AudioAsset(Ref<AudioSystem> audioSystem) : audioSystem(audioSystem) {}

    AudioClip* Get() const { return assetClip; }

    /// Loads the clip again when it has been released.
    void CheckDelete();

private:
    void DeleteEvent() override { deleteAsset = true; }
    void AssetLoadCallBack(Object* asset) override { assetClip = dynamic_cast<AudioClip*>(asset); }
    void AssetFinish(AssetBundleObject& bundleObject) override;
    void PutPoolAsset() override;

    Ref<AudioClip> assetClip;
    Ref<AudioSystem> audioSystem;
    bool deleteAsset = false;
};

}  // namespace tamrel
