/*
 * Reads the ad configuration from JSON, after making the placement classes known to the reader by
 * their type tags.
 */
#include "Core/Advert/AdvertConfig.h"

#include <mutex>

#include "Core/Interface/Advert/BattlepassPlacementConfig.h"
#include "Core/Interface/Advert/ExtraShelfPlacementConfig.h"
#include "Core/Json/Json.h"
#include "Core/Json/JsonPolymorphAttribute.h"
#include "Core/Json/JsonPolymorphBuilder.h"

namespace Core::Advert {

void AdvertConfig::RegisterJsonTypes() {
    static std::once_flag once;
    // Concurrent callers wait until the registration is complete. If it throws, the next call
    // tries again.
    std::call_once(once, [] {
        // The first argument is the "__type" text that selects this class.
        Core::Json::JsonPolymorphBuilder::Register<Core::Interface::Advert::ExtraShelfPlacementConfig>(
            "Core.Interface.Advert.ExtraShelfPlacementConfig, Core.Interface.Advert",
            Core::Json::JsonPolymorphAttribute());
        Core::Json::JsonPolymorphBuilder::Register<Core::Interface::Advert::BattlepassPlacementConfig>(
            "Core.Interface.Advert.BattlepassPlacementConfig, Core.Interface.Advert",
            Core::Json::JsonPolymorphAttribute());
    });
}

AdvertConfig AdvertConfig::FromJson(std::string_view text) {
    // Must come first, or tagged placements would be read with their classes still unregistered.
    RegisterJsonTypes();
    return Core::Json::Json::Deserialize<AdvertConfig>(text);
}

}  // namespace Core::Advert
