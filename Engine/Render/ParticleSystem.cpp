/*
 * Simulates short-lived sprites and draws them as untextured quads. Update passes the scaled or
 * unscaled frame time to Simulate, which ages and moves the live particles, removes the expired
 * ones and then spawns new ones. Emit and GetParticles derive size and colour from a particle's
 * age and the current settings, so changing the settings also alters particles already in flight.
 */
#include "Engine/Render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "Engine/Runtime/Time.h"
#include "Engine/Scene/Transform.h"

namespace Engine::Render {

using Engine::Scene::Color;
using Engine::Scene::Vec3;

// Restarts the emission clock and fires the burst, but leaves particles from an earlier play
// alive.
void ParticleSystem::Play() {
    _emitting = true;
    _elapsed = 0.f;
    _pending = 0.f;
    for (int i = 0; i < _settings.burst; ++i) Spawn();
}

void ParticleSystem::Stop(bool clear) {
    _emitting = false;
    if (clear) _particles.clear();
}

void ParticleSystem::Spawn() {
    // At the cap the spawn is dropped before a random number is drawn, so the cap also affects the
    // sequence a seed produces.
    if (static_cast<int>(_particles.size()) >= _settings.maxParticles) return;
    float angle = _random.Range(0.f, 2.f * Engine::Scene::Mathf::Pi);
    float speed = _random.Range(_settings.speedMin, _settings.speedMax);
    _particles.push_back(
        {GetTransform()->Position(), {std::cos(angle) * speed, std::sin(angle) * speed, 0.f}, 0.f});
}

void ParticleSystem::Simulate(float dt) {
    if (dt <= 0.f) return;
    for (auto& p : _particles) {
        p.age += dt;
        // Velocity changes before position, so the new speed already counts in this step.
        p.velocity.y -= _settings.gravity * dt;
        p.position += p.velocity * dt;
    }
    // Expired particles go before new ones are spawned, which frees room under maxParticles. The
    // order of the rest is kept, oldest first.
    std::erase_if(_particles, [&](const Particle& p) { return p.age >= _settings.lifetime; });
    // Ageing and removal come before this test, so live particles still finish after Stop.
    if (!_emitting) return;
    _elapsed += dt;
    _pending += _settings.rate * dt;
    // The fraction carries over between steps. At rate 20 and dt 0.016 each step adds 0.32, so the
    // fourth reaches 1.28, spawns one and keeps 0.28.
    while (_pending >= 1.f) {
        Spawn();
        _pending -= 1.f;
    }
    if (_elapsed >= _settings.duration) {
        if (_settings.loop) {
            // The overshoot is kept: 1.05 s of a 1 s duration goes on from 0.05. The lower limit
            // keeps fmod from a zero divisor. A step longer than several durations still fires one
            // burst.
            _elapsed = std::fmod(_elapsed, std::max(_settings.duration, 1e-3f));
            for (int i = 0; i < _settings.burst; ++i) Spawn();
        } else {
            _emitting = false;
        }
    }
}

void ParticleSystem::Update() {
    Simulate(_settings.useUnscaledTime ? Engine::Runtime::Time::UnscaledDeltaTime()
                                       : Engine::Runtime::Time::DeltaTime());
}

std::size_t ParticleSystem::GetParticles(std::vector<ParticleState>& out) const {
    // The caller sets the size of `out` beforehand; it is not grown here.
    const std::size_t count = std::min(out.size(), _particles.size());
    for (std::size_t i = 0; i < count; ++i) {
        const auto& p = _particles[i];
        // A lifetime of zero counts as fully aged instead of dividing by zero.
        float t = _settings.lifetime > 0.f ? std::clamp(p.age / _settings.lifetime, 0.f, 1.f) : 1.f;
        out[i] = {p.position,
                  p.velocity,
                  Color::LerpUnclamped(_settings.startColor, _settings.endColor, t),
                  _settings.startSize + (_settings.endSize - _settings.startSize) * t,
                  std::max(0.f, _settings.lifetime - p.age),
                  _settings.lifetime,
                  0.f};
    }
    return count;
}

void ParticleSystem::Emit(DrawList& list, const Camera&) {
    for (auto& p : _particles) {
        float t = _settings.lifetime > 0.f ? std::clamp(p.age / _settings.lifetime, 0.f, 1.f) : 1.f;
        float size = _settings.startSize + (_settings.endSize - _settings.startSize) * t;
        if (size <= 0.f) continue;
        Color color = Color::LerpUnclamped(_settings.startColor, _settings.endColor, t);
        if (color.a <= 0.f) continue;
        float h = size * 0.5f;
        Vec3 corners[4] = {p.position + Vec3{-h, -h, 0.f}, p.position + Vec3{h, -h, 0.f},
                           p.position + Vec3{h, h, 0.f}, p.position + Vec3{-h, h, 0.f}};
        list.AddQuad(nullptr, corners, ToRgba8(color), {0.f, 0.f, 1.f, 1.f});
    }
}

Engine::Scene::Bounds ParticleSystem::WorldBounds() const {
    if (_particles.empty()) return Renderer::WorldBounds();
    auto bounds = Engine::Scene::Bounds::FromMinMax(_particles.front().position, _particles.front().position);
    for (auto& p : _particles) bounds.Encapsulate(p.position);
    bounds.extents += Vec3{_settings.startSize, _settings.startSize, 0.f};
    return bounds;
}

}  // namespace Engine::Render
