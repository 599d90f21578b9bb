#pragma once

#include <memory>

#include "Core/Rewards/IRewardIconView.h"
#include "Core/UI/Injection/UIModule.h"

namespace Engine::Animation {
class Animator;
}

namespace Core::Rewards {

// A reward screen decoration played by one animator with the triggers "Show", "Open" and
// "Hide": each call sets its trigger, advances the animator by no time, and when that started a
// new state waits the state's length in game time (ended early by the token); otherwise it
// completes at once.
class RewardIconView : public Core::UI::UIModule<>, public IRewardIconView {
public:
    static constexpr const char* SHOW = "Show";
    static constexpr const char* OPEN = "Open";
    static constexpr const char* HIDE = "Hide";

    // In the view's own tree: held weakly.
    void SetAnimator(const std::shared_ptr<Engine::Animation::Animator>& animator) { _animator = animator; }

    Engine::Tasks::Task<> Show(Engine::Tasks::CancellationToken token) override;
    Engine::Tasks::Task<> Open(Engine::Tasks::CancellationToken token) override;
    Engine::Tasks::Task<> Hide(Engine::Tasks::CancellationToken token) override;

private:
    Engine::Tasks::Task<> Play(const char* trigger, Engine::Tasks::CancellationToken token);

    std::weak_ptr<Engine::Animation::Animator> _animator;
};

}  // namespace Core::Rewards
