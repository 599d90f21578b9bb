#pragma once

#include <string_view>
#include <vector>

#include "Game/Quillon/Mechanics/Bot/BotConfig.h"

namespace Game::Quillon {

// The level's bot configs asset: one config per bot kind, by the kind's class name.
class BotConfigs {
public:
    // std::invalid_argument for a config without a kind, with a negative speed or with a
    // movement or contact rule outside the known values; the Json layer's error for a
    // document that is not a list of configs.
    static std::vector<BotConfig> FromJson(std::string_view text);
    // The shipped tuning of the bots.
    static constexpr std::string_view Address = "Quillon/BotConfigs";
    // The configs of the catalog's asset; `fallback` (logged) when it is missing or refused.
    static std::vector<BotConfig> FromAsset(std::string_view address, std::vector<BotConfig> fallback);
};

}  // namespace Game::Quillon
