/*
 * Implements the edits of the quest list, the count of quests awaiting collection and the names of
 * the difficulties. Changes to the list made here raise the dirty flag, even when the list was
 * already empty.
 */
#include "Game/DailyQuest/DailyQuestProfile.h"

#include <algorithm>

#include "Core/Json/JsonPolymorphAttribute.h"
#include "Core/Json/JsonPolymorphBuilder.h"

namespace Game::DailyQuest {

const char* DifficultyName(QuestDifficulty difficulty) {
    switch (difficulty) {
        case QuestDifficulty::Common:
            return "Common";
        case QuestDifficulty::Medium:
            return "Medium";
        case QuestDifficulty::Hard:
            return "Hard";
        // Covers Easy and also numbers outside the enum, which a stored record can hold: 7 is
        // named "Easy".
        default:
            return "Easy";
    }
}

void DailyQuestProfile::Register() {
    Core::Json::JsonPolymorphBuilder::Register<DailyQuestProfile>(
        "Game.DailyQuest.DailyQuestProfile, Game.DailyQuest", Core::Json::JsonPolymorphAttribute());
}

void DailyQuestProfile::AddQuest(QuestRecord record) {
    _quests.push_back(std::move(record));
    SetDirty();
}

void DailyQuestProfile::InsertQuest(std::size_t index, QuestRecord record) {
    // An index past the end appends instead of running out of range: with 3 quests, index 10
    // inserts at 3.
    const auto at = std::min(index, _quests.size());
    _quests.insert(_quests.begin() + static_cast<std::ptrdiff_t>(at), std::move(record));
    SetDirty();
}

void DailyQuestProfile::ClearQuests() {
    _quests.clear();
    SetDirty();
}

int DailyQuestProfile::Uncollected() const {
    return static_cast<int>(std::count_if(_quests.begin(), _quests.end(),
                                          [](const auto& q) { return q.Complete && !q.Collected; }));
}

}  // namespace Game::DailyQuest
