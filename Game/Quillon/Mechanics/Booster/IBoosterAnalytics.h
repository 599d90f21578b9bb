#pragma once

#include <string_view>

namespace Game::Quillon {

// Where the boosters report "bonus_activate" and "bonus_generate" with their analytics
// name; the level's analytics tracker adds the level's own properties.
class IBoosterAnalytics {
public:
    static constexpr const char* BONUS_ACTIVATE = "bonus_activate";
    static constexpr const char* BONUS_GENERATE = "bonus_generate";

    virtual ~IBoosterAnalytics() = default;
    virtual void TrackBoosterEvent(std::string_view eventName, std::string_view bonusName) = 0;
};

}  // namespace Game::Quillon
