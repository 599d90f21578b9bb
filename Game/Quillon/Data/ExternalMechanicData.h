#pragma once

#include <memory>

#include "Core/Json/JsonPolymorphicBase.h"
#include "Game/Interface/Quillon/IExternalBoardMechanic.h"

namespace Game::Quillon {

// Base of the stored board-wide mechanics of a level ("ExternalMechanics"), which sit on
// no cell. Unregistered kinds are dropped when the level is read.
class ExternalMechanicData : public virtual Core::Json::JsonPolymorphicBase {
public:
    // A new, independent board-wide mechanic of this entry, for the level's start; each
    // kind also offers it typed as ToModel.
    virtual std::shared_ptr<Game::Interface::Quillon::IExternalBoardMechanic> ToExternalMechanic() const = 0;
};

}  // namespace Game::Quillon
