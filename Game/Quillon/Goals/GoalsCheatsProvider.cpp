/*
 * Builds the goal cheats from the controllers GoalsManager holds at the moment Cheats is called,
 * so the buttons follow the last preparation of the level.
 */
#include "Game/Quillon/Goals/GoalsCheatsProvider.h"

#include <fmt/format.h>

#include "Core/Admin/Button.h"
#include "Engine/Container/Container.h"
#include "Engine/Container/Injector.h"
#include "Game/Quillon/Goals/GoalsManager.h"
#include "Game/Quillon/Goals/IGoalControllerCheats.h"

namespace Game::Quillon {

void GoalsCheatsProvider::Inject(Engine::Container::Injector& injector) {
    _goals = injector.Get<GoalsManager>();
}

std::vector<Core::Admin::CheatList> GoalsCheatsProvider::Cheats() {
    std::vector<std::shared_ptr<Core::Admin::CheatItem>> buttons;
    for (const auto& controller : _goals->Controllers()) {
        // The cheat interface is separate from GoalController, so a controller that does not
        // implement it casts to null and gets no button.
        auto cheats = std::dynamic_pointer_cast<IGoalControllerCheats>(controller);
        if (!cheats) continue;
        const auto goal = controller->GetGoal();
        // A goal of class X with a count of 20 reads "Part complete goal [X(20)]". The action
        // holds the controller strongly, so it can still run after the manager has dropped it.
        buttons.push_back(std::make_shared<Core::Admin::Button>(
            fmt::format("Part complete goal {}", goal ? GoalController::GoalText(*goal) : std::string()),
            [cheats] {
                cheats->HalfCompleteGoal();
                return Core::Admin::CheatAction::Hide;
            }));
    }
    std::vector<Core::Admin::CheatList> lists;
    lists.emplace_back("GOALS", std::move(buttons), 0);
    return lists;
}

void GoalsCheatsProvider::Bind(Engine::Container::Container& container) {
    container.Bind<GoalsCheatsProvider, Core::Admin::ICheatProvider>()
        .To<GoalsCheatsProvider>()
        .AsSingle()
        .NonLazy();
}

}  // namespace Game::Quillon
