#pragma once

#include <memory>
#include <string>

#include "Core/Events/HandlesEvents.h"
#include "Engine/Container/IInjectable.h"
#include "Game/Interface/Levels/ILevelGroupInfo.h"
#include "Game/Interface/Progression/IProgressionConfig.h"
#include "Game/Interface/Progression/IProgressionManager.h"
#include "Game/Progression/ProgressionProfile.h"

namespace Core::Analytics {
class QAN;
}
namespace Core::Events {
class EventDispatcher;
}
namespace Core::Interface::Profile {
class IProfileManager;
}
namespace Game::Interface::GameFlow {
class IGameStateGateway;
}

namespace Game::Progression {

// The player's position in the configured level groups, kept in ProgressionProfile. A win
// advances the global level and the active group's level (an infinite group wraps and
// counts a loop); losses only count. Every win and loss sends "ProgressionEvent.PUBLISH";
// the profile load, every win and the level jump without propagation set the analytics
// parameter "global_level". The profile is fetched at each use. Main thread only.
//
// The configuration must hold an infinite group with levels: the profile load refuses one
// that does not (the error names it), so that no index is ever taken modulo zero. Until a
// profile has loaded there is no active group: the readers give empty values and LevelWin
// throws std::logic_error.
class ProgressionManager final : public Game::Interface::Progression::IProgressionManager,
                                 public Engine::Container::IInjectable,
                                 public Core::Events::HandlesEvents<ProgressionManager>,
                                 public std::enable_shared_from_this<ProgressionManager> {
public:
    using ILevelInfo = Game::Interface::Levels::ILevelInfo;
    using ILevelGroupInfo = Game::Interface::Levels::ILevelGroupInfo;

    void Inject(Engine::Container::Injector& injector) override;
    static void DeclareHandlers(Core::Events::HandlerTable<ProgressionManager>& t);

    int GlobalLevelID() const override;
    std::string ActiveGroupID() const override;
    int ActiveGroupLoop() const override;
    int GroupLevelID() const override;
    int WinStreak() const override;
    int LoseStreak() const override;
    bool DeferredLose() const override;
    std::shared_ptr<ILevelInfo> GetCurrentLevel() const override;
    bool TryGetLevel(const std::string& groupId, int levelId,
                     std::shared_ptr<ILevelInfo>& levelInfo) const override;
    std::shared_ptr<ILevelInfo> GetProgressionLevel(int levelID) const override;
    void LevelWin(bool checkGroup) override;
    void LevelStart() override;
    void LevelLose() override;
    void ResetStats() override;
    void Deferred(int attempt, bool lose) override;

    // The cheats' switch: the level jump then wins its way to the level. Not stored.
    bool PropagateWins() const { return _propagateWins; }
    void SetPropagateWins(bool value) { _propagateWins = value; }
    // The cheats' level jump to a level number counted from 1; gives the value back.
    int JumpToLevel(int value);

    // Handler of "ProfileEventSignal.LOADED": a record for every configured group, the
    // stored values corrected, the active group chosen, "global_level" set. Throws for a
    // configuration it refuses.
    void OnProfileLoaded();

private:
    std::shared_ptr<ProgressionProfile> Profile() const;
    std::shared_ptr<ProgressionGroupRecord> Record(const ILevelGroupInfo& group) const;
    bool IsComplete(const ILevelGroupInfo& group) const;
    void SelectAvailableGroup();
    void Publish() const;
    void PublishAnalytics() const;
    void CheckConfig() const;
    // Stored values no play can give are read as the nearest that it can, each logged:
    // counts below 0 as 0, the global level up to its last, a group's level outside the
    // group as its first level.
    void CorrectStoredValues(ProgressionProfile& profile) const;

    std::shared_ptr<Core::Interface::Profile::IProfileManager> _profileManager;
    std::shared_ptr<Game::Interface::Progression::IProgressionConfig> _config;
    std::shared_ptr<Core::Events::EventDispatcher> _dispatcher;
    std::shared_ptr<Core::Analytics::QAN> _analytics;
    std::shared_ptr<Game::Interface::GameFlow::IGameStateGateway> _gateway;
    std::shared_ptr<ILevelGroupInfo> _activeGroup;
    bool _propagateWins = false;
};

}  // namespace Game::Progression
