/*
 * Runs a tutorial as a resumable list of steps. Initialize stores the config and binds its
 * triggers, so Inject has to come first; a trigger whose requirements pass leads through Trigger
 * to the ready signal. A later Run walks the steps, stores progress in the profile and reports
 * through the completed signal. Dispose and ForceComplete both cancel the script's own token
 * source, and the flag each sets beforehand tells the ending run which of them happened. The
 * script must be owned by a shared_ptr, because bindings and runs take references from it.
 */
#include "Game/Tutorial/TutorialScriptBase.h"

#include <exception>
#include <utility>

#include "Core/Interface/Profile/IProfileManager.h"
#include "Core/Requirements/RequirementChecker.h"
#include "Core/Triggers/TriggerManager.h"
#include "Engine/Container/Injector.h"
#include "Engine/Log/Log.h"
#include "Engine/Tasks/OperationCanceledException.h"
#include "Game/Tutorial/TutorialProfile.h"
#include "Game/Tutorial/TutorialScriptDescriptor.h"
#include "Game/Tutorial/TutorialTracker.h"

namespace Game::Tutorial {

using Engine::Tasks::CancellationToken;
using Engine::Tasks::CancellationTokenSource;
using Engine::Tasks::Task;

TutorialScriptBase::TutorialScriptBase()
    : _cancellationTokenSource(std::make_shared<CancellationTokenSource>()) {}

TutorialScriptBase::~TutorialScriptBase() {
    // A script dropped without Dispose leaves no callback behind in the trigger manager.
    UnbindTriggers();
}

void TutorialScriptBase::Inject(Engine::Container::Injector& injector) {
    _profileManager = injector.Get<Core::Interface::Profile::IProfileManager>();
    _triggerManager = injector.Get<Core::Triggers::TriggerManager>();
    _tutorialTracker = injector.TryGet<TutorialTracker>();
    _checker = injector.TryGet<Core::Requirements::RequirementChecker>();
}

void TutorialScriptBase::Initialize(DescriptorPtr descriptor) {
    _descriptor = std::move(descriptor);
    // StoreConfig may throw for a config of the wrong class, so it runs before any trigger is
    // bound.
    StoreConfig(_descriptor ? _descriptor->Config() : nullptr);
    BindTriggers();
    OnInitialize();
}

const TutorialScriptConfig* TutorialScriptBase::UntypedConfig() const {
    return _descriptor ? _descriptor->Config().get() : nullptr;
}

void TutorialScriptBase::BindTriggers() {
    const TutorialScriptConfig* config = UntypedConfig();
    if (!config || !_triggerManager || _disposed) return;
    // The script itself is the bind target: two scripts made from one config object (two
    // scenes, a restart) never unbind each other's callbacks.
    const void* target = Core::Triggers::Trigger::Key(this);
    _triggerTarget = target;
    // The callbacks hold a weak pointer, so a binding does not keep the script alive. They capture
    // the position, not the trigger data, and look it up again with a range check on firing.
    const std::weak_ptr<TutorialScriptBase> weak = weak_from_this();
    const auto& triggers = config->Triggers();
    for (std::size_t i = 0; i < triggers.size(); ++i) {
        _triggerManager->Bind(triggers[i].Trigger(), target, [weak, i] {
            const auto self = weak.lock();
            if (!self) return;
            const TutorialScriptConfig* current = self->UntypedConfig();
            if (current && i < current->Triggers().size()) self->OnTriggerFired(current->Triggers()[i]);
        });
    }
    _triggersBound = true;
}

void TutorialScriptBase::UnbindTriggers() {
    if (!_triggersBound) return;
    _triggersBound = false;
    const TutorialScriptConfig* config = UntypedConfig();
    if (!config || !_triggerManager) return;
    // The key taken at binding: in the destructor the object no longer has its full class.
    const void* target = _triggerTarget;
    for (const auto& trigger : config->Triggers()) _triggerManager->Unbind(trigger.Trigger(), target);
}

void TutorialScriptBase::OnTriggerFired(const Core::Interface::Triggers::TriggerData& data) {
    // Without a checker, a trigger that lists requirements is refused; only one with an empty list
    // passes.
    const bool passes = _checker ? _checker->Check(data.Requirements()) : data.Requirements().empty();
    if (passes) Trigger();
}

void TutorialScriptBase::Trigger() {
    // A refusal by CanRun leaves the triggers bound, so a later firing asks again.
    if (_disposed || _running || !CanRun()) return;
    OnTrigger();
    // _running stays false until the run starts, so without this a second firing in between could
    // announce the script twice.
    UnbindTriggers();
    // The handler may dispose this script.
    const auto self = shared_from_this();
    _ready.Invoke(_descriptor);
}

Task<> TutorialScriptBase::Run(CancellationToken token) {
    if (_disposed) return Engine::Tasks::FromCanceled<>();
    return RunAsync(std::move(token));
}

Task<> TutorialScriptBase::RunAsync(CancellationToken token) {
    const auto self = shared_from_this();
    _running = true;
    OnRun(token);
    const auto linked =
        CancellationTokenSource::CreateLinkedTokenSource(_cancellationTokenSource->Token(), token);
    std::exception_ptr error;
    try {
        co_await RunSteps(linked->Token());
        if (_disposed) {
            // Steps that ignored the token: a disposed script stores nothing.
            error = std::make_exception_ptr(Engine::Tasks::OperationCanceledException(linked->Token()));
        } else if (!_success) {
            // ForceComplete has already set the flag and called Complete; testing it keeps the
            // tutorial from being appended to the completed list twice.
            _success = true;
            Complete();
        }
    } catch (...) {
        error = std::current_exception();
    }
    // Reached after success, failure and cancellation alike; _success tells them apart. _running
    // is still true here, so a handler that calls Trigger gets nothing. After Dispose the signal
    // is empty and nobody is told.
    _completed.Invoke(_descriptor, _success);
    _running = false;
    linked->Dispose();
    if (error) std::rethrow_exception(error);
}

Task<> TutorialScriptBase::RunSteps(CancellationToken token) {
    const auto self = shared_from_this();
    const auto record = Record();
    std::vector<TutorialStepData> steps = GetSteps();
    std::size_t start = 0;
    if (record->HasStep()) {
        const std::string stored = record->Step();
        // Past the end unless the key is found. With steps Step1, Wait, Step2, a stored Step2
        // gives start 2; an unknown key leaves 3, so the loop is skipped and RunAsync completes
        // the tutorial.
        start = steps.size();
        for (std::size_t i = 0; i < steps.size(); ++i) {
            if (steps[i].Key == stored) {
                start = i;
                break;
            }
        }
    }
    const std::string& name = _descriptor->Name();
    for (std::size_t i = start; i < steps.size(); ++i) {
        // A cancelled run neither stores nor starts another step.
        token.ThrowIfCancellationRequested();
        const TutorialStepData& step = steps[i];
        // A passive step leaves the earlier key in place: if Wait follows Step1 and is
        // interrupted, the next run begins at Step1 again.
        if (step.Key != record->Step() && !step.Passive) record->SetStep(step.Key);
        TrackStep(GetStepAnalyticsId(step.Key));
        Engine::Log::Info("[Tutorial] " + name + " step run: " + step.Key);
        _currentStep = step.Key;
        co_await step.Method(token);
        Engine::Log::Info("[Tutorial] " + name + " step completed: " + step.Key);
    }
}

void TutorialScriptBase::Dispose() {
    if (_disposed) return;
    const std::shared_ptr<TutorialScriptBase> self = weak_from_this().lock();
    // Flagged first: cancelling may resume the running step at once, and the run must see a
    // disposed script.
    _disposed = true;
    // Cleared before the cancel below, so a run that ends inside it cannot reach the subscribers.
    _ready.Clear();
    _completed.Clear();
    _cancellationTokenSource->Cancel();
    _cancellationTokenSource->Dispose();
    UnbindTriggers();
    OnDisposed();
}

std::string TutorialScriptBase::GetStepAnalyticsId(const std::string&) {
    return {};
}

void TutorialScriptBase::OnRun(const CancellationToken&) {}

void TutorialScriptBase::TrackStep(const std::string& stepId) {
    if (!stepId.empty() && _tutorialTracker) _tutorialTracker->Track(stepId);
}

void TutorialScriptBase::Complete() {
    TutorialProfile()->CompleteTutorial(_descriptor->Reference());
    OnCompleted();
}

void TutorialScriptBase::ForceComplete() {
    if (_success || _disposed) return;
    // Cancelling may end the run at once, and the manager then drops the script.
    const auto self = shared_from_this();
    // Set before the cancel, so the interrupted run reports success although its steps end with a
    // cancellation. If no run is active, the completion is stored but no completed signal is sent.
    _success = true;
    Complete();
    _cancellationTokenSource->Cancel();
    _cancellationTokenSource->Dispose();
}

std::shared_ptr<TutorialRecord> TutorialScriptBase::Record() {
    // Cached for the script's lifetime. The first call may add an empty record to the profile,
    // which happens when the steps start, not at creation.
    if (!_record) _record = TutorialProfile()->AcquireRecord(_descriptor->Reference());
    return _record;
}

std::shared_ptr<Game::Tutorial::TutorialProfile> TutorialScriptBase::TutorialProfile() {
    return _profileManager->Get<Game::Tutorial::TutorialProfile>();
}

bool TutorialScriptBase::IsFirstStep() {
    std::shared_ptr<TutorialRecord> record = _record;
    // Asking does not create a record.
    if (!record && !TutorialProfile()->TryGetRecord(_descriptor->Reference(), record)) return true;
    if (!record->HasStep()) return true;
    const std::vector<TutorialStepData> steps = GetSteps();
    // Compares the stored key, not the running step: during a passive step right after the first
    // one this is still true. A stored key that no step has gives false.
    return !steps.empty() && steps.front().Key == record->Step();
}

}  // namespace Game::Tutorial
