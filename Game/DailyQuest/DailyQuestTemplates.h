#pragma once

namespace Game::DailyQuest {

// The daily quests' views, built in code: the window with its rows and threshold markers, the
// info window, the home widget and the reward tooltip's content.
class DailyQuestTemplates {
public:
    DailyQuestTemplates() = delete;

    static constexpr const char* ItemAddress = "DailyQuest/DailyQuestItem";
    static constexpr const char* RewardItemAddress = "DailyQuest/DailyQuestRewardItem";
    static constexpr const char* WidgetAddress = "DailyQuest/DailyQuestWidget";
    // Each fill of the point bar (the whoosh).
    static constexpr const char* ProgressSound = "b7a10000000040000000000000000104";
    // Markers on the bar; thresholds beyond them are not drawn.
    static constexpr int ThresholdViews = 5;

    static void Register();
    static void Unregister();
};

}  // namespace Game::DailyQuest
