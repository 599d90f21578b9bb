#pragma once

#include <cstdint>

#include "Engine/Render/HoleMaskOverlay.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Math.h"

namespace Core::UI {

// A full-screen veil with a round hole in the middle of the screen (the iris of the default
// transition). Radius, Smooth and Alpha run from 0 to 1: radius 1 clears the whole screen,
// 0 closes the hole; Smooth widens the hole's soft edge; Alpha is the veil's opacity. While
// on (and its object active) it is drawn as a screen pass above every canvas.
class UIHole : public Engine::Scene::Component {
public:
    // Above the UI system's canvas pass.
    static constexpr int ScreenPassOrder = 1000;

    float Radius() const { return _radius; }
    void SetRadius(float value) { _radius = Engine::Scene::Mathf::Clamp01(value); }
    float Smooth() const { return _smooth; }
    void SetSmooth(float value) { _smooth = Engine::Scene::Mathf::Clamp01(value); }
    float Alpha() const { return _alpha; }
    void SetAlpha(float value) { _alpha = Engine::Scene::Mathf::Clamp01(value); }
    Engine::Scene::Color GetColor() const { return _overlay.GetColor(); }
    void SetColor(Engine::Scene::Color color) { _overlay.SetColor(color); }

    bool IsOn() const { return _on; }
    void SetState(bool on);

    // The veil as it is drawn on a screen of that size.
    const Engine::Render::HoleMaskOverlay& OverlayFor(int width, int height);

protected:
    void OnDestroy() override { SetState(false); }

private:
    float _radius = 1.f;
    float _smooth = 1.f;
    float _alpha = 0.f;
    bool _on = false;
    std::uint64_t _pass = 0;
    Engine::Render::HoleMaskOverlay _overlay;
};

}  // namespace Core::UI
