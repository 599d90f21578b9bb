/*
 * Turns a stored goal into a running controller with two lookups on the goal's run-time class: the
 * configuration gives the descriptor, a static table gives the maker. Inject has to run before
 * Create, because it fills that table and supplies the configuration and the container.
 */
#include "Game/Quillon/Goals/GoalControllerFactory.h"

#include <stdexcept>

#include <fmt/format.h>

#include "Engine/Container/Injector.h"
#include "Game/Quillon/Goals/GoalKinds.h"

namespace Game::Quillon {

std::unordered_map<std::type_index, GoalControllerFactory::Maker>& GoalControllerFactory::Makers() {
    static std::unordered_map<std::type_index, Maker> makers;
    return makers;
}

void GoalControllerFactory::Inject(Engine::Container::Injector& injector) {
    GoalKinds::Register();
    _goalsConfig = injector.Get<GoalsConfig>();
    // Held weakly, so the factory does not keep the container alive; Create locks it for each
    // goal.
    _container = injector.Source().weak_from_this();
}

std::shared_ptr<GoalController> GoalControllerFactory::Create(const std::shared_ptr<GoalData>& goal) {
    if (!goal) throw std::invalid_argument("[GoalControllerFactory.Create] No goal");
    const GoalDescriptor* descriptor = _goalsConfig->GetConfig(*goal);
    if (!descriptor) {
        throw std::invalid_argument(fmt::format("[{}.{}] No matching config found for goal: {}",
                                                "GoalControllerFactory", "Create",
                                                GoalController::GoalText(*goal)));
    }
    // typeid on a reference to a polymorphic object gives its actual class, so the key is the
    // derived goal's and not GoalData.
    const GoalData& stored = *goal;
    const auto maker = Makers().find(std::type_index(typeid(stored)));
    const auto container = _container.lock();
    // A class without a maker and an expired container both give null, and so the same logic_error
    // below.
    std::shared_ptr<GoalController> controller =
        maker != Makers().end() && container ? maker->second(*container) : nullptr;
    if (!controller) {
        throw std::logic_error(
            fmt::format("GoalController for {} is not GoalController", GoalController::GoalText(*goal)));
    }
    controller->Initialize(goal, *descriptor);
    return controller;
}

}  // namespace Game::Quillon
