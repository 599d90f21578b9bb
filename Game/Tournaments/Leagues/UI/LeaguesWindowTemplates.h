/*
 * Names the addresses under which the league windows are found and pairs Register, which adds
 * their builders to the shared template registry, with Unregister, which removes the same
 * addresses.
 */
#pragma once

namespace Game::Tournaments::Leagues {

// The leagues' windows, built in code.
class LeaguesWindowTemplates {
public:
    LeaguesWindowTemplates() = delete;

    static constexpr const char* InfoAddress = "Leagues/InfoWindow";
    static constexpr const char* LeadersAddress = "Leagues/LeadersWindow";
    static constexpr const char* LeagueAddress = "Leagues/LeagueWindow";
    static constexpr const char* ResultAddress = "Leagues/ResultWindow";

    static void Register();
    static void Unregister();
};

}  // namespace Game::Tournaments::Leagues
