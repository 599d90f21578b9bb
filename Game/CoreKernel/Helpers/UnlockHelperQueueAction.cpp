/*
 * Runs one helper's unlock as a queued action: it opens the window, waits until it has hidden,
 * makes sure the feature is unlocked and then sends the event. Inject has to supply the window and
 * unlock managers before OnExecute, which otherwise ends without showing anything.
 */
#include "Game/CoreKernel/Helpers/UnlockHelperQueueAction.h"

#include "Core/Events/EventDispatcher.h"
#include "Core/UI/Windows/WindowManager.h"
#include "Engine/Container/Injector.h"
#include "Game/CoreKernel/FeatureUnlock/FeatureUnlockManager.h"
#include "Game/CoreKernel/Helpers/HelperEvent.h"
#include "Game/CoreKernel/Helpers/UnlockBoosterWindowModel.h"

namespace Game::CoreKernel::Helpers {

void UnlockHelperQueueAction::Inject(Engine::Container::Injector& injector) {
    // A later injection through a container without these services keeps the ones it has.
    if (auto windows = injector.TryGet<Core::UI::WindowManager>()) _windowManager = std::move(windows);
    if (auto dispatcher = injector.TryGet<Core::Events::EventDispatcher>())
        _dispatcher = std::move(dispatcher);
    if (auto unlocks = injector.TryGet<Game::CoreKernel::FeatureUnlock::FeatureUnlockManager>())
        _featureUnlockManager = std::move(unlocks);
}

Engine::Tasks::Task<> UnlockHelperQueueAction::OnExecute(Engine::Tasks::CancellationToken) {
    // Keeps the action and its services alive while the window is open.
    auto self = std::static_pointer_cast<UnlockHelperQueueAction>(shared_from_this());
    if (!self->_config || !self->_windowManager || !self->_featureUnlockManager) co_return;
    // Shown at once: queued behind this running action it would never open.
    auto model = std::make_shared<UnlockBoosterWindowModel>(self->_config);
    self->_windowManager->ShowInstant(model);
    // The local model pointer is kept because its completion is what this waits for.
    co_await model->HideCompletion();
    const std::string id = self->_config->FeatureID();
    // The window normally unlocks the helper as it hides, so this catches the case where the
    // feature is still locked, and avoids unlocking twice.
    if (!self->_featureUnlockManager->IsUnlocked(id)) self->_featureUnlockManager->Unlock(id);
    // Comes after the unlock, so a listener that asks already finds the feature unlocked.
    if (self->_dispatcher) self->_dispatcher->Dispatch(HelperEvent(HelperEvent::UNLOCK, self->_config));
}

}  // namespace Game::CoreKernel::Helpers
