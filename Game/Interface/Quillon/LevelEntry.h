#pragma once

#include <utility>

#include "Game/Interface/Quillon/Difficulty.h"
#include "Game/Interface/Quillon/ILevelInfo.h"
#include "Game/Interface/Quillon/LevelConfigReference.h"

namespace Game::Interface::Quillon {

// An entry of the configured level list, as the progression hands it out.
class LevelEntry : public ILevelInfo {
public:
    LevelEntry() = default;
    LevelEntry(LevelConfigReference level, bool loop, Interface::Quillon::Difficulty difficulty)
        : Level(std::move(level)), Loop(loop), Difficulty(difficulty) {}

    Interface::Quillon::Difficulty GetDifficulty() const override { return Difficulty; }

    LevelConfigReference Level;
    bool Loop = false;
    Interface::Quillon::Difficulty Difficulty = Interface::Quillon::Difficulty::Normal;
};

}  // namespace Game::Interface::Quillon
