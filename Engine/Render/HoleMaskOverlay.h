#pragma once

#include "Engine/Render/RenderBackend.h"
#include "Engine/Scene/Math.h"

namespace Engine::Render {

// A full-screen veil with a round hole: clear inside `radius`, fading over
// `smoothRadius`, `baseAlpha` of the colour outside. Centre and radii in screen pixels
// from the lower left. Stands in for the shader of the iris transition.
class HoleMaskOverlay {
public:
    Engine::Scene::Vec2 Center() const { return _center; }
    void SetCenter(Engine::Scene::Vec2 center) { _center = center; }
    float Radius() const { return _radius; }
    void SetRadius(float radius) { _radius = radius < 0.f ? 0.f : radius; }
    float SmoothRadius() const { return _smooth; }
    void SetSmoothRadius(float radius) { _smooth = radius < 0.f ? 0.f : radius; }
    float BaseAlpha() const { return _alpha; }
    void SetBaseAlpha(float alpha) { _alpha = Engine::Scene::Mathf::Clamp01(alpha); }
    Engine::Scene::Color GetColor() const { return _color; }
    void SetColor(Engine::Scene::Color color) { _color = color; }

    // Alpha at a screen point, as the drawn geometry shades it.
    float AlphaAt(Engine::Scene::Vec2 point) const;
    void Draw(IRenderBackend& backend) const;

private:
    Engine::Scene::Vec2 _center{540.f, 960.f};
    float _radius = 0.f;
    float _smooth = 0.f;
    float _alpha = 1.f;
    Engine::Scene::Color _color = Engine::Scene::Color::Black();
};

}  // namespace Engine::Render
