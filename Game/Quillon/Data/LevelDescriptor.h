#pragma once

#include "Game/Interface/Levels/Difficulty.h"
#include "Game/Interface/Levels/LevelConfigReference.h"

namespace Game::Quillon {

// A level reference with its loop flag and difficulty; reads as its level.
struct LevelDescriptor {
    Game::Interface::Levels::LevelConfigReference Level;
    bool IsLoop = false;
    Game::Interface::Levels::Difficulty Difficulty = Game::Interface::Levels::Difficulty::Normal;

    operator const Game::Interface::Levels::LevelConfigReference&() const { return Level; }
};

}  // namespace Game::Quillon
