#pragma once

namespace Game::Tournaments::Sprints {

// The sprint's views, built in code in the kit's look; campaign bundles name them by these
// addresses.
class SprintsTemplates {
public:
    SprintsTemplates() = delete;

    static constexpr const char* WelcomeWindowAddress = "Sprints/WelcomeWindow";
    static constexpr const char* WelcomeTooltipAddress = "Sprints/WelcomeTooltip";
    static constexpr const char* TooltipAddress = "Sprints/Tooltip";
    static constexpr const char* RewardItemAddress = "Sprints/RewardItem";
    static constexpr const char* WelcomeTextKey = "sprints.welcome.text";

    static void Register();
    static void Unregister();
};

}  // namespace Game::Tournaments::Sprints
