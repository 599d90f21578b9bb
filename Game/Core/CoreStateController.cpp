/*
 * Runs one level from loading to exit. Inject gathers the services, of which only the context is
 * required at that point. LoadResources lets the loader fill the context, Initialize locks the
 * campaigns' content and starts the gameplay, and Dispose releases the locks. Exit and retry
 * requests from the settings window are passed to the win/lose manager.
 */
#include "Game/Core/CoreStateController.h"

#include <stdexcept>

#include "Core/Interface/Content/ContentMutex.h"
#include "Core/Interface/Content/IContentModel.h"
#include "Engine/Container/Injector.h"
#include "Engine/Log/Log.h"
#include "Game/Interface/GameFlow/EditorGameParams.h"
#include "Game/Interface/Progression/IProgressionManager.h"
#include "Game/Interface/Quillon/IGameplayWinLoseManager.h"
#include "Game/Interface/Quillon/IStateResourceLoader.h"
#include "Game/LoadableContent/LCManager.h"
#include "Game/Settings/SettingsEvent.h"

namespace Game::LevelPlay {

void CoreStateController::DeclareHandlers(::Core::Events::HandlerTable<CoreStateController>& t) {
    t.On(Game::Settings::SettingsEvent::EXIT, &CoreStateController::OnSettingsExit);
    t.On(Game::Settings::SettingsEvent::RETRY, &CoreStateController::OnSettingsRetry);
}

void CoreStateController::Inject(Engine::Container::Injector& injector) {
    _context = injector.Get<CoreStateContext>();
    // The loadable campaigns' content models, locked while a level runs.
    if (auto manager = injector.TryGet<::Game::LoadableContent::LCManager>()) {
        // The manager is held weakly and asked again at each call; once it is gone the list is
        // empty and nothing gets locked.
        std::weak_ptr<::Game::LoadableContent::LCManager> weak = manager;
        _contentSource = [weak] {
            auto held = weak.lock();
            return held ? held->GetModels() : ContentModels{};
        };
    }
    _gameplay = injector.TryGet<Game::Interface::GameFlow::IGameplayManager>();
    _winLose = injector.TryGet<Game::Interface::Quillon::IGameplayWinLoseManager>();
    _loader = injector.TryGet<Game::Interface::Quillon::ICoreStateResourceLoader>();
    _progression = injector.TryGet<Game::Interface::Progression::IProgressionManager>();
}

Engine::Tasks::Task<> CoreStateController::Initialize() {
    // A coroutine's frame does not keep its object alive, so this handle does until the awaited
    // gameplay start has finished.
    auto self = shared_from_this();
    if (self->_winLose) self->_winLose->Initialize();
    // Entering a level clears the loss an unfinished earlier run left pending.
    if (self->_progression) self->_progression->LevelStart();
    if (self->_contentSource) {
        for (const auto& model : self->_contentSource()) {
            if (!model) continue;
            // Only this controller's bit is added, so locks set by others under different bits
            // stay in place.
            model->SetMutex(model->Mutex() | ContentLockBit);
            // Remembered because the source may return a different list by the time Dispose runs.
            self->_locked.push_back(model);
        }
    }
    // The locks are already set when this throws, so Dispose is still needed after a failed start.
    if (!self->_gameplay) {
        Engine::Log::Error("GameplayManager not found");
        throw std::runtime_error("GameplayManager not found");
    }
    // Missing parameters are passed on as null, and CoreGameplay then fails with
    // std::invalid_argument.
    auto params =
        self->_context && self->_context->TypedParams() ? self->_context->TypedParams()->Params() : nullptr;
    co_await self->_gameplay->Initialize(params);
}

void CoreStateController::Dispose() {
    // Clears the same bit on exactly the models locked above. Emptying the list makes a second
    // call harmless.
    for (const auto& model : _locked) model->SetMutex(model->Mutex() & ~ContentLockBit);
    _locked.clear();
}

bool CoreStateController::IsAllowed() const {
    const auto& params = _context ? _context->TypedParams() : nullptr;
    // Unknown parameters count as allowed; only a level started with EditorGameParams is refused.
    if (!params || !params->Params()) return true;
    return dynamic_cast<const Game::Interface::GameFlow::EditorGameParams*>(params->Params().get()) ==
           nullptr;
}

Engine::Tasks::Task<> CoreStateController::LoadResources() {
    if (!_loader) return Engine::Tasks::CompletedTask();
    // The loader gets the context itself, so that what it stores there reaches everyone sharing
    // this context.
    return _loader->LoadResources(_context);
}

void CoreStateController::UnloadResources() {
    if (_loader) _loader->UnloadResources();
}

void CoreStateController::OnSettingsExit() {
    // Not awaited: the handler returns at once while the exit goes on. The text names where the
    // request came from, as in the retry below.
    if (_winLose) _winLose->Exit("settings").Forget();
}

void CoreStateController::OnSettingsRetry() {
    if (_winLose) _winLose->Retry("settings").Forget();
}

}  // namespace Game::LevelPlay
