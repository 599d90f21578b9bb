#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Core/Interface/Items/ItemReference.h"
#include "Game/DailyQuest/DailyQuestConfig.h"

namespace Core::Events {
class EventDispatcher;
}

namespace Game::DailyQuest {

class DailyQuestProfile;
class DailyQuestTracker;

// The game's task kinds, named in a quest's "Kind".
enum class QuestTaskKind {
    EarnItem,
    SpendItem,
    LevelCompleted,
    LevelWinStreak,
    WatchAd,
    GameUptime,
    EventCounter,
    JoinEvent,
    Unknown
};
QuestTaskKind KindOf(const std::string& name);

// One occurrence a quest of its kind may count.
struct DailyQuestResult {
    QuestTaskKind Kind = QuestTaskKind::Unknown;
    Core::Interface::Items::ItemReference Item;
    std::int32_t Amount = 0;
    bool IsWin = false;
    std::string EventName;
    std::int64_t Value = 0;
};

// Counts one record of the day's set. It holds the profile and the record's slot rather than
// the record, so a change always lands in the stored set.
class QuestModel {
public:
    QuestModel(QuestConfig config, std::shared_ptr<DailyQuestProfile> profile, std::size_t slot,
               std::shared_ptr<Core::Events::EventDispatcher> dispatcher,
               std::shared_ptr<DailyQuestTracker> tracker);

    const QuestConfig& Config() const { return _config; }
    bool IsCompleted() const;
    bool IsCollected() const;
    bool IsDirty() const { return GetLastProgress() != GetProgress(); }
    std::int32_t GetProgress() const;
    std::int32_t GetTarget() const;
    QuestDifficulty GetDifficulty() const;
    std::int32_t GetLastProgress() const;
    void SaveLastProgress();
    // Counts the result when the quest's kind takes it, the quest is open and its day has not ended.
    bool TryApply(const DailyQuestResult& result);
    void Collect();

private:
    QuestRecord* Record() const;
    void Apply(QuestRecord& record, const DailyQuestResult& result) const;

    QuestConfig _config;
    QuestTaskKind _kind;
    std::shared_ptr<DailyQuestProfile> _profile;
    std::size_t _slot;
    std::shared_ptr<Core::Events::EventDispatcher> _dispatcher;
    std::shared_ptr<DailyQuestTracker> _tracker;
};

}  // namespace Game::DailyQuest
