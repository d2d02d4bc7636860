#pragma once

#include "engine/render/renderers/renderer.h"

namespace tamrel {

class ParticleRenderer;

/// Throws out particles along its object's +z, in game time. They vanish when the object is switched off, and it
/// starts over when the object is switched on again.
class ParticleSystem : public Component {
public:
    static constexpr int kMostParticles = 10'000;

    struct Particle {
        Vector3 position, velocity;
        float age = 0, lifetime = 0;
    };

    bool playOnWake = true;
    bool loop = true;
    float duration = 1;  ///< Seconds of emission, or of one round of it.
    float rate = 10;     ///< Particles a second.
    int burst = 0;       ///< Particles at the start of each round.
    int maxParticles = 1000;

    float radius = 0;   ///< Particles start anywhere within this distance.
    float spread = 25;  ///< The widest angle from +z; 180 is every direction.
    float lifetime = 1;
    float speed = 1;
    float variation = 0;      ///< The fraction by which each particle's lifetime and speed may differ.
    Vector3 acceleration;     ///< In the particles' space.
    bool worldSpace = false;  ///< Particles stay behind when the object moves.

    // Each particle goes from one to the other during its life.
    float startSize = 1, endSize = 1;
    Color startColor, endColor;

    // Both also reach the systems on the objects below.
    void Play();
    void Stop();  ///< Particles that are out live on.

    bool IsEmitting() const { return emitting; }
    std::span<const Particle> Particles() const { return particles; }

    /// The renderer on the same object, which is added when there is none.
    ParticleRenderer& GetRenderer();

private:
    void Awake() override { GetRenderer(); }
    void OnEnable() override;
    void OnDisable() override;
    void LateTick(const Frame& frame) override;

    void StartEmitting();
    void EmitDuring(float seconds);
    void Emit(float count);
    Particle NewParticle() const;

    std::vector<Particle> particles;
    float roundTime = 0;
    float owed = 0;  ///< Particles that are due; less than one after each frame.
    bool emitting = false;
    bool roundStarting = false;
};

/// Draws the particles of the system on its object as squares that face the camera.
class ParticleRenderer : public Renderer {
private:
    void Collect(const Camera& camera, DrawList& list) override;
    Material* DefaultMaterial() const override { return &Material::Default("Tamrel/Sprite"); }

    Ref<ParticleSystem> system;
    Owned<Mesh> mesh;
    std::vector<Vertex> corners;
};

}  // namespace tamrel
