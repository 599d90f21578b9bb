#pragma once

#include "Game/Interface/Quillon/Difficulty.h"
#include "Game/Interface/Quillon/LevelConfigReference.h"

namespace Game::Quillon {

// A level reference with its loop flag and difficulty; reads as its level.
struct LevelDescriptor {
    Game::Interface::Quillon::LevelConfigReference Level;
    bool IsLoop = false;
    Game::Interface::Quillon::Difficulty Difficulty = Game::Interface::Quillon::Difficulty::Normal;

    operator const Game::Interface::Quillon::LevelConfigReference&() const { return Level; }
};

}  // namespace Game::Quillon
