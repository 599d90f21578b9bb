#pragma once

#include <memory>

#include "Engine/Container/IInjectable.h"
#include "Game/Score/IScoreStrategy.h"

namespace Engine::Container {
class Container;
}

namespace Game::Score {

class ScoreConfig;
class ScoreRecord;

// Makes the strategy of a score config through the container that injected the factory, so
// the strategy gets its collaborators and its event handlers registered there.
class ScoreFactory final : public Engine::Container::IInjectable {
public:
    void Inject(Engine::Container::Injector& injector) override;

    // Throws InvalidCastException when the config's strategy class is not an IScoreStrategy,
    // std::logic_error when the container is gone.
    std::shared_ptr<IScoreStrategy> Create(const std::shared_ptr<ScoreConfig>& config,
                                           const std::shared_ptr<ScoreRecord>& record) const;

private:
    std::weak_ptr<Engine::Container::Container> _container;
};

}  // namespace Game::Score
