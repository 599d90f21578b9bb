/*
 * Runs the goals popup from the request to its end. Open shows a model through the window manager
 * and waits until it has hidden; ShowInitiation fills the views from that model, the progression,
 * the intro list and the goals manager, and then starts AutoHide. AutoHide hides the window after
 * its delay, which lets the wait in Open finish.
 */
#include "Game/Quillon/UI/Notices/GoalsPopupWindow.h"

#include <utility>
#include <vector>

#include "Core/Common/Time/Time.h"
#include "Core/Localization/LocalizationModule.h"
#include "Core/UI/Lists/ListView.h"
#include "Core/UI/StateViews/StateViewContainer.h"
#include "Core/UI/Windows/WindowManager.h"
#include "Engine/Container/Injector.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Object.h"
#include "Engine/Tasks/Awaitables.h"
#include "Engine/UI/Text.h"
#include "Game/Interface/Progression/IProgressionManager.h"
#include "Game/Quillon/Goals/FillGoalController.h"
#include "Game/Quillon/Goals/GoalController.h"
#include "Game/Quillon/Goals/GoalsManager.h"
#include "Game/Quillon/Manager/QuillonGameContext.h"

namespace Game::Quillon {

namespace {

using Game::Interface::Levels::Difficulty;

// Gives null both when the pointer has expired and when the object still has an owner but the
// scene has already destroyed it, so callers need one test only.
template <class T>
std::shared_ptr<T> Alive(const std::weak_ptr<T>& weak) {
    auto view = weak.lock();
    return view && Engine::Scene::IsAlive(view) ? view : nullptr;
}

// The names are the badge's states in GoalsPopupTemplates.cpp. The return after the switch covers
// a number cast to Difficulty that matches no enumerator.
const char* DifficultyName(Difficulty difficulty) {
    switch (difficulty) {
        case Difficulty::Normal:
            return "Normal";
        case Difficulty::Hard:
            return "Hard";
        case Difficulty::SuperHard:
            return "SuperHard";
        case Difficulty::Bonus:
            return "Bonus";
    }
    return "Normal";
}

}  // namespace

Engine::Tasks::Task<> GoalsPopupWindow::Open(std::shared_ptr<Core::UI::WindowManager> windows, int levelTime,
                                             Difficulty difficulty) {
    if (!windows) co_return;
    auto model = std::make_shared<GoalsPopupModel>(levelTime, difficulty);
    auto lifecycle = windows->Show(model);
    try {
        // Only a cancellation is swallowed; another exception still reaches the caller.
        co_await lifecycle->HideCompletion();
    } catch (const Engine::Tasks::OperationCanceledException&) {
        // A popup the queue dropped or the level tore down: the start goes on.
    }
}

// Both services are optional: without a progression the popup says level 1, and without a goals
// manager its goal list is spawned empty.
void GoalsPopupWindow::Inject(Engine::Container::Injector& injector) {
    Window<GoalsPopupModel>::Inject(injector);
    _progression = injector.TryGet<Game::Interface::Progression::IProgressionManager>();
    _goalsManager = injector.TryGet<GoalsManager>();
}

void GoalsPopupWindow::SetViews(const Views& views) {
    _stateViewContainer = views.difficulty;
    _goals = views.goals;
    _levelText = views.level;
    _timerText = views.timer;
    _timerBlock = views.timerBlock;
    _introText = views.intro;
}

Core::Common::TemplateReference GoalsPopupWindow::GetAssetReference(
    const std::shared_ptr<GoalController>& controller) const {
    // A cast of a null controller gives null as well, so it ends at the common template.
    return std::dynamic_pointer_cast<FillGoalController>(controller) ? _goalFillItemView : _goalItemView;
}

Engine::Tasks::Task<> GoalsPopupWindow::ShowInitiation(Engine::Tasks::CancellationToken token) {
    // Held in the coroutine's frame so that the window object outlives the suspensions below.
    auto self = SharedFromThis<GoalsPopupWindow>();
    co_await self->Window::ShowInitiation(token);
    // Read after the base initiation has been awaited, and nothing is filled in when there is no
    // model by then.
    auto model = self->Model();
    if (!model) co_return;

    if (auto state = Alive(self->_stateViewContainer)) state->SetState(DifficultyName(model->Difficulty));
    // The id counts from zero and the player from one, so id 0 reads as level 1. The intro lookup
    // below needs this same player's number.
    const int levelNumber = self->_progression ? self->_progression->GlobalLevelID() + 1 : 1;
    if (auto level = Alive(self->_levelText)) level->UpdateParameters({levelNumber});
    if (auto intro = Alive(self->_introText)) {
        const std::string key = self->_intros.TextFor(levelNumber);
        // The key goes in before the line is made visible. A level without an intro leaves the key
        // alone and only hides the line.
        if (!key.empty()) intro->UpdateKey(key);
        intro->GetGameObject()->SetActive(!key.empty());
    }
    // A time below one second means no limit: the whole pill goes, and its text is not touched.
    if (auto block = Alive(self->_timerBlock)) block->SetActive(model->LevelTime >= 1);
    if (model->LevelTime >= 1)
        if (auto timer = Alive(self->_timerText))
            timer->SetText(
                Core::Common::Time::Format(model->LevelTime, Core::Common::TimeFormat::timer_mm_ss, ":"));

    if (auto list = Alive(self->_goals)) {
        std::vector<std::shared_ptr<GoalController>> controllers;
        if (self->_goalsManager) controllers = self->_goalsManager->Controllers();
        // The factory holds the window weakly, so a copy of it cannot keep the window alive.
        std::weak_ptr<GoalsPopupWindow> weak = self;
        // Named, not a temporary of the co_await: the compiler would destroy a temporary
        // closure twice across the suspension.
        const Core::UI::ListView::Factory factory = [weak](const std::any& item) {
            auto window = weak.lock();
            // The pointer form of any_cast gives null for an item of another type instead of
            // throwing; that item then gets an invalid reference.
            const auto* controller = std::any_cast<std::shared_ptr<GoalController>>(&item);
            return window && controller ? window->GetAssetReference(*controller)
                                        : Core::Common::TemplateReference();
        };
        auto spawn = list->Spawn<std::shared_ptr<GoalController>, Core::UI::ListView::Element>(
            controllers, factory, token);
        // Awaited so that the time to read the goals starts only once they are there.
        co_await spawn;
    }
    // A show cancelled during the spawn ends here, before the hide timer starts.
    token.ThrowIfCancellationRequested();
    // Not awaited, because the initiation would otherwise last until the popup hides.
    self->AutoHide().Forget();
}

Engine::Tasks::Task<> GoalsPopupWindow::AutoHide() {
    auto self = SharedFromThis<GoalsPopupWindow>();
    auto model = self->Model();
    if (!model) co_return;
    try {
        co_await Engine::Tasks::Delay(QuillonGameContext::TimeToShowGoal, model->CancellationToken());
    } catch (const Engine::Tasks::OperationCanceledException&) {
        co_return;
    }
    // The window may have been destroyed or given another model during the delay; this timer may
    // hide only the showing it was started for.
    if (Engine::Scene::IsAlive(self) && self->Model() == model) self->Hide().Forget();
}

}  // namespace Game::Quillon
