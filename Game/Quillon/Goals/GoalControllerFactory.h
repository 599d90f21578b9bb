#pragma once

#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>

#include "Game/Quillon/Goals/GoalController.h"
#include "Game/Quillon/Goals/GoalsConfig.h"

namespace Engine::Container {
class Container;
class Injector;
}  // namespace Engine::Container

namespace Game::Quillon {

// Pairs a stored goal with its controller class and its configuration, and makes the
// controller through the level's container (injected, its handlers registered).
class GoalControllerFactory {
public:
    using Maker = std::function<std::shared_ptr<GoalController>(Engine::Container::Container&)>;

    void Inject(Engine::Container::Injector& injector);

    // Throws std::invalid_argument "[GoalControllerFactory.Create] No matching config found
    // for goal: [X(n)]" when no descriptor presents the goal's class, and std::logic_error
    // "GoalController for [X(n)] is not GoalController" when no controller serves it.
    std::shared_ptr<GoalController> Create(const std::shared_ptr<GoalData>& goal);

    // The controller class of a stored goal class; the goal kinds register theirs once.
    template <class TGoal, class TController>
    static void Register() {
        Makers()[std::type_index(typeid(TGoal))] = [](Engine::Container::Container& container) {
            return std::static_pointer_cast<GoalController>(MakeIn<TController>(container));
        };
    }

private:
    template <class T>
    static std::shared_ptr<T> MakeIn(Engine::Container::Container& container);
    static std::unordered_map<std::type_index, Maker>& Makers();

    std::shared_ptr<GoalsConfig> _goalsConfig;
    std::weak_ptr<Engine::Container::Container> _container;
};

}  // namespace Game::Quillon

#include "Engine/Container/Container.h"

template <class T>
std::shared_ptr<T> Game::Quillon::GoalControllerFactory::MakeIn(Engine::Container::Container& container) {
    return container.Instantiate<T>();
}
