#pragma once

#include "Game/Interface/Levels/Difficulty.h"

namespace Game::Interface::Levels {

// One level of a level group.
class ILevelInfo {
public:
    virtual ~ILevelInfo() = default;
    virtual Difficulty GetDifficulty() const = 0;
};

}  // namespace Game::Interface::Levels
