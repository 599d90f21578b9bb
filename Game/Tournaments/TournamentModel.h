#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Core/Admin/CheatItem.h"
#include "Core/Events/HandlesEvents.h"
#include "Core/Events/IEventListener.h"
#include "Core/Interface/UI/IInjectionProvider.h"
#include "Engine/Container/IInjectable.h"
#include "Engine/Tasks/CancellationTokenSource.h"
#include "Engine/Tasks/CompletionSource.h"
#include "Engine/Tasks/Task.h"
#include "Game/Leaderboards/ILeaderboardOwner.h"
#include "Game/Score/IScoreCollector.h"
#include "Game/Tournaments/TournamentConfig.h"
#include "Game/Tournaments/TournamentRecord.h"
#include "Game/Tournaments/TournamentTimer.h"

namespace Core::Analytics {
class QAN;
}
namespace Core::Events {
class EventDispatcher;
class SignalEvent;
}  // namespace Core::Events
namespace Core::Interface::Profile {
class IProfileManager;
}
namespace Core::Items {
class ItemManager;
class TransactionEvent;
}  // namespace Core::Items
namespace Core::Interface::UI {
class IUILifecycle;
}
namespace Core::Requirements {
class RequirementChecker;
}
namespace Core::UI {
class WindowManager;
}
namespace Game::Leaderboards {
class ILeaderboardModel;
class Leaderboard;
class LeaderboardFactory;
}  // namespace Game::Leaderboards
namespace Game::Score {
class IScoreStrategy;
class ScoreFactory;
}  // namespace Game::Score

