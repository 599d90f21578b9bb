#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Core/Analytics/IDeferredAnalyticsManager.h"
#include "Core/Common/Base/Properties.h"
#include "Core/Events/HandlerTable.h"
#include "Core/Events/HandlesEvents.h"
#include "Game/Quillon/Mechanics/Booster/IBoosterAnalytics.h"
#include "Game/Quillon/Model/GameStatus.h"

namespace Core::Analytics {
class QAN;
}  // namespace Core::Analytics
namespace Core::Interface::Profile {
class IProfileManager;
}
namespace Engine::Container {
class Injector;
}
namespace Game::Interface::Progression {
class IProgressionManager;
}

namespace Game::Quillon {

class GoalsManager;
class QuillonGameContext;
class StatsRecord;

// Reports one level play: its start, its one end (win, loss or exit), the goals left
// unfulfilled, and the lose-screen, booster and tutorial events routed through it. While
// the app is in the background its events are held back with the deferred manager, so an
// interrupted play is reported only when the app does not come back. One per level play;
// main thread only.
class QuillonAnalyticsTracker final : public Core::Events::HandlesEvents<QuillonAnalyticsTracker>,
                                      public IBoosterAnalytics {
public:
    static constexpr const char* LEVEL_START = "level_start";
    static constexpr const char* LEVEL_WIN = "level_win";
    static constexpr const char* LEVEL_LOSS = "level_loss";
    static constexpr const char* LEVEL_EXIT = "level_exit";

    static void DeclareHandlers(Core::Events::HandlerTable<QuillonAnalyticsTracker>& t);
    // Takes its collaborators, makes the play's id and sets it as the "game_id" parameter.
    void Inject(Engine::Container::Injector& injector);

    // ---- for the win and lose flows and the level's views ----
    void TrackLevelWin() { FinishGame(GameStatus::Win, std::nullopt); }
    void TrackLevelLoss() { FinishGame(GameStatus::Lose, std::nullopt); }
    // The lose screen's "lose_screen_" events: its properties, then "layout".
    void TrackLoseScreenEvent(const std::string& name, Core::Common::Properties properties);
    // "bonus_generate" and "bonus_activate": "layout", "bonus_name".
    void TrackBoosterEvent(std::string_view eventName, std::string_view boosterName) override;
    // "tutorial" with "step" alone, sent at once.
    void TrackTutorialStep(const std::string& stepId);

    // ---- event handlers ----
    void OnStartGame();
    void OnExit() { FinishGame(GameStatus::Leave, "settings_exit"); }
    void OnRestartGame() { FinishGame(GameStatus::Leave, "settings_retry"); }
    void OnRestartGameCore() { FinishGame(GameStatus::Leave, "core_retry"); }
    void OnLeaveApp() { FinishGame(GameStatus::Leave, "application"); }
    void OnContinueGame() { ++_reviveCounter; }
    void OnUnFocus();
    void OnFocus();
    void OnGameStateChange();

    // ---- state ----
    const std::string& GameId() const { return _gameId; }
    int LevelNumber() const { return _levelNumber; }
    GameStatus Status() const { return _status; }
    bool IsAppInFocus() const { return _isAppInFocus; }
    // The level asset's name, empty outside a puzzle level.
    std::string LevelId() const;
    std::string Source() const;

    // "{guid}:{0000000000}", a new id for every call.
    static std::string CreateGameId();

private:
    void FinishGame(GameStatus status, const std::optional<std::string>& source);
    void TrackLevelEvent(const std::string& name, const Core::Common::Properties& additional);
    void TrackGoalsUnfulfilled();
    void LogEvent(const std::string& name, const Core::Common::Properties& properties);
    std::shared_ptr<StatsRecord> Stats() const;

    std::shared_ptr<Core::Analytics::QAN> _analytics;
    std::shared_ptr<Core::Interface::Profile::IProfileManager> _profileManager;
    std::shared_ptr<QuillonGameContext> _context;
    std::shared_ptr<Core::Analytics::IDeferredAnalyticsManager> _deferred;
    std::shared_ptr<GoalsManager> _goalsManager;
    std::shared_ptr<Game::Interface::Progression::IProgressionManager> _progression;

    bool _isAppInFocus = true;
    std::vector<Core::Analytics::IDeferredAnalyticsManager::Handle> _deferredEvents;
    int _levelNumber = 0;
    GameStatus _status = GameStatus::None;
    std::chrono::system_clock::time_point _startTime;
    int _reviveCounter = 0;
    std::string _gameId;
};

}  // namespace Game::Quillon
