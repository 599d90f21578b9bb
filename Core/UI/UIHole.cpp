/*
 * Keeps one screen pass registered while the veil is on and recomputes the mask from the current
 * values and screen size at each draw, so setters take effect without registering again.
 */
#include "Core/UI/UIHole.h"

#include <cmath>
#include <memory>

#include "Engine/Render/RenderSystem.h"

namespace Core::UI {

namespace {

// The soft edge at Smooth 1, as a share of the half diagonal.
constexpr float SmoothShare = 0.25f;

}  // namespace

void UIHole::SetState(bool on) {
    // A repeated state returns early, so there is never a second pass, and OnDestroy may switch
    // off a veil that is already off.
    if (on == _on) return;
    _on = on;
    auto& render = Engine::Render::RenderSystem::Instance();
    if (!on) {
        render.RemoveScreenPass(_pass);
        return;
    }
    std::weak_ptr<UIHole> self = SharedFromThis<UIHole>();
    _pass = render.AddScreenPass(ScreenPassOrder, [self](Engine::Render::IRenderBackend& backend) {
        auto hole = self.lock();
        if (!hole || !Engine::Scene::IsAlive(hole) || !hole->IsActiveAndEnabled()) return;
        hole->OverlayFor(backend.Width(), backend.Height()).Draw(backend);
    });
}

const Engine::Render::HoleMaskOverlay& UIHole::OverlayFor(int width, int height) {
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    // Reaches from the centre to a corner. On 600 by 800 it is 500, so radius 0.5 gives 250 and
    // smooth 1 a soft edge of 125.
    const float halfDiagonal = 0.5f * std::sqrt(w * w + h * h);
    _overlay.SetCenter({w * 0.5f, h * 0.5f});
    _overlay.SetRadius(_radius * halfDiagonal);
    _overlay.SetSmoothRadius(_smooth * halfDiagonal * SmoothShare);
    _overlay.SetBaseAlpha(_alpha);
    return _overlay;
}

}  // namespace Core::UI
