#pragma once

#include <memory>

#include "Engine/Scene/Component.h"

namespace Engine::Animation {
class Animator;
}

namespace Core::Items::UI {

// The code-built counters' state look, read from the counter's animator every late tick:
// not "Active" takes the counter off the HUD (no taps either), not "Full" dims it, "Highlight"
// enlarges it.
class ItemCounterLook : public Engine::Scene::Component {
public:
    static constexpr float DimAlpha = 0.6f;
    static constexpr float HighlightScale = 1.1f;

    // On the counter's own object: held weakly.
    void SetAnimator(const std::shared_ptr<Engine::Animation::Animator>& animator) { _animator = animator; }

protected:
    void OnEnable() override { Present(); }
    void LateUpdate() override { Present(); }

private:
    void Present();

    std::weak_ptr<Engine::Animation::Animator> _animator;
};

}  // namespace Core::Items::UI
