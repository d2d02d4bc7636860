#include "resources/audio/types.h"

#include "engine/object/type_builder.h"
#include "resources/audio/audio_system.h"

namespace tamrel {

void RegisterAudioPoolTypes(Registry& types) {
    types.Component<AudioPlayItem>("AudioPlayItem")
        .Method("Set2DProperty", &AudioPlayItem::Set2DProperty, "path", "volume", "mode", "frequency", "radius")
        .Method("Set3DProperty", &AudioPlayItem::Set3DProperty, "path", "position", "volume", "mode", "frequency",
                "radius")
        .Method("SetDistance", &AudioPlayItem::SetDistance, "distance")
        .Method("SetVolume", &AudioPlayItem::SetVolume, "value")
        .Method("PutPool", &AudioPlayItem::PutPool);

    types.Component<AudioSystem>("AudioSystem")
        .StaticProperty("Instance", &AudioSystem::Instance, Scripts::ReadOnly)
        .Function("Reset", &AudioSystem::Reset)
        .Property("bgOne", &AudioSystem::bgOne)
        .Property("SetBgVolume", &AudioSystem::BgVolume, &AudioSystem::SetBgVolume)
        .Property("SetEffectVolume", &AudioSystem::EffectVolume, &AudioSystem::SetEffectVolume)
        .Method("GetBGAudio", &AudioSystem::GetBGAudio)
        .Method("GetEffectAudio", &AudioSystem::GetEffectAudio)
        .Method("PutPool", &AudioSystem::PutPool, "item");
}

}  // namespace tamrel
