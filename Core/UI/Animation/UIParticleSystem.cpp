/*
 * Draws a particle system as quads on a canvas and drives its simulation in place of the engine.
 * Waking finds the system on the same object, caps and disables it, and prepares the particle
 * buffer and sheet data. Each frame the simulation is stepped in one of the two update callbacks,
 * and drawing later copies the live particles out and turns each into a textured, tinted quad. A
 * changed texture sends the component through its setup again.
 */
#include "Core/UI/Animation/UIParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "Engine/Render/Texture.h"
#include "Engine/Runtime/Time.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"

namespace Core::UI {

using Engine::Scene::Vec2;
using Engine::Scene::Vec3;
using Engine::Scene::Vec4;

// An empty system pointer means that the full setup is due; with one present, only the sheet data
// is recomputed. Returns false when the object has no particle system, and the callers then
// disable the component.
bool UIParticleSystem::Initialize() {
    if (!_pSystem) {
        _pSystem = GetComponent<Engine::Render::ParticleSystem>();
        if (!_pSystem) return false;
        auto& settings = _pSystem->GetSettings();
        settings.maxParticles = std::min(settings.maxParticles, MaxParticles);
        // The canvas draws the particles and this component runs the simulation.
        _pSystem->SetEnabled(false);
        PrepareMaterial();
        _particles.clear();
    }
    // A frame count of 0 tells the drawing code to use the whole image, so it is cleared before
    // the sheet is examined.
    _textureSheetAnimationFrames = 0;
    _textureSheetAnimationFrameSize = {};
    if (_sheet.enabled && _sheet.tilesX > 0 && _sheet.tilesY > 0) {
        _textureSheetAnimationFrames = _sheet.tilesX * _sheet.tilesY;
        _textureSheetAnimationFrameSize = {1.f / static_cast<float>(_sheet.tilesX),
                                           1.f / static_cast<float>(_sheet.tilesY)};
    }
    // Sized after the cap has been applied, and only when empty; the full setup clears the buffer
    // to get it sized anew.
    if (_particles.empty())
        _particles.resize(static_cast<std::size_t>(std::max(0, _pSystem->GetSettings().maxParticles)));
    _imageUV = {0.f, 0.f, 1.f, 1.f};
    return true;
}

void UIParticleSystem::PrepareMaterial() {
    // No texture draws plain white quads tinted by the particle colours.
    _currentTexture = _particlesTexture;
}

void UIParticleSystem::Awake() {
    if (!Initialize()) SetEnabled(false);
}

void UIParticleSystem::Update() {
    if (!_fixedTime) Simulate();
}

void UIParticleSystem::LateUpdate() {
    // Exactly one of the two callbacks steps the simulation, depending on this flag, so time is
    // not advanced twice in a frame.
    if (_fixedTime) Simulate();
    CheckTexture();
}

void UIParticleSystem::Simulate() {
    if (!Engine::Scene::IsAlive(_pSystem.get())) return;
    _pSystem->Simulate(Engine::Runtime::Time::DeltaTime());
    CheckTexture();
}

void UIParticleSystem::CheckTexture() {
    if (_particlesTexture == _currentTexture) return;
    // Dropping the pointer is what makes the setup take its full path and adopt the new texture.
    _pSystem.reset();
    if (!Initialize()) SetEnabled(false);
}

void UIParticleSystem::OnDestroy() {
    _pSystem.reset();
}

Vec4 UIParticleSystem::FrameRect(const TextureSheetAnimation& sheet, float remainingLifetime,
                                 float startLifetime) {
    const int frames = sheet.tilesX * sheet.tilesY;
    if (!sheet.enabled || frames <= 0) return {0.f, 0.f, 1.f, 1.f};
    // A particle without a life is at its end.
    const float share = startLifetime > 0.f ? remainingLifetime / startLifetime : 0.f;
    const float life = 1.f - share;
    float progress = life;
    // The first source present wins: the minimum curve, the curve, then a positive constant. With
    // none of them the frames follow the elapsed life evenly.
    if (sheet.curveMin)
        progress = sheet.curveMin->Evaluate(life);
    else if (sheet.curve)
        progress = sheet.curve->Evaluate(life);
    else if (sheet.constant > 0.f)
        progress = sheet.constant - share;
    const float cycled = progress * sheet.cycleCount;
    // Keeps only the fraction, so 1.25 cycles becomes 0.25 and a whole number becomes 0.
    progress = std::clamp(cycled - std::floor(cycled), 0.f, 1.f);
    int frame = 0;
    switch (sheet.mode) {
        case SheetMode::WholeSheet:
            frame = static_cast<int>(std::floor(progress * static_cast<float>(frames)));
            break;
        case SheetMode::SingleRow:
            frame = static_cast<int>(std::floor(progress * static_cast<float>(sheet.tilesX))) +
                    sheet.rowIndex * sheet.tilesX;
            break;
        case SheetMode::Sprites:
            break;
    }
    // Wraps any frame into the sheet, negative ones included: on 8 frames, -3 becomes (-3 + 8) % 8
    // = 5.
    frame = ((frame % frames) + frames) % frames;
    const float width = 1.f / static_cast<float>(sheet.tilesX);
    const float height = 1.f / static_cast<float>(sheet.tilesY);
    const float left = width * static_cast<float>(frame % sheet.tilesX);
    const int row = frame / sheet.tilesX;
    const float bottom = static_cast<float>(row) * height;
    return {left, bottom, left + width, bottom + height};
}

std::array<Vec3, 4> UIParticleSystem::Corners(Vec2 p, float h, float angle, bool stretch,
                                              float stretchScale) {
    if (angle == 0.f)
        return {Vec3{p.x - h, p.y - h, 0.f}, Vec3{p.x - h, p.y + h, 0.f}, Vec3{p.x + h, p.y + h, 0.f},
                Vec3{p.x + h, p.y - h, 0.f}};
    // Only the rear edge moves, so the whole length is the scale times the size: with h = 5 and a
    // scale of 3, the rear is 25 behind and the front 5 ahead, 30 in all. A scale of 1 gives the
    // plain square.
    const float l = stretch ? stretchScale * h * 2.f - h : h;
    const Vec2 offsets[4] = {{-l, -h}, {-l, h}, {h, h}, {h, -h}};
    const float c = std::cos(angle), s = std::sin(angle);
    std::array<Vec3, 4> corners{};
    for (int i = 0; i < 4; ++i) {
        const Vec2 o = offsets[i];
        corners[static_cast<std::size_t>(i)] = {p.x + o.x * c - o.y * s, p.y + o.x * s + o.y * c, 0.f};
    }
    return corners;
}

void UIParticleSystem::Populate(Engine::Render::DrawList& list, float alpha, float) {
    if (!Engine::Scene::IsAlive(_pSystem.get()) || !Owner().ActiveInHierarchy()) return;
    const std::size_t count = _pSystem->GetParticles(_particles);
    if (count == 0) return;
    auto transform = GetTransform();
    const auto* texture = _currentTexture.get();
    for (std::size_t i = 0; i < count; ++i) {
        const auto& particle = _particles[i];
        // Particle positions are in world space, while the quads are built relative to this
        // object.
        const Vec3 local = transform->InverseTransformPoint(particle.position);
        auto color = particle.color;
        color.a *= alpha * _color.a;
        if (color.a <= 0.f) continue;
        const float h = particle.size * 0.5f;
        // Degrees become radians with the sign reversed, so a rotation of 90 turns the quad by
        // -pi/2. Stretched particles ignore it and point along their velocity.
        float angle = particle.rotation * (-Engine::Scene::Mathf::Pi / 180.f);
        if (_stretch) angle = std::atan2(particle.velocity.y, particle.velocity.x);
        const Vec4 rect = _textureSheetAnimationFrames > 0
                              ? FrameRect(_sheet, particle.remainingLifetime, particle.startLifetime)
                              : _imageUV;
        // Without 3D rotations in the particles, their 3D mode is the turn about z.
        _quad = Corners({local.x, local.y}, h, angle, _stretch, _stretchScale);
        // The corners come as bottom left, top left, top right, bottom right; swapping the second
        // and fourth reverses the winding for the draw list.
        const Vec3 corners[4] = {_quad[0], _quad[3], _quad[2], _quad[1]};
        // Frame rows count up from v = 0 and are flipped here: a frame spanning 0.5 to 1 is drawn
        // with v from 0 to 0.5.
        list.AddQuad(texture, corners, Engine::Render::ToRgba8(color),
                     {rect.x, 1.f - rect.w, rect.z, 1.f - rect.y});
    }
}

}  // namespace Core::UI
