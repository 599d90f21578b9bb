#include "Core/Rewards/RewardsQueueAction.h"

#include "Core/Rewards/RewardManager.h"
#include "Core/Rewards/RewardScreenModel.h"
#include "Engine/Tasks/WithCancellation.h"

namespace Core::Rewards {

Engine::Tasks::Task<> RewardsQueueAction::OnExecute(Engine::Tasks::CancellationToken token) {
    auto self = shared_from_this();
    auto manager = _manager.lock();
    if (!manager) co_return;
    auto screen = std::make_shared<RewardScreenModel>(_model->Rewards());
    screen->Header = _model->Header().value_or(DefaultHeader);
    screen->Notice = _model->Notice().value_or("");
    screen->Footer = _model->Footer().value_or(DefaultFooter);
    co_await Engine::Tasks::WithCancellation(manager->ApplyAsync(_model, screen), token);
}

}  // namespace Core::Rewards
