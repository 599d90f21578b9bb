#pragma once

#include <string>
#include <utility>

namespace Game::Interface::Quillon {

// Parameters of one level start.
class GameParams {
public:
    GameParams() = default;
    GameParams(std::string levelGroupId, int levelId, std::string source)
        : LevelGroupId(std::move(levelGroupId)), LevelId(levelId), Source(std::move(source)) {}
    virtual ~GameParams() = default;

    std::string GameID;
    std::string LevelGroupId;
    // -1 when no level.
    int LevelId = -1;
    std::string Source;
};

}  // namespace Game::Interface::Quillon
