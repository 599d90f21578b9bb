/*
 * Holds the saved state of the daily quests: the records of the current set and the day's
 * bookkeeping. The scalar setters go through the base record's Set, and the list has its own
 * editing methods. A visitor passed to Describe walks the profile's fields under their stored
 * names, and QuestRecord offers the same method for its own fields. A default-constructed profile
 * is inactive and has no quests.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Core/Interface/Profile/ProfileRecord.h"

namespace Game::DailyQuest {

// The numbers are part of the saved data, since a record stores its difficulty as an integer;
// renumbering would change the meaning of existing records.
enum class QuestDifficulty : std::int32_t { Easy = 0, Common = 1, Medium = 2, Hard = 3 };
const char* DifficultyName(QuestDifficulty difficulty);

// One quest of the current day; every change raises the profile's dirty flag.
struct QuestRecord {
    std::string Reference;
    std::int32_t Difficulty = 0;
    std::int32_t Progress = 0;
    std::int32_t LastProgress = 0;
    std::int64_t FinishTimestamp = 0;
    bool Complete = false;
    // Set after Complete in a quest's life: Complete without Collected marks a reward still
    // waiting, which Uncollected counts and the reward notification adds to the points.
    bool Collected = false;

    // The cast does not check the range, so a stored 7 stays 7 here and matches no enumerator.
    QuestDifficulty GetDifficulty() const { return static_cast<QuestDifficulty>(Difficulty); }

    template <class V>
    void Describe(V& v) {
        v("Reference", Reference);
        v("Difficulty", Difficulty);
        v("Progress", Progress);
        v("LastProgress", LastProgress);
        v("FinishTimestamp", FinishTimestamp);
        v("Complete", Complete);
        v("Collected", Collected);
    }
};

// The day's quest set in slot order and the feature's day bookkeeping:
//
//     "DailyQuestProfile": {"Quests": [...], "IsActive": false, "ActivationDay": 0, "CurrentDay": 0,
//      "LastAutoShow": 0, "StartTasksTimestamp": 0, "DailyRewardGrantedIndex": 0,
//      "IsQuestGranted": false, "DayProgressLastValue": 0}
class DailyQuestProfile final : public Core::Interface::Profile::ProfileRecord {
public:
    static void Register();

    // Hands out the live list, so an edit made through it does not pass through SetDirty as
    // AddQuest, InsertQuest and ClearQuests do. Adding, inserting or clearing can invalidate
    // references to records taken from it.
    std::vector<QuestRecord>& Quests() { return _quests; }
    const std::vector<QuestRecord>& Quests() const { return _quests; }
    void AddQuest(QuestRecord record);
    void InsertQuest(std::size_t index, QuestRecord record);
    void ClearQuests();
    // Records complete and not collected.
    int Uncollected() const;

    bool IsActive() const { return _isActive; }
    void SetActive(bool value) { Set(_isActive, value); }
    std::int32_t ActivationDay() const { return _activationDay; }
    void SetActivationDay(std::int32_t value) { Set(_activationDay, value); }
    std::int32_t CurrentDay() const { return _currentDay; }
    void SetCurrentDay(std::int32_t value) { Set(_currentDay, value); }
    std::int64_t LastAutoShow() const { return _lastAutoShow; }
    void SetLastAutoShow(std::int64_t value) { Set(_lastAutoShow, value); }
    // Start point for the play time reported to uptime quests when the quest window opens.
    std::int64_t StartTasksTimestamp() const { return _startTasksTimestamp; }
    void SetStartTasksTimestamp(std::int64_t value) { Set(_startTasksTimestamp, value); }
    // Position of the next threshold to grant, not of the last one granted: at 2, the notification
    // check skips thresholds 0 and 1 and starts at 2.
    std::int32_t DailyRewardGrantedIndex() const { return _grantedIndex; }
    void SetDailyRewardGrantedIndex(std::int32_t value) { Set(_grantedIndex, value); }
    bool IsQuestGranted() const { return _isQuestGranted; }
    void SetQuestGranted(bool value) { Set(_isQuestGranted, value); }
    std::int32_t DayProgressLastValue() const { return _dayProgressLastValue; }
    void SetDayProgressLastValue(std::int32_t value) { Set(_dayProgressLastValue, value); }

    template <class V>
    void Describe(V& v) {
        // The strings are the stored names and stand apart from the member names, as _grantedIndex
        // shows; changing one breaks the match with saved profiles.
        v("Quests", _quests);
        v("IsActive", _isActive);
        v("ActivationDay", _activationDay);
        v("CurrentDay", _currentDay);
        v("LastAutoShow", _lastAutoShow);
        v("StartTasksTimestamp", _startTasksTimestamp);
        v("DailyRewardGrantedIndex", _grantedIndex);
        v("IsQuestGranted", _isQuestGranted);
        v("DayProgressLastValue", _dayProgressLastValue);
    }

private:
    std::vector<QuestRecord> _quests;
    bool _isActive = false;
    std::int32_t _activationDay = 0;
    std::int32_t _currentDay = 0;
    std::int64_t _lastAutoShow = 0;
    std::int64_t _startTasksTimestamp = 0;
    std::int32_t _grantedIndex = 0;
    bool _isQuestGranted = false;
    std::int32_t _dayProgressLastValue = 0;
};

}  // namespace Game::DailyQuest
