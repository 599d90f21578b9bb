#pragma once

namespace Game::Tournaments::Leagues {

// The leagues window with its two tabs, and the leagues' views outside their own windows (the
// win screen's league row and the body of the place-update tooltip), built in code in the look
// of the game.
class LeaguesScreenTemplates {
public:
    LeaguesScreenTemplates() = delete;

    static constexpr const char* ScreenAddress = "Leagues/LeaguesWindow";
    static constexpr const char* PlaceholderAddress = "Leagues/Placeholder";
    static constexpr float PlaceholderWidth = 860.f;
    static constexpr float PlaceholderHeight = 150.f;

    static void Register();
    static void Unregister();
};

}  // namespace Game::Tournaments::Leagues
