#pragma once

#include "Game/Interface/Quillon/ILevelVersionProvider.h"

namespace Game::Quillon {

// The puzzle writes level format 3.
class LevelVersionProvider final : public Game::Interface::Quillon::ILevelVersionProvider {
public:
    static constexpr int Current = 3;
    int CurrentVersion() const override { return Current; }
};

}  // namespace Game::Quillon
