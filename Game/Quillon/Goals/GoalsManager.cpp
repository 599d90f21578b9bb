/*
 * Makes the level's goal controllers and passes on their signals. Prepare rebuilds the list from
 * the level data, and RegisterGoal creates each controller and subscribes to it. A completion is
 * dispatched as an event, then checked against the other goals; an un-completion is only
 * dispatched. Inject has to come before Prepare.
 */
#include "Game/Quillon/Goals/GoalsManager.h"

#include <algorithm>
#include <exception>

#include <fmt/format.h>

#include "Core/Events/EventDispatcher.h"
#include "Engine/Container/Injector.h"
#include "Engine/Log/Log.h"
#include "Game/Quillon/Data/LevelData.h"
#include "Game/Quillon/Events/CoreGameplayEvent.h"
#include "Game/Quillon/Goals/FillGoal.h"
#include "Game/Quillon/Goals/GoalControllerFactory.h"
#include "Game/Quillon/Goals/GoalEvent.h"
#include "Game/Quillon/Manager/QuillonGameContext.h"

namespace Game::Quillon {

void GoalsManager::DeclareHandlers(Core::Events::HandlerTable<GoalsManager>& t) {
    t.On(CoreGameplayEvent::START_GAME_PREPARE, &GoalsManager::Prepare);
}

void GoalsManager::Inject(Engine::Container::Injector& injector) {
    _dispatcher = injector.Get<Core::Events::EventDispatcher>();
    _context = injector.Get<QuillonGameContext>();
    _factory = injector.Get<GoalControllerFactory>();
}

void GoalsManager::Prepare() {
    _matchGoalControllers.clear();
    _loadError.reset();
    const auto level = _context->GetLevelData();
    // Works on its own copy of the list, so the fallback goal below is not added to the level
    // data.
    std::vector<std::shared_ptr<GoalData>> goals;
    if (level) goals = level->Goals;
    if (goals.empty()) {
        Engine::Log::Error("Goals is Empty!");
        auto fill = std::make_shared<FillGoal>();
        fill->Count = 50;
        goals.push_back(fill);
    }
    for (const auto& goal : goals) {
        try {
            RegisterGoal(goal);
        } catch (const std::exception& error) {
            // With this goal missing the level would count as won once the others are done.
            _loadError =
                fmt::format("The level's goal {} failed to load: {}",
                            goal ? GoalController::GoalText(*goal) : std::string("(none)"), error.what());
            // Controllers made before the failure stay listed: if the second of three goals fails,
            // only the first is there. AllGoalsCompleted does not look at the error, so a caller
            // has to read LoadError as well.
            Engine::Log::Error(*_loadError);
            return;
        }
    }
}

void GoalsManager::RegisterGoal(const std::shared_ptr<GoalData>& goal) {
    auto controller = _factory->Create(goal);
    // The manager owns the controllers and they own these handlers; a strong capture would close a
    // cycle that keeps them all alive.
    std::weak_ptr<GoalsManager> weak = weak_from_this();
    controller->CompletedEvent.Add([weak](const std::shared_ptr<GoalController>& done) {
        if (auto self = weak.lock()) self->OnCompleted(done);
    });
    controller->UnCompleteEvent.Add([weak](const std::shared_ptr<GoalController>& undone) {
        if (auto self = weak.lock()) self->OnUncompleted(undone);
    });
    _matchGoalControllers.push_back(std::move(controller));
}

bool GoalsManager::AllGoalsCompleted() const {
    // True for an empty list, as before the first Prepare or when the very first goal failed to
    // load.
    return std::all_of(_matchGoalControllers.begin(), _matchGoalControllers.end(),
                       [](const auto& controller) { return controller->IsCompleted(); });
}

void GoalsManager::OnCompleted(const std::shared_ptr<GoalController>& controller) {
    auto self = shared_from_this();  // a handler may drop the level
    _dispatcher->Dispatch(GoalEvent(GoalEvent::COMPLETED, controller));
    // Raised on each completion that finds all goals met, so a goal un-completed and then
    // completed again can raise it twice.
    if (AllGoalsCompleted()) AllGoalsCompletedEvent.Invoke();
}

void GoalsManager::OnUncompleted(const std::shared_ptr<GoalController>& controller) {
    _dispatcher->Dispatch(GoalEvent(GoalEvent::UNCOMPLETED, controller));
}

}  // namespace Game::Quillon
