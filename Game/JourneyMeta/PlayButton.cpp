/*
 * Keeps the home button's number and difficulty look in step with the level and turns a click into
 * a level start. Injection sets the first look, then LEVEL_CHANGE starts a detached animation that
 * swaps the look while the appear clip plays. Look changes go through SetState, and the state name
 * it records decides whether the next change begins with the disappear clip.
 */
#include "Game/JourneyMeta/PlayButton.h"

#include <fmt/format.h>

#include <algorithm>
#include <vector>

#include "Core/Events/HandlerTable.h"
#include "Core/Localization/LocalizationModule.h"
#include "Core/UI/StateViews/StateViewContainer.h"
#include "Core/UI/Windows/UITutorialLocker.h"
#include "Engine/Container/Injector.h"
#include "Engine/Log/Log.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Tasks/Awaitables.h"
#include "Engine/Tasks/WhenAll.h"
#include "Game/Interface/GameFlow/IGameStateGateway.h"
#include "Game/Interface/Lives/ILivesManager.h"
#include "Game/Interface/Lives/ILivesRestoreManager.h"
#include "Game/Interface/Progression/IProgressionManager.h"
#include "Game/JourneyMeta/JourneyManager.h"
#include "Game/JourneyMeta/NextLevelPlay.h"
#include "Game/JourneyMeta/View/CellViewType.h"
#include "Game/JourneyMeta/View/JourneyEvent.h"

namespace Game::JourneyMeta::View {

using Engine::Tasks::Task;

void PlayButton::Inject(Engine::Container::Injector& injector) {
    // Progression is the one required service, since its level is read below without a check.
    _progressionManager = injector.Get<Game::Interface::Progression::IProgressionManager>();
    _journeyManager = injector.TryGet<JourneyManager>();
    _tutorialLocker = injector.TryGet<Core::UI::UITutorialLocker>();
    _gateway = injector.TryGet<Game::Interface::GameFlow::IGameStateGateway>();
    _livesManager = injector.TryGet<Game::Interface::Lives::ILivesManager>();
    _livesRestoreManager = injector.TryGet<Game::Interface::Lives::ILivesRestoreManager>();
    const int global = _progressionManager->GlobalLevelID();
    // Only the journey cheat makes the stored level differ at the first level: the button
    // then still shows the first level.
    const bool pending = _journeyManager && _journeyManager->HasProgress();
    // With global level 5 and a walk pending, level 4 is set and the text gets 5; with none
    // pending it gets 6.
    SetState(pending ? std::max(0, global - 1) : global);
}

void PlayButton::DeclareHandlers(Core::Events::HandlerTable<PlayButton>& table) {
    table.On(JourneyEvent::LEVEL_CHANGE, &PlayButton::OnLevelChanged, 0);
}

bool PlayButton::IsListenerActive() const {
    return Engine::Scene::IsAlive(&Owner()) && Owner().ActiveInHierarchy();
}

bool PlayButton::IsListenerKilled() const {
    return !IsListenerActive();
}

std::string PlayButton::DifficultyName(int level) const {
    auto info = _progressionManager ? _progressionManager->GetProgressionLevel(level) : nullptr;
    CellViewType type = CellViewType::Normal;
    if (info) TryToCellViewType(info->GetDifficulty(), type);
    return ToString(type);
}

void PlayButton::SetState(int level) {
    _shownLevel = level;
    _shownState = DifficultyName(level);
    // Both targets are held weakly: one that is gone or was not set is skipped, while the level
    // and state are recorded anyway.
    if (auto container = _stateViewContainer.lock()) container->SetState(_shownState);
    if (auto text = _levelNumberText.lock()) text->UpdateParameters({level + 1});
}

void PlayButton::OnLevelChanged() {
    ChangeLevelAnimation().Forget();
}

Task<> PlayButton::ChangeLevelAnimation() {
    auto self = SharedFromThis<PlayButton>();
    // Read before the first wait, so a global level that moves during the animation does not alter
    // this run.
    const int target = self->_progressionManager->GlobalLevelID();
    if (self->_shownState != "Normal") co_await self->PlayAnimState(DisappearState);
    // The button is a parameter and not a capture: parameters are copied into the coroutine's
    // frame, while captures stay in the lambda object.
    auto switchLater = [](std::shared_ptr<PlayButton> button, float delay, int level) -> Task<> {
        co_await Engine::Tasks::Delay(delay);
        if (Engine::Scene::IsAlive(button)) button->SetState(level);
    };
    std::vector<Task<>> both;
    both.push_back(self->PlayAnimState(AppearState));
    // By default the look changes 0.08 s after the appear clip starts, and the whole ends with the
    // longer of the two tasks.
    both.push_back(switchLater(self, self->_delayToSwitch, target));
    co_await Engine::Tasks::WhenAll(std::move(both));
}

Task<> PlayButton::PlayAnimState(std::string state) {
    auto self = SharedFromThis<PlayButton>();
    self->_player.Play(state);
    // Asked for after Play, so that it is the length of the state just started.
    const float length = self->_player.CurrentLength();
    Engine::Log::Info(fmt::format("Duration: {}", length));
    co_await Engine::Tasks::Delay(length);
}

void PlayButton::OnClick() {
    if (_tutorialLocker && _tutorialLocker->Check()) return;
    NextLevelPlay{_progressionManager, _gateway, _livesManager, _livesRestoreManager}.Play();
}

}  // namespace Game::JourneyMeta::View
