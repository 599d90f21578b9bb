#pragma once

namespace Game::DailyReward {

// The daily reward's views, built in code: the window, a chain link and the home widget.
class DailyRewardTemplates {
public:
    DailyRewardTemplates() = delete;

    static constexpr const char* ChainItemAddress = "DailyReward/DailyRewardChainItem";
    static constexpr const char* WidgetAddress = "DailyReward/DailyRewardWidget";
    // The sound of a link turning completed (the chime).
    static constexpr const char* CompletedSound = "b7a10000000040000000000000000102";

    static void Register();
    static void Unregister();
};

}  // namespace Game::DailyReward
