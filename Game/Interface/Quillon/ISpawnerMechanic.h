#pragma once

#include <memory>

#include "Game/Interface/Quillon/ICellMechanic.h"
#include "Game/Interface/Quillon/SpawnerTickResult.h"

namespace Game::Interface::Quillon {

// A board mechanic that brings other mechanics onto the board over time.
class ISpawnerMechanic : public virtual ICellMechanic {
public:
    // The content spawned last, or null.
    virtual std::shared_ptr<ICellMechanic> ContentInstance() const = 0;
    virtual void Setup(float spawnDelay, float respawnDelay, bool respawnLock, int spawnLimit) = 0;
    virtual SpawnerTickResult Tick(float delta) = 0;
    virtual std::shared_ptr<ICellMechanic> CreateContent() = 0;
    // Called when the content has left the board.
    virtual void Reset() = 0;
    virtual void BindInstance(const std::shared_ptr<ICellMechanic>& content) = 0;
};

}  // namespace Game::Interface::Quillon
