#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Core/Events/HandlesEvents.h"
#include "Core/Events/IEventListener.h"
#include "Core/Interface/Triggers/TriggerData.h"
#include "Engine/Container/IInjectable.h"
#include "Engine/Tasks/CancellationTokenSource.h"
#include "Game/Tutorial/ITutorialScript.h"
#include "Game/Tutorial/TutorialStepData.h"

namespace Core::Interface::Profile {
class IProfileManager;
}
namespace Core::Requirements {
class RequirementChecker;
}
namespace Core::Triggers {
class TriggerManager;
}

namespace Game::Tutorial {

class TutorialProfile;
class TutorialRecord;
class TutorialScriptConfig;
class TutorialTracker;

// The untyped part of TutorialScript<T> (TutorialScript.h tells how a script is written).
// Its event handlers run while it is not disposed and are dropped once it is.
class TutorialScriptBase : public Core::Events::HandlesEvents<TutorialScriptBase>,
                           public ITutorialScript,
                           public Core::Events::IEventListener,
                           public Engine::Container::IInjectable,
                           public std::enable_shared_from_this<TutorialScriptBase> {
public:
    TutorialScriptBase();
    ~TutorialScriptBase() override;
    TutorialScriptBase(const TutorialScriptBase&) = delete;
    TutorialScriptBase& operator=(const TutorialScriptBase&) = delete;

    // A subclass that overrides it calls this first.
    void Inject(Engine::Container::Injector& injector) override;

    ReadySignal& Ready() override { return _ready; }
    CompletionSignal& Completed() override { return _completed; }
    // Stores the descriptor and its config (a config of another class than the script's
    // throws TutorialCastException), binds the triggers, then OnInitialize.
    void Initialize(DescriptorPtr descriptor) override;
    // Runs the steps from the stored one; completes the tutorial when they end. A disposed
    // script ends as cancelled at once. Errors and cancellations reach the awaiter.
    Engine::Tasks::Task<> Run(Engine::Tasks::CancellationToken token) override;
    bool IsRunning() const override { return _running; }

    // Stops the script for good: no Completed, nothing stored, triggers unbound, the running
    // step sees its token cancelled. Safe to call twice.
    void Dispose() override;
    bool IsListenerActive() const override { return !_disposed; }
    bool IsListenerKilled() const override { return _disposed; }

    const DescriptorPtr& Descriptor() const { return _descriptor; }
    bool IsDisposed() const { return _disposed; }
    // The key of the step now running; kept after it ends.
    const std::string& CurrentStep() const { return _currentStep; }

protected:
    virtual bool CanRun() = 0;
    virtual void OnInitialize() {}
    virtual void OnTrigger() {}
    // The analytics id sent when the step starts; empty sends nothing.
    virtual std::string GetStepAnalyticsId(const std::string& stepId);
    virtual std::vector<TutorialStepData> GetSteps() = 0;
    virtual void OnRun(const Engine::Tasks::CancellationToken& token);
    virtual void OnCompleted() {}
    virtual void OnDisposed() {}
    // The typed part keeps the config; throws TutorialCastException for another class.
    virtual void StoreConfig(const std::shared_ptr<TutorialScriptConfig>& config) = 0;

    // Asks to start (from a subclass's own handlers): nothing while disposed, running or
    // when CanRun is false; else OnTrigger, the triggers are unbound and Ready is raised.
    void Trigger();
    void TrackStep(const std::string& stepId);
    // Stores the completion (and drops the record), then OnCompleted.
    void Complete();
    // Ends the tutorial from an event handler: completion stored at once, the running step
    // cancelled, Completed raised with success.
    void ForceComplete();
    // The tutorial's record, made on first use and cached.
    std::shared_ptr<TutorialRecord> Record();
    std::shared_ptr<Game::Tutorial::TutorialProfile> TutorialProfile();
    // No step stored, or the stored one is the first of GetSteps.
    bool IsFirstStep();
    // The script's own token: cancelled by Dispose and ForceComplete.
    Engine::Tasks::CancellationToken OwnToken() const { return _cancellationTokenSource->Token(); }

    const std::shared_ptr<Core::Interface::Profile::IProfileManager>& ProfileManager() const {
        return _profileManager;
    }
    const std::shared_ptr<Core::Requirements::RequirementChecker>& Checker() const { return _checker; }
    const std::shared_ptr<Core::Triggers::TriggerManager>& TriggerManager() const { return _triggerManager; }

private:
    void OnTriggerFired(const Core::Interface::Triggers::TriggerData& data);
    void BindTriggers();
    void UnbindTriggers();
    Engine::Tasks::Task<> RunSteps(Engine::Tasks::CancellationToken token);
    // The run itself; Run checks disposal first so a disposed script fails without a frame.
    Engine::Tasks::Task<> RunAsync(Engine::Tasks::CancellationToken token);
    const TutorialScriptConfig* UntypedConfig() const;

    std::shared_ptr<Core::Interface::Profile::IProfileManager> _profileManager;
    std::shared_ptr<TutorialTracker> _tutorialTracker;
    std::shared_ptr<Core::Requirements::RequirementChecker> _checker;
    std::shared_ptr<Core::Triggers::TriggerManager> _triggerManager;

    ReadySignal _ready;
    CompletionSignal _completed;
    bool _disposed = false;
    bool _running = false;
    bool _success = false;
    bool _triggersBound = false;
    const void* _triggerTarget = nullptr;
    std::shared_ptr<TutorialRecord> _record;
    DescriptorPtr _descriptor;
    std::string _currentStep;
    std::shared_ptr<Engine::Tasks::CancellationTokenSource> _cancellationTokenSource;
};

}  // namespace Game::Tutorial
