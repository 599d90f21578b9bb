#pragma once

#include "Game/Interface/Levels/ILevelVersionProvider.h"

namespace Game::Levels {

// The puzzle writes level format 3.
class LevelVersionProvider final : public Game::Interface::Levels::ILevelVersionProvider {
public:
    static constexpr int Current = 3;
    int CurrentVersion() const override { return Current; }
};

}  // namespace Game::Levels
