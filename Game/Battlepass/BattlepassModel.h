#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "Core/Admin/CheatItem.h"
#include "Core/Events/HandlesEvents.h"
#include "Core/Events/IEventListener.h"
#include "Core/Interface/Items/ItemReference.h"
#include "Core/Interface/UI/IInjectionProvider.h"
#include "Engine/Container/IInjectable.h"
#include "Engine/Tasks/CancellationTokenSource.h"
#include "Engine/Tasks/CompletionSource.h"
#include "Engine/Tasks/Task.h"
#include "Game/Battlepass/BattlepassConfig.h"
#include "Game/Battlepass/BattlepassRecord.h"
#include "Game/Battlepass/BattlepassRewardItemModel.h"
#include "Game/Battlepass/BattlepassTimer.h"
#include "Game/Score/IScoreCollector.h"

namespace Core::Events {
class EventDispatcher;
}
namespace Core::Interface::ActionQueue {
class IActionQueue;
}
namespace Core::Interface::Profile {
class IProfileManager;
}
namespace Core::Interface::UI {
class IUILifecycle;
}
namespace Core::Items {
class ItemEvent;
class ItemManager;
class TransactionEvent;
}  // namespace Core::Items
namespace Core::Requirements {
class RequirementChecker;
}
namespace Core::Rewards {
class RewardManager;
class RewardModel;
}  // namespace Core::Rewards
namespace Core::UI {
class WindowManager;
}
namespace Game::Offers {
class OfferManager;
}
namespace Game::Score {
class IScoreStrategy;
class ScoreFactory;
}  // namespace Game::Score

