#pragma once

#include <cstdint>

#include "Engine/Render/HoleMaskOverlay.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Math.h"

namespace Core::UI {

// A full-screen veil with a round hole (the iris of the default transition, the spot a
// highlight lets through). Center is the hole's middle in screen fractions, (0, 0) bottom
// left, (0.5, 0.5) by default. Radius, Smooth and Alpha run from 0 to 1: radius 1 clears the
// whole screen, 0 closes the hole; Smooth widens the hole's soft edge; Alpha is the veil's
// opacity. While on (and its object active) it is drawn as a screen pass above every canvas.
// After each frame's updates a change of any value (an animation's included) is applied in
// that frame; unchanged values apply nothing.
class UIHole : public Engine::Scene::Component {
public:
    // Above the UI system's canvas pass.
    static constexpr int ScreenPassOrder = 1000;

    Engine::Scene::Vec2 Center() const { return _center; }
    void SetCenter(Engine::Scene::Vec2 value) { _center = value; }
    float Radius() const { return _radius; }
    void SetRadius(float value) { _radius = Engine::Scene::Mathf::Clamp01(value); }
    float Smooth() const { return _smooth; }
    void SetSmooth(float value) { _smooth = Engine::Scene::Mathf::Clamp01(value); }
    float Alpha() const { return _alpha; }
    void SetAlpha(float value) { _alpha = Engine::Scene::Mathf::Clamp01(value); }
    Engine::Scene::Color GetColor() const { return _overlay.GetColor(); }
    void SetColor(Engine::Scene::Color color) { _overlay.SetColor(color); }

    bool IsOn() const { return _on; }
    // Switching on applies at once.
    void SetState(bool on);
    // Notes the current values as applied (the draw always takes the current ones).
    void Apply();
    // How many times values were applied: once per frame in which any of them changed.
    int Applies() const { return _applies; }

    // The veil as it is drawn on a screen of that size.
    const Engine::Render::HoleMaskOverlay& OverlayFor(int width, int height);

protected:
    void LateUpdate() override;
    void OnDestroy() override { SetState(false); }

private:
    struct Values {
        Engine::Scene::Vec2 center{-1.f, -1.f};
        float radius = -1.f;
        float smooth = -1.f;
        float alpha = -1.f;
    };

    Engine::Scene::Vec2 _center{0.5f, 0.5f};
    float _radius = 1.f;
    float _smooth = 1.f;
    float _alpha = 0.f;
    bool _on = false;
    std::uint64_t _pass = 0;
    // What the last Apply took; -1 at first, so the first check always finds a change.
    Values _applied;
    int _applies = 0;
    Engine::Render::HoleMaskOverlay _overlay;
};

}  // namespace Core::UI
