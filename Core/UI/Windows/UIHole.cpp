#include "Core/UI/Windows/UIHole.h"

#include <cmath>
#include <memory>

#include "Engine/Render/RenderSystem.h"

namespace Core::UI {

namespace {

// The soft edge at Smooth 1, as a share of the half diagonal.
constexpr float SmoothShare = 0.25f;

}  // namespace

void UIHole::Apply() {
    _applied = Values{_center, _radius, _smooth, _alpha};
    ++_applies;
}

void UIHole::LateUpdate() {
    // Any difference at all counts: the values are set, not computed.
    if (_applied.center.x != _center.x || _applied.center.y != _center.y || _applied.radius != _radius ||
        _applied.smooth != _smooth || _applied.alpha != _alpha)
        Apply();
}

void UIHole::SetState(bool on) {
    if (on == _on) return;
    _on = on;
    auto& render = Engine::Render::RenderSystem::Instance();
    if (!on) {
        render.RemoveScreenPass(_pass);
        return;
    }
    Apply();
    std::weak_ptr<UIHole> self = SharedFromThis<UIHole>();
    _pass = render.AddScreenPass(ScreenPassOrder, [self](Engine::Render::IRenderBackend& backend) {
        auto hole = self.lock();
        if (!hole || !Engine::Scene::IsAlive(hole) || !hole->IsActiveAndEnabled()) return;
        hole->OverlayFor(backend.Width(), backend.Height()).Draw(backend);
    });
}

const Engine::Render::HoleMaskOverlay& UIHole::OverlayFor(int width, int height) {
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    const float halfDiagonal = 0.5f * std::sqrt(w * w + h * h);
    // The current values, so that a change made after the frame's updates still draws; the
    // screen's y runs downward.
    _overlay.SetCenter({w * _center.x, h * (1.f - _center.y)});
    _overlay.SetRadius(_radius * halfDiagonal);
    _overlay.SetSmoothRadius(_smooth * halfDiagonal * SmoothShare);
    _overlay.SetBaseAlpha(_alpha);
    return _overlay;
}

}  // namespace Core::UI
