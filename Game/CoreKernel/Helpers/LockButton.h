#pragma once

#include <memory>

#include "Engine/Scene/Component.h"
#include "Engine/UI/EventInterfaces.h"

namespace Engine::Animation {
class Animator;
}

namespace Game::CoreKernel::Helpers {

// A locked control that shakes when tapped.
class LockButton final : public Engine::Scene::Component, public Engine::UI::IPointerClickHandler {
public:
    static constexpr const char* ShakeTrigger = "Shake";

    // Held weakly: it lives in the button's own tree.
    void SetAnimator(const std::shared_ptr<Engine::Animation::Animator>& animator) { _animator = animator; }

    void OnPointerClick(Engine::UI::PointerEventData& data) override;

private:
    std::weak_ptr<Engine::Animation::Animator> _animator;
};

}  // namespace Game::CoreKernel::Helpers
