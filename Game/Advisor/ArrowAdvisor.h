#pragma once

#include <memory>

#include "Game/Advisor/Advisor.h"
#include "Game/Advisor/ArrowAdvisorModel.h"

namespace Game::Advisor {

// The arrow pointer: fades in on its target, rotated; follows it every late frame when the
// model asks for it.
class ArrowAdvisor final : public Advisor<ArrowAdvisorModel> {
public:
    const std::shared_ptr<IAnimationTarget>& Target() const { return _target; }

protected:
    Engine::Tasks::Task<> ShowInitiation(Engine::Tasks::CancellationToken token) override;
    Engine::Tasks::Task<> ShowCompletion(Engine::Tasks::CancellationToken token) override;
    void LateUpdate() override;

private:
    void MoveToTarget();

    std::shared_ptr<IAnimationTarget> _target;
};

}  // namespace Game::Advisor
