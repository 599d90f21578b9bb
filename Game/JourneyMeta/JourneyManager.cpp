/*
 * Keeps the map in step with the player's progress by comparing the level stored in the profile
 * with the global level. Initialize passes both facts to the view manager, a state change queues
 * the walk if the two levels differ, and Tick lets the view manager update the board's position.
 * Injection must come first, since the level queries use the injected managers unchecked.
 */
#include "Game/JourneyMeta/JourneyManager.h"

#include <algorithm>

#include "Core/Events/HandlerTable.h"
#include "Core/Interface/ActionQueue/IActionQueue.h"
#include "Core/Interface/GameState/GameStateEvent.h"
#include "Core/Interface/Profile/IProfileManager.h"
#include "Engine/Container/Injector.h"
#include "Game/Interface/GameFlow/IGameStateGateway.h"
#include "Game/Interface/Progression/IProgressionManager.h"
#include "Game/JourneyMeta/JourneyProfile.h"
#include "Game/JourneyMeta/JourneyProgressActionPriority.h"
#include "Game/JourneyMeta/LevelProgressQueueAction.h"
#include "Game/JourneyMeta/View/ViewManager.h"

namespace Game::JourneyMeta {

JourneyManager::JourneyManager()
    : _cancellation(std::make_unique<Engine::Tasks::CancellationTokenSource>()) {}

JourneyManager::~JourneyManager() = default;

void JourneyManager::Inject(Engine::Container::Injector& injector) {
    // The gateway and the action queue are optional and are tested before use; the progression and
    // profile managers are not.
    _gateway = injector.TryGet<Game::Interface::GameFlow::IGameStateGateway>();
    _progressionManager = injector.Get<Game::Interface::Progression::IProgressionManager>();
    _profileManager = injector.Get<Core::Interface::Profile::IProfileManager>();
    _viewManager = injector.Get<View::ViewManager>();
    _actionQueue = injector.TryGet<Core::Interface::ActionQueue::IActionQueue>();
}

void JourneyManager::DeclareHandlers(Core::Events::HandlerTable<JourneyManager>& table) {
    table.On(Core::Interface::GameState::GameStateEvent::CHANGED, &JourneyManager::OnGameStateChanged, 0);
}

int JourneyManager::CurrentLevel() const {
    return _profileManager->Get<JourneyProfile>()->CurrentLevel();
}

bool JourneyManager::HasProgress() const {
    // Tests for a difference, not for a smaller value, so a stored level ahead of the global one
    // also counts as progress.
    return CurrentLevel() != _progressionManager->GlobalLevelID();
}

Engine::Tasks::Task<> JourneyManager::Initialize() {
    // Held in the coroutine frame, this pointer keeps the manager alive until the view manager's
    // task has finished.
    auto self = shared_from_this();
    const bool hasProgress = self->HasProgress();
    co_await self->_viewManager->Initialize(self->_progressionManager->GlobalLevelID(), hasProgress);
}

void JourneyManager::Tick() {
    if (_viewManager) _viewManager->UpdateBoardPosition();
}

void JourneyManager::Dispose() {
    // Moving the source out leaves the member null, so a second Dispose does nothing.
    if (auto cancellation = std::move(_cancellation)) {
        cancellation->Cancel();
        cancellation->Dispose();
    }
}

void JourneyManager::OnGameStateChanged() {
    // With stored level 4 and global level 5 a walk is queued; once both are 5, further state
    // changes queue nothing.
    if (!_actionQueue || !HasProgress()) return;
    _actionQueue->Enqueue(JourneyProgressActionPriority::ChangeProgress,
                          std::make_shared<LevelProgressQueueAction>());
}

int JourneyManager::ForceChangeCurrentLevel(int value) {
    // Stored before the home state is entered again, so that the map is rebuilt from the new
    // level. A value of 6 stores 5; 1, 0 and negative values store 0.
    _profileManager->Get<JourneyProfile>()->SetCurrentLevel(std::max(0, value - 1));
    if (_gateway) _gateway->EnterMeta();
    return value;
}

}  // namespace Game::JourneyMeta
