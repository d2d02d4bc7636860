#pragma once

#include "engine/animation/particle_system.h"

namespace tamrel {

/// Holds particle systems back for a while each time it is enabled.
class ParticleDelay : public Component {
public:
    std::vector<Ref<ParticleSystem>> m_ParticleSystems;
    float m_delayTime = 0;

    void Play() const;
    void Stop() const;

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// Restarts the effects on and under its object, by switching it off and on, a number of times.
class EffectLoopTools : public Component {
public:
    int loopTimes = 10;
    float loopTime = 1.5f;

private:
    void Start() override { startloop = loopTime; }
    void Tick(const Frame& frame) override;

    float startloop = 0;
};

}  // namespace tamrel
