#pragma once

#include "Core/Interface/GameState/IStateContextData.h"
#include "Game/Interface/Levels/Difficulty.h"

namespace Game::Quillon {

// What the home state's resource loader stores: the difficulty of the next level.
class QuillonMetaContextData final : public Core::Interface::GameState::IStateContextData {
public:
    explicit QuillonMetaContextData(Game::Interface::Levels::Difficulty difficulty)
        : _difficulty(difficulty) {}
    Game::Interface::Levels::Difficulty LevelDifficulty() const { return _difficulty; }

private:
    Game::Interface::Levels::Difficulty _difficulty;
};

}  // namespace Game::Quillon
