/*
 * Names, as string constants, the signals of the daily quests and the keys under which their
 * actions enter the action queue, so that senders and receivers share one spelling.
 */
#pragma once

namespace Game::DailyQuest {

// Signals of the daily quests (no payload).
struct DailyQuestEvent {
    static constexpr const char* WINDOW_OPENED = "DailyQuestEvent.WINDOW_OPENED";
    static constexpr const char* QUEST_COMPLETED = "DailyQuestEvent.QUEST_COMPLETED";
    static constexpr const char* QUEST_COLLECTED = "DailyQuestEvent.QUEST_COLLECTED";
    static constexpr const char* QUESTS_UPDATED = "DailyQuestEvent.QUESTS_UPDATED";
};

struct DailyQuestActionPriorities {
    static constexpr const char* DailyQuestStart = "DailyQuestStart";
    static constexpr const char* DailyQuestReward = "DailyQuestReward";
};

}  // namespace Game::DailyQuest
