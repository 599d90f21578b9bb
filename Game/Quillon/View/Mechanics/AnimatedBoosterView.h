#pragma once

#include <memory>

#include "Engine/Animation/Animator.h"
#include "Engine/Runtime/Signal.h"
#include "Game/Quillon/View/Mechanics/BoosterMechanicView.h"

namespace Game::Quillon {

// A booster view whose animator plays "activation" each time its booster raises
// OnActivated (the speed-up and the stop-blockers).
template <class T>
class AnimatedBoosterView : public BoosterMechanicView<T> {
public:
    static constexpr std::string_view ActivationTrigger = "activation";

    // Held weakly: it sits on the view's own object or in its tree, which a strong hold would
    // keep in memory.
    void SetBoosterAnimator(const std::shared_ptr<Engine::Animation::Animator>& animator) {
        _boosterAnimator = animator;
    }

protected:
    void OnModelSet() override {
        _connection = this->Model()->OnActivated().Connect([this] {
            if (const auto animator = _boosterAnimator.lock()) animator->SetTrigger(ActivationTrigger);
        });
    }
    void OnModelUnset() override { _connection.Disconnect(); }

private:
    std::weak_ptr<Engine::Animation::Animator> _boosterAnimator;
    Engine::Runtime::Connection _connection;
};

}  // namespace Game::Quillon
