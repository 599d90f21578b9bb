/*
 * Runs the reward step as a queue action: store the reward, report it through the callback, then
 * wait for the reward screen to hide.
 */
#include "Core/HardSoftUpdate/HardSoftUpdateRewardAction.h"

#include "Core/Common/Base/PayloadGenerator.h"
#include "Core/Interface/UI/IUILifecycle.h"
#include "Core/Rewards/RewardManager.h"
#include "Core/Rewards/RewardModel.h"
#include "Core/Rewards/RewardScreenModel.h"

namespace Core::HardSoftUpdate {

Engine::Tasks::Task<> HardSoftUpdateRewardAction::OnExecute(Engine::Tasks::CancellationToken) {
    // Holds the action through the wait on the screen.
    auto self = shared_from_this();
    std::shared_ptr<Core::Interface::UI::IUILifecycle> screen;
    if (_reward && _rewards) {
        auto model = std::make_shared<Core::Rewards::RewardModel>(
            Core::Interface::Items::TransactionType::Game, Core::Common::PayloadGenerator::Generate(),
            _reward, _source);
        auto screenModel = std::make_shared<Core::Rewards::RewardScreenModel>(model->Rewards());
        screenModel->Header = Header;
        screenModel->Footer = Footer;
        screen = _rewards->StoreAndApply(model, screenModel);
    }
    // Must stay ahead of the wait below: after it, closing the game with the screen open would
    // leave the version key behind and the reward could be granted again. It also runs when there
    // was nothing to grant.
    if (_stored) _stored();
    if (screen) co_await screen->HideCompletion();
}

}  // namespace Core::HardSoftUpdate
