#pragma once

#include "Core/Interface/GameState/IStateContextData.h"
#include "Game/Interface/Quillon/Difficulty.h"

namespace Game::Quillon {

// What the home state's resource loader stores: the difficulty of the next level.
class QuillonMetaContextData final : public Core::Interface::GameState::IStateContextData {
public:
    explicit QuillonMetaContextData(Game::Interface::Quillon::Difficulty difficulty)
        : _difficulty(difficulty) {}
    Game::Interface::Quillon::Difficulty LevelDifficulty() const { return _difficulty; }

private:
    Game::Interface::Quillon::Difficulty _difficulty;
};

}  // namespace Game::Quillon
