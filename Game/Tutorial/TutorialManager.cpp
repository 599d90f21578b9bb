/*
 * Turns configured tutorials into live scripts and follows them to their end. Register puts a
 * descriptor into _tutorials and, unless the profile has it as completed, a model with its script
 * and two subscriptions into _models. The script's ready event starts the run, directly or through
 * the action queue; its completed event takes the model out, disposes the script and dispatches
 * the result. Descriptors are matched by pointer. Outside the destructor a model leaves the list,
 * or is replaced in it, before its script is disposed, so a call coming back in finds the list in
 * order.
 */
#include "Game/Tutorial/TutorialManager.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "Core/Common/Base/ArgumentException.h"
#include "Core/Events/EventDispatcher.h"
#include "Core/Events/TypeNames.h"
#include "Core/Interface/ActionQueue/IActionQueue.h"
#include "Core/Interface/Profile/IProfileManager.h"
#include "Engine/Container/Container.h"
#include "Engine/Container/Injector.h"
#include "Engine/Log/Log.h"
#include "Game/Interface/GameFlow/ITutorialPresenceManager.h"
#include "Game/Tutorial/TutorialActionPriorities.h"
#include "Game/Tutorial/TutorialCastException.h"
#include "Game/Tutorial/TutorialEvent.h"
#include "Game/Tutorial/TutorialProfile.h"
#include "Game/Tutorial/TutorialQueueAction.h"
#include "Game/Tutorial/TutorialsConfig.h"