namespace Game::Tournaments {

class TournamentLeaderboardScreenModel;

// One running tournament over its record: picks the player's segment once, moves Unknown ->
// Initial -> Active -> Result -> Fulfill (each step only forward), collects the score items
// of completed transactions from initiation to conclusion, and owns the run's leaderboard.
// Main thread only; every task it starts holds the model and ends with its cancellation.
class TournamentModel : public Core::Events::HandlesEvents<TournamentModel>,
                        public Core::Events::IEventListener,
                        public Core::Interface::UI::IInjectionProvider,
                        public Game::Leaderboards::ILeaderboardOwner,
                        public Game::Score::IScoreCollector,
                        public Engine::Container::IInjectable,
                        public std::enable_shared_from_this<TournamentModel> {
public:
    static constexpr int CheatPriority = 151;

    struct Services {
        std::shared_ptr<Core::Events::EventDispatcher> Dispatcher;
        std::shared_ptr<Core::Requirements::RequirementChecker> Checker;
        std::shared_ptr<Core::Analytics::QAN> Analytics;
        std::shared_ptr<Core::Interface::Profile::IProfileManager> Profile;
        std::shared_ptr<Game::Leaderboards::LeaderboardFactory> Leaderboards;
        std::shared_ptr<Core::Items::ItemManager> Items;
        std::shared_ptr<Game::Score::ScoreFactory> Scores;
        std::shared_ptr<Core::UI::WindowManager> Windows;
    };

    TournamentModel(std::shared_ptr<TournamentConfig> config, std::shared_ptr<TournamentRecord> record,
                    std::shared_ptr<TournamentParams> params);
    ~TournamentModel() override;

    void Inject(Engine::Container::Injector& injector) override;
    void Set(Services services) { _services = std::move(services); }
    const Services& Context() const { return _services; }
    static void DeclareHandlers(Core::Events::HandlerTable<TournamentModel>& t);

    const std::shared_ptr<TournamentConfig>& Config() const { return _config; }
    const std::shared_ptr<TournamentRecord>& Record() const { return _record; }
    const std::shared_ptr<TournamentParams>& Params() const { return _params; }
    const std::shared_ptr<TournamentTimer>& Timer() const { return _timer; }
    const std::shared_ptr<Game::Leaderboards::ILeaderboardModel>& LeaderboardModel() const {
        return _leaderboard;
    }
    bool IsDisposed() const { return _disposed; }

    std::string ID() const;
    // The live-ops campaign; null for a catalog tournament and once disposed.
    std::optional<std::string> LiveopsCampaign() const;
    bool IsExpired() const;
    bool Mutex() const;
    void SetMutex(bool value);
    std::int64_t GetTimestamp(TournamentStatus status) const;
    TournamentStatus Status() const { return _record->Status(); }
    bool IsConcluded() const { return _record->ConcludeTimestamp() > 0; }
    std::shared_ptr<TournamentSegment> Segment() const;
    std::string SegmentID() const;
    virtual bool Guaranteed() const { return false; }
    virtual std::string Board() const { return "board"; }

    Engine::Tasks::Task<> Initiation() const { return _initiation.Task(); }
    Engine::Tasks::Task<> Activation() const { return _activation.Task(); }
    Engine::Tasks::Task<> Completion() const { return _completion.Task(); }
    Engine::Tasks::Task<> Conclusion() const { return _conclusion.Task(); }
    Engine::Tasks::CancellationToken CancellationToken() const;

    // False, logged, when the balance cannot be played or no segment fits.
    bool Initialize();
    void Initiate();
    void Activate();
    void Complete();
    void Conclude();
    void Display() { OnDisplayed(); }
    // Requests the run's cancellation.
    void Destroy();
    // Waits while the timer's mutex is held, then ends the waits, the leaderboard and the
    // score strategies.
    Engine::Tasks::Task<> Dispose();

    virtual void AddScore(std::int32_t score, const std::optional<std::string>& payload,
                          const std::optional<std::string>& source);
    virtual void SetScore(std::int32_t score, const std::optional<std::string>& payload,
                          const std::optional<std::string>& source);
    void FlushBoardScore(const std::string& board);
    void FlushLeaderboard();
    Engine::Tasks::Task<> CleanupLeaderboard(bool everything);
    void DisposeLeaderboard();
    // Creates the run's leaderboard model (and its record when missing) and waits for its
    // first successful refresh.
    Engine::Tasks::Task<> InitializeLeaderboard();

    // ILeaderboardOwner. Campaign is the tournament id the leaderboard service files the run
    // under: the live-ops campaign, or "<config GUID>_<run number>" for a catalog run.
    std::string Campaign() const override;
    std::string PlayerID() const override;
    std::int64_t ActivateTimestamp() const override { return _record->ActivateTimestamp(); }
    std::vector<std::string> Boards() const override;
    std::int64_t Duration() const override;
    std::int64_t Countdown() const override;
    Game::Leaderboards::LeaderboardSettings Settings() const override;
    std::shared_ptr<const Game::Leaderboards::ILeaderboardConfig> GetConfig(
        const std::string& board) const override;

    std::shared_ptr<Game::Leaderboards::Leaderboard> Leaderboard() const;
    std::shared_ptr<const Game::Leaderboards::Leaderboard> GetLeaderboard() const override {
        return Leaderboard();
    }
    std::shared_ptr<const Game::Leaderboards::ILeaderboardReward> GetReward(
        const std::string& board, std::int32_t place) const override;
    // The player's place on the board, or the board's size while unplaced.
    std::int32_t GetPlayerVisualPlace(const std::string& board) const override;
    std::int32_t GetPlayerActualPlace(const std::string& board) const override;
    std::int32_t GetPlayerVisualScore(const std::string& board) const override;
    std::int32_t GetPlayerActualScore(const std::string& board) const override;
    // On Board, 0 without a leaderboard model.
    std::int32_t PlayerActualPlace() const;
    std::int32_t PlayerActualScore() const;
    std::int32_t PlayerVisualPlace() const;
    std::int32_t PlayerVisualScore() const;

    // The leaderboard window: the one shown, else a new one through the window manager (none
    // without it). A window that has hidden by itself is not reused.
    std::shared_ptr<Core::Interface::UI::IUILifecycle> Show();
    // Hides the shown leaderboard window, or drops one still queued, and returns it; none when
    // none is shown.
    std::shared_ptr<Core::Interface::UI::IUILifecycle> Hide();
    std::shared_ptr<Core::Interface::UI::IUILifecycle> LeaderboardScreen() const;
    // Drops the remembered window without hiding it (a state change has closed it).
    void ForgetLeaderboardScreen() { _leaderboardScreen.reset(); }

    // The developer's "Show Bots Data" text: per board of the segment its bots by target,
    // highest first.
    std::string BotsData() const;
    // A subclass's extra cheat items.
    virtual std::vector<std::shared_ptr<Core::Admin::CheatItem>> BuildCheats() { return {}; }

    bool IsListenerActive() const override;
    bool IsListenerKilled() const override;
    std::vector<std::shared_ptr<Core::Interface::UI::IUIModuleInjection>> GetInjections(
        const std::string& context) override;

    void Refresh(Core::Events::SignalEvent& signal);
    void OnTransactionComplete(Core::Items::TransactionEvent& event);

protected:
    virtual void OnInitialize() {}
    virtual void OnInitiate() {}
    virtual void OnActivate() {}
    virtual void OnComplete() {}
    virtual void OnConclude() {}
    virtual void OnDisplayed() {}
    virtual void OnDispose() {}
    std::vector<std::shared_ptr<Game::Score::IScoreStrategy>> Strategies() const override {
        return _strategies;
    }
    // An analytics event with the run's properties; absent values are left out.
    void Track(const std::string& event, std::int32_t score, const std::optional<std::string>& payload,
               const std::optional<std::string>& source) const;

private:
    void MakeStrategies();
    void DisposeStrategies();
    void RefreshLeaderboard();
    std::string Prefix() const;

    std::shared_ptr<TournamentConfig> _config;
    std::shared_ptr<TournamentRecord> _record;
    std::shared_ptr<TournamentParams> _params;
    std::shared_ptr<TournamentTimer> _timer;
    std::shared_ptr<TournamentItemProvider> _itemProvider;
    std::shared_ptr<Game::Leaderboards::ILeaderboardModel> _leaderboard;
    Services _services;
    Engine::Tasks::CompletionSource<> _initiation;
    Engine::Tasks::CompletionSource<> _activation;
    Engine::Tasks::CompletionSource<> _completion;
    Engine::Tasks::CompletionSource<> _conclusion;
    std::shared_ptr<Engine::Tasks::CancellationTokenSource> _cancellation;
    std::vector<std::shared_ptr<Game::Score::IScoreStrategy>> _strategies;
    std::shared_ptr<TournamentLeaderboardScreenModel> _leaderboardScreen;
    bool _disposed = false;
};

}  // namespace Game::Tournaments
