/*
 * Wraps the reward in its model once, at construction, so every reader of the base reward sees the
 * same payload id.
 */
#include "Game/Quillon/WinScreenModel.h"

#include "Core/Common/Base/PayloadGenerator.h"

namespace Game::Quillon {

WinScreenModel::WinScreenModel(int level, const std::shared_ptr<Core::Rewards::Reward>& reward)
    : _level(level) {
    if (reward)
        _baseReward = std::make_shared<Core::Rewards::RewardModel>(
            Core::Interface::Items::TransactionType::Game, Core::Common::PayloadGenerator::Generate(), reward,
            RewardSource);
}

}  // namespace Game::Quillon
