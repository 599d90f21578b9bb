#pragma once

#include "Game/Levels/LevelConfigMigrationManager.h"

namespace Game::Quillon {

// The puzzle's level format: version 3 and every migration step the build knows.
class QuillonLevelFormat {
public:
    QuillonLevelFormat() = delete;

    // Made on first use and kept.
    static const Game::Levels::LevelConfigMigrationManager& Migrations();
};

}  // namespace Game::Quillon
