/*
 * Ages, moves and removes particles in the late tick, then emits new ones, so that a particle is
 * first drawn where it started. Emission runs in rounds: each opens with a burst and adds a steady
 * rate, whose fractions are carried from frame to frame. The renderer turns the live particles
 * into one mesh of quads in world space, rebuilt for the camera each time it collects.
 */
#include "engine/animation/particle_system.h"

#include <cmath>

#include <glm/trigonometric.hpp>

#include "engine/render/camera.h"
#include "engine/scene/random.h"
#include "engine/scene/scene_object.h"

namespace tamrel {
namespace {

/// Evenly spread over the cap of directions within `degrees` of +z.
Vector3 RandomDirection(float degrees) {
    // Bands of equal height on a sphere have equal area, so an even z gives an even spread. At 90
    // degrees z runs from 0 to 1, which is half the sphere.
    const float z = Random::Between(std::cos(glm::radians(degrees)), 1);
    const float turn = glm::radians(Random::Between(0, 360)), across = std::sqrt(std::max(0.0f, 1 - z * z));
    return {across * std::cos(turn), across * std::sin(turn), z};
}

}  // namespace

void ParticleSystem::Play() {
    for (ParticleSystem* system : Owner().GetComponentsInChildren<ParticleSystem>(true)) system->StartEmitting();
}

void ParticleSystem::Stop() {
    for (ParticleSystem* system : Owner().GetComponentsInChildren<ParticleSystem>(true)) system->emitting = false;
}

ParticleRenderer& ParticleSystem::GetRenderer() {
    return Owner().GetOrAddComponent<ParticleRenderer>();
}

void ParticleSystem::OnEnable() {
    if (playOnWake) StartEmitting();
}

void ParticleSystem::OnDisable() {
    emitting = false;
    particles.clear();
}

void ParticleSystem::LateTick(const Frame& frame) {
    for (Particle& particle : particles) {
        particle.age += frame.delta;
        particle.velocity += acceleration * frame.delta;
        particle.position += particle.velocity * frame.delta;
    }
    // Written as a negation so that a lifetime of NaN also ends the particle.
    std::erase_if(particles, [](const Particle& particle) { return !(particle.age < particle.lifetime); });
    if (emitting) EmitDuring(frame.delta);
}

void ParticleSystem::StartEmitting() {
    // A system that is already emitting goes on with its round instead of starting over.
    if (!Running() || std::exchange(emitting, true)) return;
    roundTime = owed = 0;
    roundStarting = true;
}

void ParticleSystem::EmitDuring(float seconds) {
    if (std::exchange(roundStarting, false)) Emit(static_cast<float>(burst));
    // At a rate of 10, a frame of 0.25 seconds owes 2.5 particles: two come out and 0.5 is carried
    // over. Without looping, only the time left in the round counts.
    owed += rate * (loop ? seconds : std::min(seconds, duration - roundTime));
    // A negative or NaN debt becomes 0.
    owed = owed > 0 ? std::min<float>(owed, kMostParticles) : 0;
    Emit(owed);
    // Whole particles that found no room under the limit are dropped here, not made up for later.
    owed -= std::floor(owed);

    roundTime += seconds;
    if (roundTime < duration) return;
    // The surplus counts towards the next round: with a duration of 1, reaching 1.2 leaves 0.2.
    roundTime = duration > 0 ? std::fmod(roundTime, duration) : 0;
    emitting = roundStarting = loop;
}

void ParticleSystem::Emit(float count) {
    const auto most = static_cast<size_t>(std::clamp(maxParticles, 0, kMostParticles));
    for (; count >= 1 && particles.size() < most; --count) particles.push_back(NewParticle());
}

ParticleSystem::Particle ParticleSystem::NewParticle() const {
    // A variation of 0.5 gives factors from 0.5 to 1.5.
    const auto varied = [this](float value) { return value * (1 + variation * Random::Between(-1, 1)); };
    Particle particle{Random::InsideUnitSphere() * radius, RandomDirection(spread) * varied(speed), 0,
                      varied(lifetime)};
    if (worldSpace) {
        particle.position = GetTransform().TransformPoint(particle.position);
        // The 0 leaves out the object's position, while its rotation and scale still apply.
        particle.velocity = GetTransform().LocalToWorld() * Vector4(particle.velocity, 0);
    }
    return particle;
}

void ParticleRenderer::Collect(const Camera& camera, DrawList& list) {
    if (!system) system = Owner().GetComponent<ParticleSystem>();
    const ParticleSystem* source = system;
    if (!source || source->Particles().empty()) return;

    // World-space particles were converted when they were made, and must not be transformed again.
    const Matrix4 toWorld = source->worldSpace ? Matrix4() : GetTransform().LocalToWorld();
    // Half, because the corners lie at -1 and 1 from the center: a scale of 2 and a size of 1 make
    // a square 2 wide.
    const float halfScale = std::abs(GetTransform().WorldScale().x) / 2;
    const Vector3 right = camera.GetTransform().Right() * halfScale, up = camera.GetTransform().Up() * halfScale;
    corners.clear();
    for (const ParticleSystem::Particle& particle : source->Particles()) {
        const float lived = particle.lifetime > 0 ? particle.age / particle.lifetime : 1;
        const float size = glm::mix(source->startSize, source->endSize, lived);
        const Color32 color = ToColor32(source->startColor * (1 - lived) + source->endColor * lived);
        const Vector3 center = TransformPoint(toWorld, particle.position);
        for (const Vector2& uv : {Vector2(0, 1), Vector2(1, 1), Vector2(1, 0), Vector2(0, 0)})
            corners.push_back({center + (right * (2 * uv.x - 1) + up * (2 * uv.y - 1)) * size, color, uv});
    }
    if (!mesh) mesh = Create<Mesh>();
    mesh->SetQuads(corners);
    AddMesh(list, mesh, Matrix4());
}

}  // namespace tamrel