namespace Game::Battlepass {

class BattlepassItemProvider;
class BattlepassScreenModel;
class BattlepassTracker;

// Level index, points above that level's threshold, and the span to the next threshold.
struct BattlepassProgress {
    int Level = 0;
    int Progress = 0;
    int Span = 0;
    friend bool operator==(const BattlepassProgress&, const BattlepassProgress&) = default;
};

// One running season pass over its record: picks the player's segment, turns its score item
// into levels, pays out its reward grid, registers its offer, and moves Unknown -> Active ->
// Result -> Fulfill, each step only forward. At the end of the season the cells left
// Available (not the ad cells) are stored as one reward before anything is shown. Main
// thread only; every task it starts holds the model and ends with its cancellation.
class BattlepassModel : public Core::Events::HandlesEvents<BattlepassModel>,
                        public Core::Events::IEventListener,
                        public Core::Interface::UI::IInjectionProvider,
                        public Game::Score::IScoreCollector,
                        public Engine::Container::IInjectable,
                        public std::enable_shared_from_this<BattlepassModel> {
public:
    struct Services {
        std::shared_ptr<Core::Interface::Profile::IProfileManager> Profile;
        std::shared_ptr<Core::Events::EventDispatcher> Dispatcher;
        std::shared_ptr<BattlepassTracker> Tracker;
        std::shared_ptr<Core::Requirements::RequirementChecker> Checker;
        std::shared_ptr<Core::Interface::ActionQueue::IActionQueue> Queue;
        std::shared_ptr<Game::Offers::OfferManager> Offers;
        std::shared_ptr<Core::Rewards::RewardManager> Rewards;
        std::shared_ptr<Core::Items::ItemManager> Items;
        std::shared_ptr<Game::Score::ScoreFactory> Scores;
        std::shared_ptr<Core::UI::WindowManager> Windows;
    };
    using LifecyclePtr = std::shared_ptr<Core::Interface::UI::IUILifecycle>;
    using CellPtr = std::shared_ptr<BattlepassRewardItemModel>;

    BattlepassModel(std::shared_ptr<BattlepassConfig> config, std::shared_ptr<BattlepassRecord> record,
                    std::shared_ptr<BattlepassParams> params);
    ~BattlepassModel() override;

    void Inject(Engine::Container::Injector& injector) override;
    void Set(Services services) { _services = std::move(services); }
    const Services& Context() const { return _services; }
    static void DeclareHandlers(Core::Events::HandlerTable<BattlepassModel>& t);

    const std::shared_ptr<BattlepassConfig>& Config() const { return _config; }
    const std::shared_ptr<BattlepassRecord>& Record() const { return _record; }
    const std::shared_ptr<BattlepassParams>& Params() const { return _params; }
    const std::shared_ptr<BattlepassTimer>& Timer() const { return _timer; }
    const std::shared_ptr<BattlepassItemProvider>& ItemProvider() const { return _itemProvider; }
    bool IsDisposed() const { return _disposed; }

    std::string ID() const;
    BattlepassStatus Status() const { return _record->Status(); }
    std::int64_t Duration() const;
    std::int64_t Countdown() const;
    bool IsExpired() const;
    std::shared_ptr<BattlepassSegment> Segment() const;
    std::string SegmentID() const;
    Core::Interface::Items::ItemReference ScoreItem() const;
    int Mutex() const;
    void SetMutex(int value);
    std::int64_t GetTimestamp(BattlepassStatus status) const;
    Engine::Tasks::Task<> Activation() const { return _activation.Task(); }
    Engine::Tasks::Task<> Completion() const { return _completion.Task(); }
    Engine::Tasks::Task<> Conclusion() const { return _conclusion.Task(); }
    Engine::Tasks::CancellationToken CancellationToken() const;

    // False, logged, when no segment fits.
    bool Initialize();
    void Activate();
    void Complete();
    void Conclude();
    // Requests the pass's cancellation.
    void Destroy();
    // Waits while the content mutex is held (a cancellation stops it there), then ends the
    // offer, the waits, the strategies and the item provider.
    Engine::Tasks::Task<> Dispose();

    // Queues the main screen under "BattlepassDisplay" with the source "auto".
    void Display();
    LifecyclePtr Show(const std::string& source);
    LifecyclePtr Hide();
    LifecyclePtr ShowOffer(const std::string& source);
    LifecyclePtr HideOffer();
    const LifecyclePtr& MainScreen() const { return _mainScreen; }
    const std::shared_ptr<BattlepassScreenModel>& MainScreenModel() const { return _mainScreenModel; }

    // The score item's amount, between 0 and the last threshold.
    int GetScore() const;
    BattlepassProgress GetProgress(int score) const;
    // The position of any score on the thresholds, counted from the first one (GetProgress
    // starts at the stored level, which follows the current score).
    static BattlepassProgress ProgressOn(const std::vector<std::int32_t>& levels, int score);
    BattlepassProgress PositionOf(int score) const { return ProgressOn(Levels(), score); }
    // The level the views show for a score: the one being worked towards, the last at the end.
    int ShownLevel(int score) const;
    BattlepassProgress GetCurrentProgress() const { return GetProgress(GetScore()); }
    // The segment's thresholds; empty without a segment.
    const std::vector<std::int32_t>& Levels() const;

    // The grid in line, level, item order; empty before activation.
    const std::vector<CellPtr>& Rewards() const { return _cells; }
    CellPtr GetReward(const BattlepassRewardItemConfig* item) const;
    BattlepassRewardItemStatus GetStatus(const BattlepassRewardItemModel& cell) const;
    // Pays one cell out while the pass is Active and the cell Available; true when it did.
    bool Claim(const BattlepassRewardItemModel& cell);
    // Stores every Available cell that is not an ad cell as one reward; null when there is
    // none or the pass never ran.
    std::shared_ptr<Core::Rewards::RewardModel> GrantUnclaimedRewards();
    int CalculateUnclaimedRewardsCount() const;
    int CalculateUnclaimedRewardsCount(int targetLevel) const;
    // The end-of-season flow, started once when the pass enters Result.
    Engine::Tasks::Task<> ExecuteResult();

    // The cheats' changes: the score set to `points` (returns the score), the level (from 1)
    // set to its threshold (returns the level shown), the pass made to expire in 5 seconds.
    int OnPointsChanged(int points);
    int OnLevelChanged(int level);
    void OnFinish5Sec();
    // A subclass's extra cheat items.
    virtual std::vector<std::shared_ptr<Core::Admin::CheatItem>> BuildCheats() { return {}; }

    bool IsListenerActive() const override;
    bool IsListenerKilled() const override;
    std::vector<std::shared_ptr<Core::Interface::UI::IUIModuleInjection>> GetInjections(
        const std::string& context) override;

    void OnItemChanged(Core::Items::ItemEvent& event);
    void OnTransactionComplete(Core::Items::TransactionEvent& event);

protected:
    virtual void OnProduce() {}
    virtual void OnInitialize() {}
    virtual void OnActivate() {}
    virtual void OnComplete() {}
    virtual void OnConclude() {}
    virtual void OnDisplayed() {}
    virtual void OnDispose() {}
    virtual void DisposeOffer();
    virtual Engine::Tasks::Task<bool> RegisterOffer();
    // The old scene's window is gone with its scene.
    void ForgetMainScreen();
    std::vector<std::shared_ptr<Game::Score::IScoreStrategy>> Strategies() const override {
        return _strategies;
    }

private:
    friend class BattlepassController;

    BattlepassRewardItemStatus StatusAt(const BattlepassRewardItemModel& cell, int score) const;
    void BuildGrid();
    void MakeStrategies();
    void StartOffer();
    Engine::Tasks::Task<> RunOffer();
    Engine::Tasks::Task<> RunActivation(bool activated);
    // A pass restored in Result: its reward was stored when it got there; it concludes once
    // its offer registration has finished.
    Engine::Tasks::Task<> RunRestoredResult();
    Engine::Tasks::Task<> Observe(LifecyclePtr screen, std::shared_ptr<BattlepassScreenModel> model);
    void CompleteOffer();
    void UpdateLevel();
    int Amount() const;

    std::shared_ptr<BattlepassConfig> _config;
    std::shared_ptr<BattlepassRecord> _record;
    std::shared_ptr<BattlepassParams> _params;
    std::shared_ptr<BattlepassTimer> _timer;
    std::shared_ptr<BattlepassItemProvider> _itemProvider;
    Services _services;
    Engine::Tasks::CompletionSource<> _activation;
    Engine::Tasks::CompletionSource<> _completion;
    Engine::Tasks::CompletionSource<> _conclusion;
    Engine::Tasks::CompletionSource<> _offerInitialized;
    std::shared_ptr<Engine::Tasks::CancellationTokenSource> _cancellation;
    std::vector<CellPtr> _cells;
    std::map<const BattlepassRewardItemConfig*, CellPtr> _byItem;
    std::vector<std::shared_ptr<Game::Score::IScoreStrategy>> _strategies;
    LifecyclePtr _mainScreen;
    std::shared_ptr<BattlepassScreenModel> _mainScreenModel;
    LifecyclePtr _offerWindow;
    bool _gridBuilt = false;
    bool _offerStarted = false;
    bool _resultStarted = false;
    bool _disposed = false;
};

}  // namespace Game::Battlepass
