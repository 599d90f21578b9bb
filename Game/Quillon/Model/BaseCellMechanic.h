#pragma once

#include <memory>
#include <string>

#include "Game/Interface/Quillon/CellMechanicProperty.h"
#include "Game/Interface/Quillon/ICellMechanic.h"
#include "Game/Interface/Quillon/ISpawnerMechanic.h"

namespace Game::Quillon {

// Common base of everything on a board cell: a fixed flag set per class and the spawner
// that produced the mechanic.
class BaseCellMechanic : public virtual Game::Interface::Quillon::ICellMechanic {
public:
    ~BaseCellMechanic() override = default;

    // "[ShortClassName]".
    std::string ToString() const override;
    bool HasProperty(Game::Interface::Quillon::CellMechanicProperty property) const override;
    void SetSpawner(const std::shared_ptr<Game::Interface::Quillon::ISpawnerMechanic>& spawner) override;
    virtual Game::Interface::Quillon::CellMechanicProperty Properties() const;

    // Null when there is none or it has left the board. The spawner holds its content, so
    // the back reference is weak: a strong one would make every spawn a cycle.
    std::shared_ptr<Game::Interface::Quillon::ISpawnerMechanic> Spawner() const { return _spawner.lock(); }

private:
    std::weak_ptr<Game::Interface::Quillon::ISpawnerMechanic> _spawner;
};

}  // namespace Game::Quillon
