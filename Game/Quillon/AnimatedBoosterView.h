#pragma once

#include <memory>

#include "Engine/Animation/Animator.h"
#include "Engine/Runtime/Signal.h"
#include "Game/Quillon/BoosterMechanicView.h"

namespace Game::Quillon {

// A booster view whose animator plays "activation" each time its booster raises
// OnActivated (the speed-up and the stop-blockers).
template <class T>
class AnimatedBoosterView : public BoosterMechanicView<T> {
public:
    static constexpr std::string_view ActivationTrigger = "activation";

    void SetBoosterAnimator(std::shared_ptr<Engine::Animation::Animator> animator) {
        _boosterAnimator = std::move(animator);
    }

protected:
    void OnModelSet() override {
        _handle = this->Model()->OnActivated().Add([this] {
            if (_boosterAnimator) _boosterAnimator->SetTrigger(ActivationTrigger);
        });
    }
    void OnModelUnset() override { this->Model()->OnActivated().Remove(_handle); }

private:
    std::shared_ptr<Engine::Animation::Animator> _boosterAnimator;
    typename Engine::Runtime::Signal<>::Handle _handle{};
};

}  // namespace Game::Quillon
