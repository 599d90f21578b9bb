#pragma once

#include "Game/Interface/Quillon/Difficulty.h"

namespace Game::Interface::Quillon {

// One level of a level group.
class ILevelInfo {
public:
    virtual ~ILevelInfo() = default;
    virtual Difficulty GetDifficulty() const = 0;
};

}  // namespace Game::Interface::Quillon
