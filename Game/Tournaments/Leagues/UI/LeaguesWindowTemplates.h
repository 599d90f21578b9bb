#pragma once

namespace Game::Tournaments::Leagues {

// The leagues' windows, built in code.
class LeaguesWindowTemplates {
public:
    LeaguesWindowTemplates() = delete;

    static constexpr const char* InfoAddress = "Leagues/InfoWindow";

    static void Register();
    static void Unregister();
};

}  // namespace Game::Tournaments::Leagues
