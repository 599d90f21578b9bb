#include "Core/Items/ItemTypes.h"

#include "Core/Items/ConsumablePack.h"
#include "Core/Items/ItemProfile.h"
#include "Core/Items/PermanentPack.h"
#include "Core/Items/RechargeableProfile.h"
#include "Core/Items/RechargedPack.h"
#include "Core/Items/TransientPack.h"
#include "Core/Items/UnlimitedPack.h"
#include "Core/Json/JsonPolymorphAttribute.h"
#include "Core/Json/JsonPolymorphBuilder.h"

namespace Core::Items {

void ItemTypes::Register() {
    using Core::Json::JsonPolymorphAttribute;
    using Core::Json::JsonPolymorphBuilder;
    JsonPolymorphBuilder::Register<ConsumablePack>("Core.Items.ConsumablePack, Core.Items",
                                                   JsonPolymorphAttribute());
    JsonPolymorphBuilder::Register<TransientPack>("Core.Items.TransientPack, Core.Items",
                                                  JsonPolymorphAttribute());
    JsonPolymorphBuilder::Register<UnlimitedPack>("Core.Items.UnlimitedPack, Core.Items",
                                                  JsonPolymorphAttribute());
    JsonPolymorphBuilder::Register<PermanentPack>("Core.Items.PermanentPack, Core.Items",
                                                  JsonPolymorphAttribute());
    JsonPolymorphBuilder::Register<RechargedPack>("Core.Items.RechargedPack, Core.Items",
                                                  JsonPolymorphAttribute());
    JsonPolymorphBuilder::Register<RechargeableProfile>("Core.Items.RechargeableProfile, Core.Items",
                                                        JsonPolymorphAttribute());
    JsonPolymorphBuilder::Register<ItemProfile>("Core.Items.ItemProfile, Core.Items",
                                                JsonPolymorphAttribute());
}

}  // namespace Core::Items
