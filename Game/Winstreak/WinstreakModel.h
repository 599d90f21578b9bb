#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Events/HandlesEvents.h"
#include "Engine/Tasks/Task.h"
#include "Game/Interface/GameFlow/IWidgetProvider.h"
#include "Game/LoadableContent/LCModel.h"
#include "Game/Winstreak/WinstreakConfig.h"
#include "Game/Winstreak/WinstreakRecord.h"

namespace Core::Analytics {
class QAN;
}
namespace Core::Events {
class EventDispatcher;
template <class T>
class HandlerTable;
}  // namespace Core::Events
namespace Core::Interface::ActionQueue {
class IActionQueue;
}
namespace Core::Interface::GameState {
class StateType;
}
namespace Core::Interface::Profile {
class IProfileManager;
}
namespace Core::Interface::UI {
class IUILifecycle;
}
namespace Core::Requirements {
class RequirementChecker;
}
namespace Core::Rewards {
class RewardManager;
class RewardModel;
}  // namespace Core::Rewards
namespace Core::UI {
class WindowManager;
class WindowModel;
}  // namespace Core::UI
namespace Game::Interface::Progression {
class IProgressionManager;
class ProgressionEvent;
}  // namespace Game::Interface::Progression

namespace Game::Winstreak {

class WinstreakManager;

// One "Winstreak" campaign: counts the player's level wins into a ladder of checkpoints,
// keeps the position in the campaign record, grants a checkpoint's reward when the ladder
// screen claims it and, at the end, the checkpoints reached but never claimed.
// Main thread only.
class WinstreakModel final
    : public Game::LoadableContent::LCModel<LoadableWinstreakConfig, LoadableWinstreakRecord>,
      public Core::Events::HandlesEvents<WinstreakModel>,
      public Game::Interface::GameFlow::IWidgetProvider {
    using Base = Game::LoadableContent::LCModel<LoadableWinstreakConfig, LoadableWinstreakRecord>;

public:
    using Lifecycle = std::shared_ptr<Core::Interface::UI::IUILifecycle>;
    // Shows a window; by default through the window manager's queued display.
    using Presenter = std::function<Lifecycle(const std::shared_ptr<Core::UI::WindowModel>&)>;

    static constexpr const char* StartPriority = "WinstreakStart";
    static constexpr const char* ResultPriority = "WinstreakResult";
    static constexpr const char* RewardSource = "winstreak_milestone";

    struct Services {
        std::shared_ptr<Core::Rewards::RewardManager> rewards;
        std::shared_ptr<Core::Events::EventDispatcher> dispatcher;
        std::shared_ptr<Core::Interface::ActionQueue::IActionQueue> queue;
        std::shared_ptr<Core::Requirements::RequirementChecker> checker;
        std::shared_ptr<WinstreakManager> manager;
        std::shared_ptr<Game::Interface::Progression::IProgressionManager> progression;
        std::shared_ptr<Core::Analytics::QAN> analytics;
        std::shared_ptr<Core::Interface::Profile::IProfileManager> profiles;
        std::shared_ptr<Core::UI::WindowManager> windows;
    };

    WinstreakModel(std::shared_ptr<Core::Quorrel::Campaign> campaign,
                   std::shared_ptr<Game::ExportedContent::ContentConfig> config,
                   std::shared_ptr<Game::ExportedContent::ContentRecord> record);

    static void DeclareHandlers(Core::Events::HandlerTable<WinstreakModel>& table);
    void Inject(Engine::Container::Injector& injector) override;
    // The collaborators; the manager gets the model once it has initialised.
    void Set(Services services);
    void SetPresenter(Presenter presenter) { _presenter = std::move(presenter); }

    const WinstreakConfig& Config() const;
    const std::shared_ptr<WinstreakRecord>& Record() const;
    std::shared_ptr<WinstreakProfile> Profile() const;
    const std::vector<CheckpointData>* Checkpoints() const;
    int CheckpointCount() const;
    bool Started() const { return Record()->Started(); }
    bool IsUnlocked() const;
    bool SaveOnCheckpoints() const { return _saveOnCheckpoints; }
    void SetSaveOnCheckpoints(bool value) { _saveOnCheckpoints = value; }
    bool IsFinished() const;
    // The campaign is over or every checkpoint was shown and claimed (the content model's own
    // IsCompleted stays the record's: it decides the campaign's disposal).
    bool IsEventCompleted() const;
    int BestResult() const { return Record()->BestResult(); }
    void SetBestResult(int value) { Record()->SetBestResult(value); }

    int CalculateCurrentPosition() const;
    int CalculateLastPosition() const;
    int CalculateMaxPosition() const;
    int CalculateCheckpointPosition(int checkpointIndex) const;
    int GetUnclaimedRewardCount() const;
    int GetUnclaimedRewardCount(int checkpoint) const;
    float GetCurrentCheckpointProgress() const;
    bool IsProgressRaised() const;
    bool IsProgressLower() const;
    void SaveProgress();
    void UpdateBestResult();

    void Start(const std::string& source, bool showWindow);
    void Show();
    Engine::Tasks::Task<bool> ShowMainWindow(std::string source);
    Engine::Tasks::Task<> ShowWindow(std::shared_ptr<Core::UI::WindowModel> model);
    // Null when the checkpoint was collected already or is no checkpoint of the ladder.
    Lifecycle ClaimReward(int checkpoint);
    void OnWin();
    void OnLose();
    std::shared_ptr<Core::Rewards::RewardModel> CalculateUnclaimedReward();
    Engine::Tasks::Task<> ExecuteResult();
    void TryIntroduce();

    std::shared_ptr<Core::Interface::UI::IUIModuleInjection> GetWidget() override;
    void Track(const std::string& event, int score, std::optional<std::string> payload = std::nullopt,
               std::optional<std::string> source = std::nullopt) const;

    void OnResultSent(const Game::Interface::Progression::ProgressionEvent& event);
    void OnGameStateChanged(const Core::Interface::GameState::StateType& state);

protected:
    Engine::Tasks::Task<bool> OnInitialize() override;
    void OnActivate() override;
    void OnComplete(ContentStatus status) override;
    void OnDispose() override;

private:
    void CalculateSegment();
    void CompleteInternal();
    void Dispatch(const char* type) const;
    std::shared_ptr<WinstreakManager> Manager() const { return _manager.lock(); }

    Services _services;
    // The manager holds the model; the model only refers back.
    std::weak_ptr<WinstreakManager> _manager;
    Presenter _presenter;
    const WinstreakBalanceSegment* _segment = nullptr;
    std::shared_ptr<Core::Interface::UI::IUIModuleInjection> _widget;
    bool _saveOnCheckpoints = true;
    int _openWindows = 0;
};

}  // namespace Game::Winstreak
