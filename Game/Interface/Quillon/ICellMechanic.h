#pragma once

#include <memory>
#include <string>

#include "Game/Interface/Quillon/CellMechanicProperty.h"

namespace Game::Interface::Quillon {

class ISpawnerMechanic;

// Anything that sits in a board cell's mechanic list.
class ICellMechanic {
public:
    virtual ~ICellMechanic() = default;

    // True when the mechanic carries every flag of the mask (None: always true).
    virtual bool HasProperty(CellMechanicProperty property) const = 0;
    // The spawner that produced this mechanic (null for none).
    virtual void SetSpawner(const std::shared_ptr<ISpawnerMechanic>& spawner) = 0;
    virtual std::string ToString() const = 0;
};

}  // namespace Game::Interface::Quillon
