/*
 * Turns game occurrences into progress on stored quest records. A result enters through TryApply,
 * which filters it by kind, state and time, lets Apply change the number, then completes the quest
 * once the target is reached. Every read and write goes through Record, so the profile stays the
 * single source of truth and a missing slot reads as an untouched Easy quest. Changes to a record
 * mark the profile dirty, and completion and collection are also tracked and signalled when those
 * services exist.
 */
#include "Game/DailyQuest/DailyQuestTask.h"

#include <algorithm>
#include <limits>

#include "Core/Common/Time/TimeMachine.h"
#include "Core/Events/EventDispatcher.h"
#include "Core/Events/SignalEvent.h"
#include "Game/DailyQuest/DailyQuestEvent.h"
#include "Game/DailyQuest/DailyQuestProfile.h"
#include "Game/DailyQuest/DailyQuestTracker.h"

namespace Game::DailyQuest {

namespace {

// Sums are made in 64 bits and clamped here, so 2147483647 + 1 stays 2147483647 instead of
// wrapping to a negative progress.
std::int32_t Saturate(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

// The match is exact and case-sensitive. Any other name gives Unknown, whose quest still gets a
// model but never counts a result.
QuestTaskKind KindOf(const std::string& name) {
    static const std::pair<const char*, QuestTaskKind> kinds[] = {
        {"EarnItem", QuestTaskKind::EarnItem},
        {"SpendItem", QuestTaskKind::SpendItem},
        {"LevelCompleted", QuestTaskKind::LevelCompleted},
        {"LevelWinStreak", QuestTaskKind::LevelWinStreak},
        {"WatchAd", QuestTaskKind::WatchAd},
        {"GameUptime", QuestTaskKind::GameUptime},
        {"EventCounter", QuestTaskKind::EventCounter},
        {"JoinEvent", QuestTaskKind::JoinEvent}};
    for (const auto& [key, kind] : kinds)
        if (name == key) return kind;
    return QuestTaskKind::Unknown;
}

// _kind is read from _config, not from the moved-from parameter, so _config must stay declared
// before _kind in the class.
QuestModel::QuestModel(QuestConfig config, std::shared_ptr<DailyQuestProfile> profile, std::size_t slot,
                       std::shared_ptr<Core::Events::EventDispatcher> dispatcher,
                       std::shared_ptr<DailyQuestTracker> tracker)
    : _config(std::move(config)),
      _kind(KindOf(_config.Task.Kind)),
      _profile(std::move(profile)),
      _slot(slot),
      _dispatcher(std::move(dispatcher)),
      _tracker(std::move(tracker)) {}

// Looked up afresh on each call, because a pointer into the profile's vector would dangle once the
// set is replaced. Null when the set has no such slot.
QuestRecord* QuestModel::Record() const {
    auto& quests = _profile->Quests();
    return _slot < quests.size() ? &quests[_slot] : nullptr;
}

bool QuestModel::IsCompleted() const {
    const auto* record = Record();
    return record && record->Complete;
}

bool QuestModel::IsCollected() const {
    const auto* record = Record();
    return record && record->Collected;
}

std::int32_t QuestModel::GetProgress() const {
    const auto* record = Record();
    if (!record) return 0;
    // A complete quest reports its target as configured now, whatever number was stored.
    return record->Complete ? GetTarget() : record->Progress;
}

std::int32_t QuestModel::GetTarget() const {
    return _config.GetTarget(GetDifficulty());
}

QuestDifficulty QuestModel::GetDifficulty() const {
    const auto* record = Record();
    return record ? record->GetDifficulty() : QuestDifficulty::Easy;
}

std::int32_t QuestModel::GetLastProgress() const {
    const auto* record = Record();
    return record ? record->LastProgress : 0;
}

// Remembers the current progress as the last one, after which IsDirty is false until progress
// moves again.
void QuestModel::SaveLastProgress() {
    if (auto* record = Record()) {
        record->LastProgress = GetProgress();
        Core::Interface::Profile::ProfileRecord::SetDirty();
    }
}

void QuestModel::Apply(QuestRecord& record, const DailyQuestResult& result) const {
    const std::int64_t progress = record.Progress;
    switch (_kind) {
        case QuestTaskKind::EarnItem:
            if (result.Item == _config.Task.Item) record.Progress = Saturate(progress + result.Amount);
            break;
        case QuestTaskKind::SpendItem:
            // Spending counts by size, whichever sign the amount carries: -30 adds 30. Widening
            // before abs keeps the smallest 32-bit value from overflowing.
            if (result.Item == _config.Task.Item)
                record.Progress = Saturate(progress + std::abs(static_cast<std::int64_t>(result.Amount)));
            break;
        case QuestTaskKind::LevelWinStreak:
            // One loss clears the streak: win, win, loss, win leaves 1.
            record.Progress = result.IsWin ? Saturate(progress + 1) : 0;
            break;
        case QuestTaskKind::GameUptime:
            // The value is a running total, so it replaces the progress rather than adding to it.
            // Whole sixties count: 179 gives 2. Negative values are ignored.
            if (result.Value >= 0) record.Progress = Saturate(result.Value / 60);
            break;
        case QuestTaskKind::EventCounter:
            if (result.EventName == _config.Task.EventName)
                record.Progress = Saturate(progress + result.Value);
            break;
        case QuestTaskKind::LevelCompleted:
        case QuestTaskKind::WatchAd:
        case QuestTaskKind::JoinEvent:
            record.Progress = Saturate(progress + 1);
            break;
        case QuestTaskKind::Unknown:
            break;
    }
}

// True means the result was accepted, not that progress moved: an EarnItem result for another item
// also returns true.
bool QuestModel::TryApply(const DailyQuestResult& result) {
    auto* record = Record();
    if (!record || record->Complete || result.Kind != _kind || _kind == QuestTaskKind::Unknown) return false;
    // The finishing second itself still counts; the quest closes one second later.
    if (record->FinishTimestamp < Core::Common::TimeMachine::NowSeconds(true)) return false;
    Apply(*record, result);
    Core::Interface::Profile::ProfileRecord::SetDirty();
    if (record->Progress < GetTarget()) return true;
    // Overshoot is dropped: at 8 of 10, a result of 5 makes 13, which is stored as 10.
    record->Progress = GetTarget();
    record->Complete = true;
    if (_tracker) _tracker->Track("daily_quest_complete", _config, GetDifficulty());
    // Sent last, so listeners already see the quest complete. The record is not touched
    // afterwards, as a listener may replace the set.
    if (_dispatcher) _dispatcher->Dispatch(Core::Events::SignalEvent(DailyQuestEvent::QUEST_COMPLETED));
    return true;
}

// Raises progress to the target and marks the record collected before signalling, so listeners
// read the final state. Without a record nothing is tracked or sent.
void QuestModel::Collect() {
    auto* record = Record();
    if (!record) return;
    record->Progress = GetTarget();
    record->Collected = true;
    Core::Interface::Profile::ProfileRecord::SetDirty();
    if (_tracker) _tracker->Track("daily_quest_collect", _config, GetDifficulty());
    if (_dispatcher) _dispatcher->Dispatch(Core::Events::SignalEvent(DailyQuestEvent::QUEST_COLLECTED));
}

}  // namespace Game::DailyQuest
