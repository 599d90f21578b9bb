/*
 * Couples a level config reference with a loop flag and a difficulty. Code holding only the
 * ILevelInfo base gets the difficulty through GetDifficulty; the reference and the flag are public
 * members of this concrete type.
 */
#pragma once

#include <utility>

#include "Game/Interface/Levels/Difficulty.h"
#include "Game/Interface/Levels/ILevelInfo.h"
#include "Game/Interface/Levels/LevelConfigReference.h"

namespace Game::Interface::Quillon {

// An entry of the configured level list, as the progression hands it out.
class LevelEntry : public Interface::Levels::ILevelInfo {
public:
    // Leaves the member initializers in force, so an empty entry does not loop and counts as
    // Normal.
    LevelEntry() = default;
    LevelEntry(Interface::Levels::LevelConfigReference level, bool loop,
               Interface::Levels::Difficulty difficulty)
        : Level(std::move(level)), Loop(loop), Difficulty(difficulty) {}

    Interface::Levels::Difficulty GetDifficulty() const override { return Difficulty; }

    Interface::Levels::LevelConfigReference Level;
    bool Loop = false;
    Interface::Levels::Difficulty Difficulty = Interface::Levels::Difficulty::Normal;
};

}  // namespace Game::Interface::Quillon
