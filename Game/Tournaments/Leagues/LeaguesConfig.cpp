/*
 * Refuses a ladder that cannot be played while its config is being read, and looks up reminder
 * rows and analytics names of leagues.
 */
#include "Game/Tournaments/Leagues/LeaguesConfig.h"

#include <fmt/format.h>

#include "Core/Json/JsonException.h"

namespace Game::Tournaments::Leagues {

std::string LeaguesBalance::Problem() const {
    // Equal places are allowed and leave no middle band: with both at 10, place 10 promotes and
    // place 11 demotes.
    if (_promotion > _demotion)
        return fmt::format("the promotion place {} lies below the demotion place {}", _promotion, _demotion);
    for (std::size_t i = 0; i < _leagues.size(); ++i) {
        // The screens compare a league's id with the player's league by position.
        if (_leagues[i].ID() != static_cast<std::int32_t>(i) + 1)
            return fmt::format("league {} has the id {}", i + 1, _leagues[i].ID());
    }
    return {};
}

// Describe calls this after its last member is read, because Problem needs the whole ladder; the
// exception carries the reason out of the load.
void LeaguesConfig::Validate() const {
    if (auto problem = _leagues.Problem(); !problem.empty())
        throw Core::Json::JsonException("LeaguesConfig refused: " + problem);
}

const Core::Interface::Notifications::NotificationData* LeaguesConfig::GetNotification(
    const std::string& id) const {
    for (const auto& row : _notifications)
        if (row.ID() == id) return &row;
    return nullptr;
}

std::string GetLeaguesName(std::int32_t league) {
    switch (league) {
        case 2:
            return "Silver";
        case 3:
            return "Gold";
        case 4:
            return "Platinum";
        case 5:
            return "Legendary";
        default:
            return "Bronze";
    }
}

}  // namespace Game::Tournaments::Leagues
