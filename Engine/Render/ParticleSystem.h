#pragma once

#include <cstdint>
#include <vector>

#include "Engine/Random/Generator.h"
#include "Engine/Render/Renderer.h"

namespace Engine::Render {

// A small stand-in for the engine's particle systems: a burst and a rate of round or
// square sprites flying out of the object's position, fading and shrinking over their
// lifetime. Enough for sparkles and puffs of the board effects.
class ParticleSystem : public Renderer {
public:
    struct Settings {
        float duration = 1.f;  // seconds of emission per play
        bool loop = false;
        float rate = 20.f;  // particles per second while emitting
        int burst = 0;      // particles at the start of each play
        float lifetime = 0.6f;
        float speedMin = 1.f, speedMax = 3.f;
        float startSize = 0.2f, endSize = 0.f;
        Engine::Scene::Color startColor = Engine::Scene::Color::White();
        Engine::Scene::Color endColor = Engine::Scene::Color::White().WithAlpha(0.f);
        float gravity = 0.f;  // world units per second squared, downwards
        int maxParticles = 200;
        bool useUnscaledTime = false;
    };

    // One live particle as a drawer other than this renderer sees it (a UI canvas).
    struct ParticleState {
        Engine::Scene::Vec3 position;  // world space
        Engine::Scene::Vec3 velocity;
        Engine::Scene::Color color;
        float size = 0.f;
        float remainingLifetime = 0.f;
        float startLifetime = 0.f;
        float rotation = 0.f;  // degrees about z; this stand-in does not turn its particles
    };

    Settings& GetSettings() { return _settings; }
    void SetSettings(const Settings& settings) { _settings = settings; }
    void SetSeed(std::uint64_t seed) { _random = Engine::Random::Generator(seed); }

    void Play();
    // Stops emitting; live particles finish unless `clear`.
    void Stop(bool clear = false);
    void Clear() { _particles.clear(); }
    bool IsPlaying() const { return _emitting || !_particles.empty(); }
    bool IsEmitting() const { return _emitting; }
    std::size_t ParticleCount() const { return _particles.size(); }
    // Advances the simulation (the component does it every frame).
    void Simulate(float dt);
    // Fills `out` with up to out.size() live particles, oldest first; returns how many.
    std::size_t GetParticles(std::vector<ParticleState>& out) const;

    void Emit(DrawList& list, const Camera& camera) override;
    Engine::Scene::Bounds WorldBounds() const override;

protected:
    void Update() override;

private:
    struct Particle {
        Engine::Scene::Vec3 position;
        Engine::Scene::Vec3 velocity;
        float age = 0.f;
    };
    void Spawn();

    Settings _settings;
    std::vector<Particle> _particles;
    Engine::Random::Generator _random{7};
    bool _emitting = false;
    float _elapsed = 0.f;
    float _pending = 0.f;
};

}  // namespace Engine::Render
