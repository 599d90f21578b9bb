#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Events/HandlerTable.h"
#include "Core/Events/HandlesEvents.h"
#include "Engine/Runtime/Signal.h"
#include "Game/Interface/Quillon/IGoalsManager.h"
#include "Game/Quillon/Goals/GoalController.h"
#include "Game/Quillon/Goals/IMechanicGoalController.h"

namespace Core::Events {
class EventDispatcher;
}
namespace Engine::Container {
class Injector;
}

namespace Game::Quillon {

class GoalControllerFactory;
class QuillonGameContext;

// The goals of the running level: one controller per stored goal, in document order, made
// when the level is prepared. Reports each completion and un-completion as a GoalEvent.
class GoalsManager final : public Core::Events::HandlesEvents<GoalsManager>,
                           public Game::Interface::Quillon::IGoalsManager,
                           public std::enable_shared_from_this<GoalsManager> {
public:
    static void DeclareHandlers(Core::Events::HandlerTable<GoalsManager>& t);
    void Inject(Engine::Container::Injector& injector);

    // On "CoreGameplayEvent.START_GAME_PREPARE". A level without goals plays one fill goal
    // of 50. A goal that cannot be made stops the preparation there: LoadError names it.
    void Prepare();

    const std::vector<std::shared_ptr<GoalController>>& Controllers() const { return _matchGoalControllers; }
    bool AllGoalsCompleted() const override;
    // The first goal whose mechanics are exactly TMechanic (the cherry spawner reads the
    // cherry goal's target); null when none.
    template <class TMechanic>
    std::shared_ptr<GoalController> GetGoalMechanicController() const {
        for (const auto& controller : _matchGoalControllers) {
            const auto* mechanic = dynamic_cast<const IMechanicGoalController*>(controller.get());
            if (mechanic && mechanic->IsGoalMechanic<TMechanic>()) return controller;
        }
        return nullptr;
    }
    std::optional<std::string> LoadError() const override { return _loadError; }

    Engine::Runtime::Signal<> AllGoalsCompletedEvent;

private:
    void RegisterGoal(const std::shared_ptr<GoalData>& goal);
    void OnCompleted(const std::shared_ptr<GoalController>& controller);
    void OnUncompleted(const std::shared_ptr<GoalController>& controller);

    std::shared_ptr<Core::Events::EventDispatcher> _dispatcher;
    std::shared_ptr<QuillonGameContext> _context;
    std::shared_ptr<GoalControllerFactory> _factory;
    std::vector<std::shared_ptr<GoalController>> _matchGoalControllers;
    std::optional<std::string> _loadError;
};

}  // namespace Game::Quillon
