/*
 * Sends the daily quest events to analytics with the day, threshold and unclaimed values read from
 * the profile at the moment of the call. One form adds a source and an optional payload, the other
 * describes a quest. Both do nothing without a profile manager or an analytics service.
 */
#include "Game/DailyQuest/DailyQuestTracker.h"

#include "Core/Analytics/QAN.h"
#include "Core/Common/Base/Properties.h"
#include "Core/Interface/Profile/IProfileManager.h"
#include "Game/DailyQuest/DailyQuestProfile.h"

namespace Game::DailyQuest {

namespace {

Core::Common::Properties Common(const DailyQuestProfile& profile) {
    Core::Common::Properties properties;
    // Days count from 1: activation on day 100 and a current day of 102 give 102 - 100 + 1 = 3.
    // The cast comes first, so the subtraction is done in 64 bits.
    properties.Add("day", static_cast<std::int64_t>(profile.CurrentDay()) - profile.ActivationDay() + 1);
    properties.Add("threshold", profile.DailyRewardGrantedIndex());
    properties.Add("unclaimed", profile.Uncollected());
    return properties;
}

}  // namespace

void DailyQuestTracker::Track(const std::string& event, const std::string& source,
                              const std::string& payload) {
    if (!_qan || !_profiles) return;
    auto properties = Common(*_profiles->Get<DailyQuestProfile>());
    if (!payload.empty()) properties.Add("payload", payload);
    properties.Add("source", source);
    _qan->LogEvent(event, properties);
}

void DailyQuestTracker::Track(const std::string& event, const QuestConfig& quest,
                              QuestDifficulty difficulty) {
    if (!_qan || !_profiles) return;
    auto profile = _profiles->Get<DailyQuestProfile>();
    // Built here and not with Common, because the quest's own properties go between the day and
    // the threshold.
    Core::Common::Properties properties;
    properties.Add("day", static_cast<std::int64_t>(profile->CurrentDay()) - profile->ActivationDay() + 1);
    properties.Add("quest", quest.Name);
    properties.Add("target", quest.GetTarget(difficulty));
    properties.Add("difficulty", std::string(DifficultyName(difficulty)));
    properties.Add("threshold", profile->DailyRewardGrantedIndex());
    properties.Add("unclaimed", profile->Uncollected());
    _qan->LogEvent(event, properties);
}

}  // namespace Game::DailyQuest
