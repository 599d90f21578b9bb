/*
 * Turns a queued action into one token walk. Injection looks the three services up without
 * demanding them, and execution checks them together, so one that is missing ends the action with
 * the stored level untouched. Injection has to come first, because an action run with empty fields
 * ends the same way.
 */
#include "Game/JourneyMeta/LevelProgressQueueAction.h"

#include "Core/Interface/Profile/IProfileManager.h"
#include "Engine/Container/Injector.h"
#include "Game/Interface/Progression/IProgressionManager.h"
#include "Game/JourneyMeta/JourneyProfile.h"
#include "Game/JourneyMeta/View/ViewManager.h"

namespace Game::JourneyMeta {

void LevelProgressQueueAction::Inject(Engine::Container::Injector& injector) {
    _viewManager = injector.TryGet<View::ViewManager>();
    _progressionManager = injector.TryGet<Game::Interface::Progression::IProgressionManager>();
    _profileManager = injector.TryGet<Core::Interface::Profile::IProfileManager>();
}

Engine::Tasks::Task<> LevelProgressQueueAction::OnExecute(Engine::Tasks::CancellationToken token) {
    // The coroutine frame holds this pointer, so the action and its services stay alive across the
    // await even if the queue lets go of it.
    auto self = std::static_pointer_cast<LevelProgressQueueAction>(shared_from_this());
    auto view = self->_viewManager;
    if (!view || !view->CanAnimateProgress() || !self->_progressionManager || !self->_profileManager)
        co_return;
    // Stored before the walk moves anything: a walk cut short is not replayed.
    self->_profileManager->Get<JourneyProfile>()->SetCurrentLevel(self->_progressionManager->GlobalLevelID());
    co_await view->AnimateProgress(token);
}

}  // namespace Game::JourneyMeta
