#pragma once

#include "Core/Json/JsonPolymorphicBase.h"

namespace Game::Interface::Quillon {

// A custom rule of a level (marker). Stored levels name rules by "__type", so rules are
// polymorphic JSON classes.
class IMatchCustomRule : public virtual Core::Json::JsonPolymorphicBase {};

}  // namespace Game::Interface::Quillon
