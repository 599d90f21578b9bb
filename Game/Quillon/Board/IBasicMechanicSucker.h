#pragma once

#include <memory>

#include "Game/Interface/Quillon/ICellMechanic.h"
#include "Game/Quillon/Board/IMechanicsSucker.h"

namespace Game::Quillon {

// A sucker covering its own cell only.
class IBasicMechanicSucker : public virtual IMechanicsSucker {
public:
    // True when the sucker took the mechanic into itself.
    virtual bool TrySuckMechanic(
        const std::shared_ptr<Game::Interface::Quillon::ICellMechanic>& mechanic) = 0;
};

}  // namespace Game::Quillon
