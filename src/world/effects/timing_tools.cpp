/*
 * Controls when effects run: one component starts particle systems after a delay, the other
 * restarts its object at intervals.
 */
#include "world/effects/timing_tools.h"

#include "engine/scene/scene_object.h"

namespace tamrel {

void ParticleDelay::Play() const {
    for (ParticleSystem* system : m_ParticleSystems)
        if (system) system->Play();
}

void ParticleDelay::Stop() const {
    for (ParticleSystem* system : m_ParticleSystems)
        if (system) system->Stop();
}

void ParticleDelay::OnEnable() {
    // A system that is enabled after this component would start by itself again.
    for (ParticleSystem* system : m_ParticleSystems)
        if (system) system->playOnWake = false;
    // Also halts systems that are already playing, which the flag alone would not.
    Stop();
    CallAfter("Play", m_delayTime, [this] { Play(); });
}

void ParticleDelay::OnDisable() {
    CancelCalls("Play");
}

void EffectLoopTools::Tick(const Frame& frame) {
    startloop -= frame.delta;
    if (startloop > 0 || loopTimes < 1) return;
    Owner().SetActive(false);
    Owner().SetActive(true);
    // With the defaults this gives ten restarts about 1.5 seconds apart, then none.
    startloop = loopTime;
    --loopTimes;
}

}  // namespace tamrel
