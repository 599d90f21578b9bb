/*
 * Creates strategies by the class their config names, using the container that injected the
 * factory.
 */
#include "Game/Score/ScoreFactory.h"

#include <stdexcept>

#include "Core/Events/TypeNames.h"
#include "Engine/Container/Container.h"
#include "Game/Score/InvalidCastException.h"
#include "Game/Score/ScoreConfig.h"

namespace Game::Score {

void ScoreFactory::Inject(Engine::Container::Injector& injector) {
    // Held weakly, so the factory does not keep its own container alive.
    _container = injector.Source().weak_from_this();
}

std::shared_ptr<IScoreStrategy> ScoreFactory::Create(const std::shared_ptr<ScoreConfig>& config,
                                                     const std::shared_ptr<ScoreRecord>& record) const {
    if (!config) throw std::invalid_argument("The score config is null.");
    const auto container = _container.lock();
    // A container can still be referenced after its teardown, so a successful lock alone is not
    // enough.
    if (!container || container->IsTornDown())
        throw std::logic_error("The score factory's container is gone.");
    const auto type = config->StrategyType();
    auto made = type.Create(*container, config, record);
    // An empty strategy means the made object is no IScoreStrategy; the message names the class
    // the config asked for.
    if (!made.strategy)
        throw InvalidCastException("Unable to cast object of type '" +
                                   Core::Events::SimpleTypeName(type.Type()) + "' to type 'IScoreStrategy'.");
    return made.strategy;
}

}  // namespace Game::Score
