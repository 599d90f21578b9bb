/*
 * Ties the daily reward's saved record to the fixed type name under which the polymorphic JSON
 * builder knows it.
 */
#include "Game/DailyReward/DailyRewardProfile.h"

#include "Core/Json/JsonPolymorphAttribute.h"
#include "Core/Json/JsonPolymorphBuilder.h"

namespace Game::DailyReward {

void DailyRewardProfile::Register() {
    Core::Json::JsonPolymorphBuilder::Register<DailyRewardProfile>(
        "Game.DailyReward.DailyRewardProfile, Game.DailyReward", Core::Json::JsonPolymorphAttribute());
}

}  // namespace Game::DailyReward
