/*
 * Registers the item types and then the reward profile with the JSON polymorph builder, under the
 * type name by which documents refer to it.
 */
#include "Core/Rewards/RewardTypes.h"

#include "Core/Items/ItemTypes.h"
#include "Core/Json/JsonPolymorphAttribute.h"
#include "Core/Json/JsonPolymorphBuilder.h"
#include "Core/Rewards/RewardProfile.h"

namespace Core::Rewards {

void RewardTypes::Register() {
    Core::Items::ItemTypes::Register();
    Core::Json::JsonPolymorphBuilder::Register<RewardProfile>("Core.Rewards.RewardProfile, Core.Rewards",
                                                              Core::Json::JsonPolymorphAttribute());
}

}  // namespace Core::Rewards
