/*
 * Keeps the player's place in the level groups and the win and lose streaks, all stored in the
 * profile. Handling the profile's LOADED event comes first: it checks the configuration, completes
 * and corrects the records and makes one group active; LevelWin throws until that has happened. A
 * win advances the streak, the global level and the group's record, may select another group, and
 * then announces the result. JumpToLevel reaches a level either by repeating wins or by rewriting
 * the records. Level ids count from 0.
 */
#include "Game/Progression/ProgressionManager.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <unordered_map>

#include <fmt/format.h>

#include "Core/Analytics/QAN.h"
#include "Core/Events/EventDispatcher.h"
#include "Core/Events/HandlerTable.h"
#include "Core/Events/ProfileEventSignal.h"
#include "Core/Interface/Profile/IProfileManager.h"
#include "Engine/Container/Injector.h"
#include "Engine/Log/Log.h"
#include "Game/Interface/GameFlow/IGameStateGateway.h"
#include "Game/Interface/Progression/ProgressionEvent.h"

namespace Game::Progression {

using Game::Interface::Progression::ProgressionEvent;

void ProgressionManager::Inject(Engine::Container::Injector& injector) {
    _profileManager = injector.Get<Core::Interface::Profile::IProfileManager>();
    _config = injector.Get<Game::Interface::Progression::IProgressionConfig>();
    _dispatcher = injector.Get<Core::Events::EventDispatcher>();
    // The last two are optional. Without analytics PublishAnalytics does nothing; without a
    // gateway JumpToLevel still changes the progress but logs a warning instead of entering a
    // state.
    _analytics = injector.TryGet<Core::Analytics::QAN>();
    _gateway = injector.TryGet<Game::Interface::GameFlow::IGameStateGateway>();
}

void ProgressionManager::DeclareHandlers(Core::Events::HandlerTable<ProgressionManager>& t) {
    t.On(Core::Events::ProfileEventSignal::LOADED, &ProgressionManager::OnProfileLoaded, 0);
}

// Fetched anew on each use and not kept, so a profile that has been replaced is picked up at once.
std::shared_ptr<ProgressionProfile> ProgressionManager::Profile() const {
    return _profileManager->Get<ProgressionProfile>();
}

// Const for the manager but not for the profile: a missing record is added to it, so even plain
// getters built on this can change stored data.
std::shared_ptr<ProgressionGroupRecord> ProgressionManager::Record(const ILevelGroupInfo& group) const {
    const auto profile = Profile();
    std::shared_ptr<ProgressionGroupRecord> record = profile->GetGroup(group.GroupId());
    if (!record) {
        // The profile load makes one for every configured group; a profile replaced since
        // then gets its record here rather than a null one.
        record = std::make_shared<ProgressionGroupRecord>(group.GroupId(), group.TotalLevels());
        profile->AddGroup(record);
    }
    return record;
}

// Finite groups run out, so at least one infinite group has to remain for SelectAvailableGroup to
// fall back on. Throws std::runtime_error if there is none or if one has no levels.
void ProgressionManager::CheckConfig() const {
    bool anyInfinite = false;
    for (const auto& group : _config->GetGroups()) {
        if (!group || !group->Infinite()) continue;
        anyInfinite = true;
        // Its levels are counted modulo its size.
        if (group->TotalLevels() <= 0)
            throw std::runtime_error(
                fmt::format("[Progression] The infinite group '{}' has no level", group->GroupId()));
    }
    if (!anyInfinite)
        throw std::runtime_error("[Progression] The progression configuration has no infinite group");
}

namespace {

// A stored count below 0 reads as 0, logged once.
int StoredCount(int stored, const char* name) {
    if (stored >= 0) return stored;
    Engine::Log::Warning(
        fmt::format("[Progression] The stored {} {} is below 0; it is read as 0", name, stored));
    return 0;
}

// One more of a count kept as an int: at its highest value it stays there.
int Next(int count, int highest = std::numeric_limits<int>::max()) {
    // Adding 1 to the largest int would overflow, which is undefined for signed numbers. A count
    // already above the limit comes back as the limit.
    return count < highest ? count + 1 : highest;
}

}  // namespace

// Brings values read from storage into the ranges the other methods count on. Each correction is
// written to the profile, so it is logged when found and not on every read.
void ProgressionManager::CorrectStoredValues(ProgressionProfile& profile) const {
    profile.SetLevelGlobalID(StoredCount(profile.LevelGlobalID(), "global level"));
    if (profile.LevelGlobalID() > ProgressionProfile::MaxLevelGlobalID) {
        Engine::Log::Warning(
            fmt::format("[Progression] The stored global level {} is beyond the last; it is read as {}",
                        profile.LevelGlobalID(), ProgressionProfile::MaxLevelGlobalID));
        profile.SetLevelGlobalID(ProgressionProfile::MaxLevelGlobalID);
    }
    profile.SetWinStreak(StoredCount(profile.WinStreak(), "win streak"));
    profile.SetLoseStreak(StoredCount(profile.LoseStreak(), "lose streak"));
    for (const auto& group : _config->GetGroups()) {
        if (!group) continue;
        const auto record = profile.GetGroup(group->GroupId());
        if (!record) continue;
        record->SetLoopCount(StoredCount(record->LoopCount(), "loop count"));
        // A finite group at or past its end is complete (it may have had more levels once);
        // an infinite one is always within its levels.
        const int levelId = record->LevelId();
        // With 5 levels, a stored level 7 sends an infinite group back to 0, while a finite group
        // keeps the 7 and counts as complete. A negative level is reset in both.
        const bool outside = levelId < 0 || (group->Infinite() && levelId >= group->TotalLevels());
        if (!outside) continue;
        Engine::Log::Warning(fmt::format(
            "[Progression] The stored level {} is outside group '{}'; it is corrected to its first level",
            levelId, group->GroupId()));
        record->SetLevelId(0);
    }
}

void ProgressionManager::OnProfileLoaded() {
    // Cleared before the check, so if that throws, no group of the previous profile stays active.
    _activeGroup.reset();
    CheckConfig();
    const auto profile = Profile();
    std::unordered_map<std::string, std::shared_ptr<ProgressionGroupRecord>> records;
    // emplace keeps the first entry, so of two records with the same group id the later one is
    // ignored here.
    for (const auto& record : profile->Groups())
        if (record) records.emplace(record->GroupId(), record);
    for (const auto& group : _config->GetGroups()) {
        if (!group) continue;
        auto it = records.find(group->GroupId());
        std::shared_ptr<ProgressionGroupRecord> record;
        if (it == records.end()) {
            record = std::make_shared<ProgressionGroupRecord>(group->GroupId(), group->TotalLevels());
            profile->AddGroup(record);
            // Entered in the map as well, so a group id that is configured twice does not get a
            // second record.
            records.emplace(group->GroupId(), record);
        } else {
            record = it->second;
        }
        record->SetTotalLevels(group->TotalLevels());
    }
    // Has to run after the missing records are made and before IsComplete and the selection read
    // the levels.
    CorrectStoredValues(*profile);
    std::shared_ptr<ILevelGroupInfo> current;
    // The stored group is resumed only if it is still configured and not finished; otherwise a new
    // choice is made and stored.
    if (!profile->CurrentGroupID().empty() && _config->TryGetGroup(profile->CurrentGroupID(), current) &&
        current && !IsComplete(*current)) {
        _activeGroup = current;
    } else {
        SelectAvailableGroup();
    }
    PublishAnalytics();
}

// A finite group of 10 levels is complete once its record stands at 10, one past the last id 9. A
// missing record means not complete; unlike Record, the lookup does not create one.
bool ProgressionManager::IsComplete(const ILevelGroupInfo& group) const {
    if (group.Infinite()) return false;
    const auto record = Profile()->GetGroup(group.GroupId());
    return record && record->LevelId() >= group.TotalLevels();
}

// Takes the first unfinished finite group in configuration order, and only if there is none the
// first infinite one, wherever that stands in the list. The choice is written to the profile so
// that the next load resumes it.
void ProgressionManager::SelectAvailableGroup() {
    std::shared_ptr<ILevelGroupInfo> chosen;
    for (const auto& group : _config->GetGroups()) {
        if (group && !group->Infinite() && !IsComplete(*group)) {
            chosen = group;
            break;
        }
    }
    if (!chosen) {
        for (const auto& group : _config->GetGroups()) {
            if (group && group->Infinite()) {
                chosen = group;
                break;
            }
        }
    }
    // CheckConfig refuses such a configuration at load; this repeats the check because the groups
    // are read afresh here and a null choice would be dereferenced below.
    if (!chosen)
        throw std::runtime_error("[Progression] The progression configuration has no infinite group");
    _activeGroup = chosen;
    Profile()->SetCurrentGroupID(chosen->GroupId());
}

int ProgressionManager::GlobalLevelID() const {
    return Profile()->LevelGlobalID();
}

std::string ProgressionManager::ActiveGroupID() const {
    return _activeGroup ? _activeGroup->GroupId() : std::string();
}

int ProgressionManager::ActiveGroupLoop() const {
    return _activeGroup ? Record(*_activeGroup)->LoopCount() : 0;
}

int ProgressionManager::GroupLevelID() const {
    return _activeGroup ? Record(*_activeGroup)->LevelId() : 0;
}

int ProgressionManager::WinStreak() const {
    return Profile()->WinStreak();
}

int ProgressionManager::LoseStreak() const {
    return Profile()->LoseStreak();
}

bool ProgressionManager::DeferredLose() const {
    return Profile()->DeferredLose();
}

std::shared_ptr<ProgressionManager::ILevelInfo> ProgressionManager::GetCurrentLevel() const {
    std::shared_ptr<ILevelInfo> level;
    if (_activeGroup) _activeGroup->TryGetLevel(GroupLevelID(), level);
    return level;
}

bool ProgressionManager::TryGetLevel(const std::string& groupId, int levelId,
                                     std::shared_ptr<ILevelInfo>& levelInfo) const {
    levelInfo.reset();
    std::shared_ptr<ILevelGroupInfo> group;
    if (!_config->TryGetGroup(groupId, group) || !group) return false;
    // The output is cleared again after a failed lookup, so false always comes with a null
    // pointer, and true only with a level.
    if (!group->TryGetLevel(levelId, levelInfo)) {
        levelInfo.reset();
        return false;
    }
    return levelInfo != nullptr;
}

std::shared_ptr<ProgressionManager::ILevelInfo> ProgressionManager::GetProgressionLevel(int levelID) const {
    std::shared_ptr<ILevelInfo> level;
    if (!_activeGroup || levelID < 0) return level;
    // The active group is asked first, with the id taken as a place within it.
    if (_activeGroup->TryGetLevel(levelID, level)) return level;
    level.reset();
    int rest = levelID;
    for (const auto& group : _config->GetGroups()) {
        if (!group) continue;
        if (group->Infinite()) {
            if (group->TotalLevels() > 0) group->TryGetLevel(rest % group->TotalLevels(), level);
            return level;
        }
        rest -= group->TotalLevels();
    }
    const int count = _activeGroup->TotalLevels();
    if (count > 0 && rest >= 0) _activeGroup->TryGetLevel(rest % count, level);
    return level;
}

// Records a win in the active group. The place is stored before completion is tested, and the
// selection is done before the event goes out, so handlers already see the group to be played
// next.
void ProgressionManager::LevelWin(bool checkGroup) {
    if (!_activeGroup) throw std::logic_error("[Progression] No active group: the profile has not loaded");
    // A handler of the event may drop the last other owner of this manager.
    const auto self = weak_from_this().lock();
    const auto profile = Profile();
    profile->SetWinStreak(Next(profile->WinStreak()));
    profile->SetLoseStreak(0);
    profile->SetLevelGlobalID(Next(profile->LevelGlobalID(), ProgressionProfile::MaxLevelGlobalID));
    const auto record = Record(*_activeGroup);
    int next = Next(record->LevelId());
    const int count = _activeGroup->TotalLevels();
    // In an infinite group of 5 levels, winning level 4 gives 5: the loop count rises by one and
    // the level wraps to 0. A finite group is left to run past its end, which marks it complete.
    if (_activeGroup->Infinite() && count > 0 && next >= count) {
        record->SetLoopCount(Next(record->LoopCount()));
        next %= count;
    }
    record->SetLevelId(next);
    // An infinite group never completes, so only checkGroup lets the player leave it, for instance
    // for a finite group that was added to the configuration later. Without it the player stays.
    if (IsComplete(*_activeGroup) || (_activeGroup->Infinite() && checkGroup)) SelectAvailableGroup();
    Publish();
    PublishAnalytics();
}

void ProgressionManager::LevelStart() {
    Profile()->SetDeferredLose(false);
}

// Only the streaks change; the global level and the place in the group stay, so the same level
// comes next.
void ProgressionManager::LevelLose() {
    const auto profile = Profile();
    profile->SetWinStreak(0);
    profile->SetLoseStreak(Next(profile->LoseStreak()));
    Publish();
}

void ProgressionManager::ResetStats() {
    const auto profile = Profile();
    profile->SetWinStreak(0);
    profile->SetLoseStreak(0);
    Publish();
}

// Sets the lose streak to the given attempt instead of adding to it, and sends no event;
// LevelStart clears the flag again.
void ProgressionManager::Deferred(int attempt, bool lose) {
    const auto profile = Profile();
    profile->SetLoseStreak(attempt);
    profile->SetDeferredLose(lose);
}

// The value counts from 1 and is limited to the valid range before it becomes an id: 0 or less
// leads to id 0, and 8 leads to id 7.
int ProgressionManager::JumpToLevel(int value) {
    const int target = std::clamp(value, 1, ProgressionProfile::MaxLevelGlobalID + 1) - 1;
    // Each LevelWin holds the manager only for its own duration; this keeps it alive between the
    // wins and for the gateway call after them.
    const auto self = weak_from_this().lock();
    if (_propagateWins) {
        // From id 4 to level 8 it takes 7 - 4 = 3 wins. A target at or below the current level
        // gives no wins, so this way never moves the player back.
        const int wins = target - GlobalLevelID();
        for (int i = 0; i < wins; ++i) LevelWin(true);
        if (_gateway) {
            // The local copy keeps the gateway alive through the call, even if the member is
            // cleared while it runs.
            const auto gateway = _gateway;
            gateway->EnterMeta();
        } else {
            Engine::Log::Warning("[Progression] No game state gateway: the home state is not entered");
        }
        return value;
    }
    // The direct way plays no wins: the streaks stay as they are and no progression event is
    // dispatched.
    const auto profile = Profile();
    profile->SetLevelGlobalID(target);
    int rest = target;
    for (const auto& group : _config->GetGroups()) {
        if (!group) continue;
        const auto record = Record(*group);
        const int count = group->TotalLevels();
        if (group->Infinite()) {
            if (count <= 0) continue;
            // With a finite group of 10 levels followed by an infinite one of 4, target 17 leaves
            // 7 here: level 3 in loop 1. An infinite group takes nothing from the rest.
            record->SetLevelId(rest % count);
            record->SetLoopCount(rest / count);
        } else {
            // A group covered entirely gets its full count, which marks it complete, so the
            // selection below passes over it; a partly covered one becomes the place to continue.
            const int taken = std::min(count, rest);
            record->SetLevelId(taken);
            rest = std::max(0, rest - taken);
        }
    }
    // Must follow the loop, since the choice depends on the rewritten records; the game parameters
    // below are then taken from the group chosen here.
    SelectAvailableGroup();
    PublishAnalytics();
    if (_gateway) {
        const auto gateway = _gateway;
        auto params = std::make_shared<Game::Interface::GameFlow::GameParams>(_activeGroup->GroupId(),
                                                                              GroupLevelID(), "admin");
        gateway->EnterCore(std::make_shared<Game::Interface::GameFlow::CoreStateParams>(std::move(params)));
    } else {
        Engine::Log::Warning("[Progression] No game state gateway: the level is not entered");
    }
    return value;
}

void ProgressionManager::Publish() const {
    const auto profile = Profile();
    // Carries the global level as stored, counted from 0, unlike the analytics parameter.
    ProgressionEvent event(ProgressionEvent::PUBLISH, profile->LevelGlobalID(), profile->WinStreak(),
                           profile->LoseStreak());
    // A handler may drop this manager: hold the dispatcher for the call.
    const std::shared_ptr<Core::Events::EventDispatcher> dispatcher = _dispatcher;
    dispatcher->Dispatch(event);
}

void ProgressionManager::PublishAnalytics() const {
    // Reported counted from 1. The value is widened before the addition, so even the largest int
    // cannot overflow.
    if (_analytics) _analytics->SetParameter("global_level", std::int64_t{Profile()->LevelGlobalID()} + 1);
}

}  // namespace Game::Progression
