#pragma once

#include <memory>

#include "Engine/Animation/Animator.h"
#include "Engine/Tasks/Task.h"
#include "Game/Quillon/View/Board/BoardEffectView.h"

namespace Game::Quillon {

// The hammer's swing over a cell: shown while its "Use" animation plays, hidden after it.
class HammerEffectView final : public BoardEffectView {
public:
    static constexpr const char* UseAnimation = "Use";

    void SetAnimator(const std::shared_ptr<Engine::Animation::Animator>& animator) { _animator = animator; }
    // The swing's length when the animator has no clip of that name.
    void SetUseDuration(float seconds) { _useDuration = seconds; }

    void Play() override;

protected:
    void Awake() override;

private:
    static Engine::Tasks::Task<> HideAfter(std::weak_ptr<Engine::Scene::GameObject> object, double seconds);

    // Weak: usually a component of the same object.
    std::weak_ptr<Engine::Animation::Animator> _animator;
    float _useDuration = 0.5f;
};

}  // namespace Game::Quillon