namespace Game::Tutorial {

namespace {
// Shared by the managers of the process. They read it in Inject, so a change by itself neither
// starts nor stops a script.
bool enabled = true;

std::string NameOf(const TutorialManager::DescriptorPtr& descriptor) {
    return descriptor ? descriptor->Name() : std::string("null");
}
}  // namespace

TutorialManager::TutorialManager()
    : _cancellationTokenSource(std::make_shared<Engine::Tasks::CancellationTokenSource>()) {}

TutorialManager::~TutorialManager() {
    // After Dispose the list is empty and this does nothing; it serves a manager released without
    // Dispose. The scripts' handlers cannot reach it here, since their weak pointers have expired.
    for (const auto& model : _models) Drop(model);
}

bool TutorialManager::IsEnabled() {
    return enabled;
}

void TutorialManager::SetIsEnabled(bool value) {
    enabled = value;
}

void TutorialManager::Inject(Engine::Container::Injector& injector) {
    _dispatcher = injector.Get<Core::Events::EventDispatcher>();
    _profileManager = injector.Get<Core::Interface::Profile::IProfileManager>();
    _actionQueue = injector.Get<Core::Interface::ActionQueue::IActionQueue>();
    _presenceManager = injector.TryGet<Game::Interface::GameFlow::ITutorialPresenceManager>();
    // Weak because the container owns this manager: a shared pointer back would be a cycle that
    // keeps both alive.
    _container = injector.Source().weak_from_this();
    const auto configs = injector.GetAll<TutorialsConfig>();
    // Leaving here or on the next line skips just the registration. The services are already set,
    // so a later Register or RestartTutorial still works.
    if (_presenceManager && !_presenceManager->IsAllowed()) return;
    if (!IsEnabled()) return;
    for (const auto& config : configs) {
        if (config) Register(config);
    }
}

void TutorialManager::Dispose() {
    if (_disposed) return;
    // Set before the scripts go, so a nested Dispose returns at once and a Register called during
    // the teardown throws instead of adding a script.
    _disposed = true;
    TerminateAll();
    _cancellationTokenSource->Cancel();
    _cancellationTokenSource->Dispose();
}

void TutorialManager::Register(const std::shared_ptr<TutorialsConfig>& config) {
    if (!config) return;
    if (_disposed) throw std::logic_error("[TutorialManager] Register: the manager is disposed");
    for (const auto& descriptor : config->Tutorials()) {
        if (!descriptor) {
            Engine::Log::Error("[TutorialManager] Register: a tutorial of the config is null; skipped");
            continue;
        }
        // A completed tutorial gets no script but is still listed, so HasTutorial, IsCompleted by
        // type and the reset list know it.
        if (Profile()->IsCompleted(descriptor->Reference())) {
            AddRegistered(descriptor);
            continue;
        }
        // One bad config is skipped; the tutorials after it still register.
        try {
            // CreateScript is the step expected to throw, so it comes first: a tutorial that fails
            // is in neither list.
            Model model = CreateScript(descriptor);
            AddRegistered(descriptor);
            StoreModel(std::move(model));
        } catch (const std::exception& error) {
            Engine::Log::Error("[TutorialManager] Register: Tutorial '" + descriptor->Name() +
                               "' is skipped: " + error.what());
        }
    }
}

void TutorialManager::Unregister(const std::shared_ptr<TutorialsConfig>& config) {
    if (!config) return;
    for (const auto& descriptor : config->Tutorials()) {
        // Compares pointers, so a tutorial with the same reference from another descriptor object
        // stays registered.
        _tutorials.erase(std::remove(_tutorials.begin(), _tutorials.end(), descriptor), _tutorials.end());
        if (const auto found = FindModel(descriptor); found != _models.end()) {
            // A live script would otherwise run on with its handlers into a manager that forgot it.
            const Model model = *found;
            // The copy above keeps the script alive past the erase. No event is dispatched for it,
            // and its profile record stays as it is.
            _models.erase(found);
            Drop(model);
        }
    }
}

std::shared_ptr<TutorialProfile> TutorialManager::Profile() const {
    return _profileManager->Get<TutorialProfile>();
}

bool TutorialManager::IsCompleted(const DescriptorPtr& descriptor) const {
    return descriptor && Profile()->IsCompleted(descriptor->Reference());
}

// Returns a pointer into _tutorials, valid until that vector changes. If two tutorials share a
// script class, the one registered first is found.
const TutorialManager::DescriptorPtr* TutorialManager::FindRegistered(
    const std::type_info& scriptType) const {
    for (const auto& descriptor : _tutorials) {
        if (descriptor->Config() && descriptor->Config()->ScriptType().Type() == scriptType)
            return &descriptor;
    }
    return nullptr;
}

bool TutorialManager::IsCompleted(const std::type_info& scriptType) const {
    const DescriptorPtr* descriptor = FindRegistered(scriptType);
    if (!descriptor) {
        // An unknown class is an error and not a "no"; HasTutorial answers that question without
        // throwing.
        throw Core::Common::ArgumentException("[TutorialManager] IsCompleted: Tutorial of type '" +
                                              Core::Events::SimpleTypeName(scriptType) +
                                              "' is not registered");
    }
    return IsCompleted(*descriptor);
}

bool TutorialManager::HasTutorial(const std::type_info& scriptType) const {
    return FindRegistered(scriptType) != nullptr;
}

std::vector<TutorialManager::DescriptorPtr> TutorialManager::GetActiveTutorials() const {
    std::vector<DescriptorPtr> active;
    active.reserve(_models.size());
    for (const auto& model : _models) active.push_back(model.descriptor);
    return active;
}

std::vector<TutorialManager::DescriptorPtr> TutorialManager::GetCompletedTutorials() const {
    std::vector<DescriptorPtr> completed;
    const auto profile = Profile();
    // Walks the registered tutorials, so a completion stored for one that is not registered here
    // is left out.
    for (const auto& descriptor : _tutorials) {
        if (profile->IsCompleted(descriptor->Reference())) completed.push_back(descriptor);
    }
    return completed;
}

// Null for a completed tutorial as well, since its model is gone by then.
std::shared_ptr<ITutorialScript> TutorialManager::GetScript(const DescriptorPtr& descriptor) const {
    const auto found = FindModel(descriptor);
    return found == _models.end() ? nullptr : found->script;
}

std::vector<TutorialManager::Model>::iterator TutorialManager::FindModel(const DescriptorPtr& descriptor) {
    return std::find_if(_models.begin(), _models.end(),
                        [&descriptor](const Model& model) { return model.descriptor == descriptor; });
}

std::vector<TutorialManager::Model>::const_iterator TutorialManager::FindModel(
    const DescriptorPtr& descriptor) const {
    return std::find_if(_models.begin(), _models.end(),
                        [&descriptor](const Model& model) { return model.descriptor == descriptor; });
}

TutorialManager::Model TutorialManager::CreateScript(const DescriptorPtr& descriptor) {
    const auto container = _container.lock();
    if (!container) throw std::logic_error("[TutorialManager] The container of the manager is gone");
    const auto& config = descriptor->Config();
    if (!config) throw TutorialCastException("[TutorialManager] The tutorial has no config of a known class");
    const TutorialScriptType type = config->ScriptType();
    Model model;
    model.descriptor = descriptor;
    model.script = type.Create(*container);
    if (!model.script)
        throw TutorialCastException("[TutorialManager] " + type.Name() + " is not a tutorial script");
    // Needs a shared_ptr to own the manager already when Inject runs; otherwise this pointer is
    // empty and the scripts' events go nowhere. A strong pointer in the handlers would be a cycle,
    // as the manager owns the scripts.
    const std::weak_ptr<TutorialManager> weak = weak_from_this();
    model.ready = model.script->Ready().Add([weak](const DescriptorPtr& ready) {
        if (const auto self = weak.lock()) self->OnTutorialScriptReady(ready);
    });
    model.completed = model.script->Completed().Add([weak](const DescriptorPtr& done, bool success) {
        if (const auto self = weak.lock()) self->OnTutorialScriptCompleted(done, success);
    });
    try {
        model.script->Initialize(descriptor);
    } catch (...) {
        // The caller does not get the model when Initialize throws, so the subscriptions and the
        // script are cleaned up here before the error goes on.
        Drop(model);
        throw;
    }
    return model;
}

void TutorialManager::AddRegistered(const DescriptorPtr& descriptor) {
    // Registered twice (one config bound twice), a tutorial still has one entry, so it gets
    // one completion event from CompleteAll and one reset button.
    if (std::find(_tutorials.begin(), _tutorials.end(), descriptor) == _tutorials.end())
        _tutorials.push_back(descriptor);
}

void TutorialManager::StoreModel(Model model) {
    if (const auto found = FindModel(model.descriptor); found != _models.end()) {
        // The replaced script would otherwise keep its triggers and run beside the new one.
        const Model replaced = std::move(*found);
        *found = std::move(model);
        // The new model is already in place, so a lookup made while the old script is disposed
        // finds the new one.
        Drop(replaced);
    } else {
        _models.push_back(std::move(model));
    }
}

void TutorialManager::Drop(const Model& model) {
    // The handlers come off before Dispose, so a script that reports its end while being disposed
    // cannot come back as an aborted tutorial. The script must not be null, which CreateScript
    // ensures.
    model.script->Ready().Remove(model.ready);
    model.script->Completed().Remove(model.completed);
    model.script->Dispose();
}

void TutorialManager::OnTutorialScriptReady(const DescriptorPtr& descriptor) {
    const auto found = FindModel(descriptor);
    if (found == _models.end()) {
        Engine::Log::Error("[TutorialManager] OnTutorialScriptReady: Tutorial '" + NameOf(descriptor) +
                           "' instance not found");
        return;
    }
    // A script starts at most once in its life.
    found->script->Ready().Remove(found->ready);
    // Marks the subscription as gone, because Drop will use this id again when the model ends.
    found->ready = 0;
    // Run may finish before it returns; OnTutorialScriptCompleted then erases the model and found
    // is invalid. The local reference keeps the script alive through that.
    const auto script = found->script;
    if (descriptor->IsBackground()) {
        // Background tutorials start at once beside whatever else runs; the others wait their turn
        // in the queue.
        script->Run(CancellationToken()).Forget();
    } else {
        _actionQueue->Execute(TutorialActionPriorities::Tutorial,
                              std::make_shared<TutorialQueueAction>(script));
    }
}

void TutorialManager::OnTutorialScriptCompleted(const DescriptorPtr& descriptor, bool success) {
    const auto found = FindModel(descriptor);
    if (found == _models.end()) {
        Engine::Log::Error("[TutorialManager] OnTutorialScriptCompleted: Tutorial '" + NameOf(descriptor) +
                           "' instance not found");
        return;
    }
    // The script is raising this very event, so the copy keeps it alive until the function
    // returns.
    const Model model = *found;
    _models.erase(found);
    Drop(model);
    // A handler may drop the last owner of the manager.
    const auto self = shared_from_this();
    // Sent after the model is gone: a handler sees the tutorial as no longer active and may
    // restart it.
    Dispatch(success ? TutorialEvent::COMPLETED : TutorialEvent::ABORTED, descriptor);
    Engine::Log::Info("[TutorialManager] Tutorial '" + NameOf(descriptor) + "' " +
                      (success ? "completed" : "aborted"));
}

void TutorialManager::Dispatch(const char* type, const DescriptorPtr& descriptor) {
    if (!_dispatcher) return;
    TutorialEvent event(type, descriptor);
    _dispatcher->Dispatch(event);
}

void TutorialManager::TerminateAll() {
    // The whole list is moved out first, so a script's disposal that calls back into the manager
    // cannot disturb the loop. No events go out, and the profile is not written here.
    const std::vector<Model> models = std::move(_models);
    _models.clear();
    for (const auto& model : models) Drop(model);
}

void TutorialManager::SkipRunning() {
    // The loop erases from _models, so it walks a copy, which also keeps the scripts alive.
    const std::vector<Model> snapshot = _models;
    const auto profile = Profile();
    for (const auto& model : snapshot) {
        // Scripts still waiting for their trigger or their turn in the queue are left alone.
        if (!model.script->IsRunning()) continue;
        if (const auto found = FindModel(model.descriptor); found != _models.end()) _models.erase(found);
        Drop(model);
        // Drop has unhooked the script, so its own completed event no longer reaches the manager;
        // the completion is written directly and no event is dispatched.
        profile->CompleteTutorial(model.descriptor->Reference());
    }
}

void TutorialManager::CompleteAll() {
    // As above, an event handler may release the last owner while the loop still runs.
    const auto self = shared_from_this();
    TerminateAll();
    // A copy, since a handler may register or unregister tutorials between two events. With A
    // completed and B live, both are completed in the profile and both get an event.
    const std::vector<DescriptorPtr> tutorials = _tutorials;
    const auto profile = Profile();
    for (const auto& descriptor : tutorials) {
        profile->CompleteTutorial(descriptor->Reference());
        Dispatch(TutorialEvent::COMPLETED, descriptor);
    }
}

void TutorialManager::RestartTutorial(const DescriptorPtr& descriptor) {
    if (_disposed) throw std::logic_error("[TutorialManager] RestartTutorial: the manager is disposed");
    if (!descriptor) return;
    const auto profile = Profile();
    // The record goes too, so the fresh script starts at its first step. "Completed" may list
    // a tutorial more than once (CompleteAll after a completion): every entry goes, or the
    // next registration would still skip it.
    do {
        // Runs at least once, because an unfinished tutorial is not completed but may have a
        // record that has to go.
        profile->Remove(descriptor->Reference());
    } while (profile->IsCompleted(descriptor->Reference()));
    // StoreModel swaps out a script still live for this descriptor, so a restart in the middle of
    // a run leaves one script and not two.
    StoreModel(CreateScript(descriptor));
}

}  // namespace Game::Tutorial
