#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Core/Events/HandlerTable.h"
#include "Core/Events/HandlesEvents.h"
#include "Engine/Tasks/Task.h"
#include "Game/Interface/Levels/Difficulty.h"
#include "Game/Interface/Quillon/IGameplayWinLoseManager.h"
#include "Game/Quillon/Model/LoseReason.h"

namespace Core::Events {
class EventDispatcher;
}
namespace Core::Interface::Advert {
class IAdvertManager;
}
namespace Core::Interface::Profile {
class IProfileManager;
}
namespace Core::Interface::UI {
class IInjectionProvider;
}
namespace Core::Rewards {
class RewardManager;
}
namespace Engine::Container {
class Injector;
}
namespace Game::Interface::Bank {
class IBankManager;
}
namespace Game::Interface::GameFlow {
class IGameStateGateway;
}
namespace Game::Interface::Lives {
class ILivesManager;
class ILivesRestoreManager;
}  // namespace Game::Interface::Lives
namespace Game::Interface::Progression {
class IProgressionManager;
}
namespace Game::Interface::Quillon {
class CoreStateContext;
}

namespace Game::Quillon {

class BalanceConfig;
class BoardPlayer;
class GameContinueConfig;
class ICoreRewardProvider;
class IWinLoseScreens;
class MatchRewardConfig;
class QuillonAnalyticsTracker;
class QuillonGameContext;
class StatsRecord;

// What happens after a level has ended: the win flow (rewards, the win screen, the next
// level or home), the lose flow (revives for coins, for free or for an ad up to the limit,
// otherwise a retry with a lives refill or the way home), the retry and exit of the
// settings window and the restart button, and the bookkeeping of a level interrupted by
// the app leaving the foreground. Every road ends in a revive, a new level-play state or
// the home state; a flow that fails on the way is logged and goes home, so an ended level
// never leaves the player without a screen. One per level play; main thread only.
class QuillonWinLoseManager final : public Core::Events::HandlesEvents<QuillonWinLoseManager>,
                                    public Game::Interface::Quillon::IGameplayWinLoseManager,
                                    public std::enable_shared_from_this<QuillonWinLoseManager> {
public:
    static constexpr const char* PLACEMENT_WIN_ID = "inter_level_win";
    static constexpr const char* PLACEMENT_LOSS_ID = "inter_level_loss";
    static constexpr const char* PLACEMENT_EXIT_ID = "inter_level_exit";
    static constexpr const char* PLACEMENT_RETRY_ID = "inter_level_retry";

    static void DeclareHandlers(Core::Events::HandlerTable<QuillonWinLoseManager>& t);
    void Inject(Engine::Container::Injector& injector);

    // ---- the level-play state's contract ----
    void Initialize() override;
    Engine::Tasks::Task<> Exit(std::string source) override;
    Engine::Tasks::Task<> Win(std::string source) override;
    Engine::Tasks::Task<> Lose(std::string source) override;
    // From the restart button ("retry_core") or the settings window ("settings") with a life
    // in play, asks first as the lose screen's retry does.
    Engine::Tasks::Task<> Retry(std::string source) override;

    // ---- the flows ----
    Engine::Tasks::Task<> Win(std::string source, bool waitAnimations);
    Engine::Tasks::Task<> Lose(LoseReason reason, std::string source, bool waitAnimations);
    void ShowReviveTutorial() { _showReviveTutorial = true; }
    void ResolveRevive();
    // True when the retry left the level (a new level or home); false when the lives refill
    // was declined.
    Engine::Tasks::Task<bool> ResolveRetry(std::string source, std::string livesRestoreSource);
    Engine::Tasks::Task<bool> RefillLivesLoop(std::string source);
    Engine::Tasks::Task<> ResolveExit(std::string source);

    // ---- shared steps ----
    Engine::Tasks::Task<> TryShowInterstitial(std::string placementID);
    bool TryReturnToEditor();
    // The board player's playback settles, then its mediator's locks go; at once without one.
    Engine::Tasks::Task<> WaitGameAnimations();
    void Continue(const std::string& source);
    bool CheckAdditionalEventsTriggers(const std::string& source) const;
    void EnterCore(const std::string& source);
    void GoHome();

    // ---- event handlers ----
    void OnGameStart() { _gameStarted = true; }
    void OnUnFocus();
    void OnFocus();

    // ---- state ----
    int ReviveCount() const { return _reviveCount; }
    bool GameStarted() const { return _gameStarted; }
    // The player's current level over all groups, 1-based.
    int CurrentLevelNumber() const;

private:
    Engine::Tasks::Task<> WinFlow(std::string source, bool waitAnimations);
    Engine::Tasks::Task<> LoseFlow(LoseReason reason, std::string source, bool waitAnimations);
    Engine::Tasks::Task<> RetryFlow(std::string source);
    Engine::Tasks::Task<> ExitFlow(std::string source);
    void Failed(const char* flow, const std::string& what);
    Game::Interface::Levels::Difficulty CurrentDifficulty() const;
    std::shared_ptr<StatsRecord> Stats() const;
    int BackgroundType() const;
    // Records the loss of this play once, however many roads lead past it.
    void RecordLoss(bool track);

    std::shared_ptr<Game::Interface::GameFlow::IGameStateGateway> _gateway;
    std::shared_ptr<Game::Interface::Lives::ILivesManager> _lives;
    std::shared_ptr<Game::Interface::Lives::ILivesRestoreManager> _livesRestore;
    std::shared_ptr<Core::Interface::Advert::IAdvertManager> _advert;
    std::shared_ptr<Game::Interface::Bank::IBankManager> _bank;
    std::shared_ptr<IWinLoseScreens> _screens;
    std::shared_ptr<QuillonGameContext> _context;
    std::shared_ptr<Game::Interface::Quillon::CoreStateContext> _coreStateContext;
    std::shared_ptr<MatchRewardConfig> _matchRewardConfig;
    std::shared_ptr<GameContinueConfig> _gameContinueConfig;
    std::shared_ptr<QuillonAnalyticsTracker> _analytics;
    std::shared_ptr<Core::Events::EventDispatcher> _dispatcher;
    std::shared_ptr<Game::Interface::Progression::IProgressionManager> _progression;
    std::vector<std::shared_ptr<Core::Interface::UI::IInjectionProvider>> _providers;
    std::vector<std::shared_ptr<ICoreRewardProvider>> _rewardProviders;
    std::shared_ptr<Core::Rewards::RewardManager> _rewardManager;
    std::shared_ptr<Core::Interface::Profile::IProfileManager> _profile;
    std::shared_ptr<BalanceConfig> _balance;
    std::shared_ptr<BoardPlayer> _boardPlayer;

    int _reviveCount = 0;
    bool _showReviveTutorial = false;
    bool _gameStarted = false;
    bool _lossRecorded = false;
};

}  // namespace Game::Quillon
