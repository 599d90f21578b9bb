#pragma once

#include <memory>

#include "Game/Advisor/Advisor.h"
#include "Game/Advisor/HandAdvisorModel.h"

namespace Engine::Animation {
class SkeletonAnimation;
}

namespace Game::Advisor {

// The hand pointer: placed once on its target, plays "start", then "push" in a loop; hiding
// plays "end" without waiting for it.
class HandAdvisor final : public Advisor<HandAdvisorModel> {
public:
    static constexpr const char* Start = "start";
    static constexpr const char* Push = "push";
    static constexpr const char* End = "end";

    void SetSkeleton(const std::shared_ptr<Engine::Animation::SkeletonAnimation>& skeleton) {
        _skeleton = skeleton;
    }
    std::shared_ptr<Engine::Animation::SkeletonAnimation> Skeleton() const { return _skeleton.lock(); }

protected:
    Engine::Tasks::Task<> ShowInitiation(Engine::Tasks::CancellationToken token) override;
    Engine::Tasks::Task<> HideInitiation(Engine::Tasks::CancellationToken token) override;

private:
    Engine::Tasks::Task<> StartAnimation(Engine::Tasks::CancellationToken token);

    // A component of the view's own tree: a strong handle would keep the object alive.
    std::weak_ptr<Engine::Animation::SkeletonAnimation> _skeleton;
};

}  // namespace Game::Advisor
