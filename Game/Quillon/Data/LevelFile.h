#pragma once

#include <string>
#include <string_view>

#include "Game/Levels/LevelConfig.h"
#include "Game/Quillon/Data/LevelData.h"

namespace Game::Quillon {

// A level document whose "Data" is the puzzle's stored level.
using LevelDocument = Game::Levels::LevelConfigOf<LevelData>;

// The puzzle's level files as text.
class LevelFile {
public:
    LevelFile() = delete;

    // Reads a level document: migrates an older version to the current one, then reads it.
    // Throws when it cannot be read, when its "Data" or "EarlyWinRule" names no class of
    // the level format, or when it is newer than this game (LevelConfigMigrationException).
    // A document without "Data" reads with Data null. The document read is at the current
    // version, also when it had no "Version".
    static LevelDocument Read(std::string_view text);
    // The document with "Version" and "Data" ("__type" first), every key written.
    static std::string Write(const LevelDocument& document);
};

}  // namespace Game::Quillon
