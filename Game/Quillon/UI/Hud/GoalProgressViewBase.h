#pragma once

#include <functional>
#include <memory>

#include "Core/UI/Lists/ListViewComponent.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Runtime/Signal.h"
#include "Engine/Tasks/CancellationTokenSource.h"
#include "Game/Quillon/Goals/GoalController.h"
#include "Game/Quillon/UI/Hud/IGoalProgressView.h"

namespace Core::Common {
class AnimatorAsyncProxy;
}
namespace Engine::UI {
class Image;
}

namespace Game::Quillon {

// The part of every goal progress view that does not depend on the controller's kind: a list
// element over a goal controller with the goal's icon and the result animations. A view follows
// its controller's progress from its initialisation while it lives.
class GoalProgressViewBase : public Core::UI::ListViewComponent<std::shared_ptr<GoalController>>,
                             public IGoalProgressView {
public:
    static int COMPLETED();

    // Held weakly: they live in the view's tree.
    void SetViews(const std::shared_ptr<Engine::UI::Image>& icon,
                  const std::shared_ptr<Core::Common::AnimatorAsyncProxy>& animatorProxy);

    // Shows the sprite; the image is enabled only when there is one.
    void SetIcon(const std::shared_ptr<Engine::Render::Sprite>& sprite);

    // A completed goal never plays Lose. A cancelled wait jumps to the "Completed" look and
    // passes the cancellation on.
    Engine::Tasks::Task<> PlayAnimation(GoalAnimationState state,
                                        Engine::Tasks::CancellationToken token) override;

protected:
    // Cancelled when the view is destroyed: the bars' animations end with the view.
    Engine::Tasks::CancellationToken Lifetime() const { return _lifetime->Token(); }
    // Runs `handler` on each progress of the controller while the view lives.
    void FollowProgress(std::function<void(GoalProgressViewBase&)> handler);
    void OnDestroyed() override;

public:
    ~GoalProgressViewBase() override;

private:
    std::weak_ptr<Engine::UI::Image> _icon;
    std::weak_ptr<Core::Common::AnimatorAsyncProxy> _animatorProxy;
    Engine::Runtime::Connection _progress;
    std::shared_ptr<Engine::Tasks::CancellationTokenSource> _lifetime =
        std::make_shared<Engine::Tasks::CancellationTokenSource>();
};

}  // namespace Game::Quillon
