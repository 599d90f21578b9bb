#pragma once

#include "Core/Json/JsonPolymorphicBase.h"

namespace Game::Quillon {

// Base of the stored board-wide mechanics of a level ("ExternalMechanics"), which sit on
// no cell. Unregistered kinds are dropped when the level is read.
class ExternalMechanicData : public virtual Core::Json::JsonPolymorphicBase {};

}  // namespace Game::Quillon
