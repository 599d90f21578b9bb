#pragma once

#include "Core/Json/JsonPolymorphicBase.h"

namespace Game::Interface::Levels {

// Marker of a level's content type (the "Data" of a level file).
class ILevelData : public virtual Core::Json::JsonPolymorphicBase {};

}  // namespace Game::Interface::Levels
