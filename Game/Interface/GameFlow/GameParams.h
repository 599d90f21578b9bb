#pragma once

#include <memory>
#include <string>
#include <utility>

#include "Core/Common/Base/PayloadGenerator.h"

namespace Game::Interface::GameFlow {

// Parameters of one level start; made anew for every start, never stored. Every instance
// and every clone has its own GameID.
class GameParams {
public:
    GameParams() : GameID(Core::Common::PayloadGenerator::Generate()) {}
    GameParams(std::string levelGroupId, int levelId, std::string source)
        : GameID(Core::Common::PayloadGenerator::Generate()),
          LevelGroupId(std::move(levelGroupId)),
          LevelId(levelId),
          Source(std::move(source)) {}
    GameParams(const GameParams&) = default;
    GameParams& operator=(const GameParams&) = default;
    virtual ~GameParams() = default;

    // No group or no level: the start does not come from the progression.
    virtual bool IsEmpty() const { return LevelGroupId.empty() || LevelId == -1; }

    // The same group and level with another source and a new GameID.
    std::shared_ptr<GameParams> Clone(std::string source) const {
        return std::make_shared<GameParams>(LevelGroupId, LevelId, std::move(source));
    }

    std::string GameID;
    // Empty for a level that does not come from the progression.
    std::string LevelGroupId;
    // Index within the group from 0; -1 when no level.
    int LevelId = -1;
    // "initial", "meta", "admin" or the win/lose flow's own source.
    std::string Source;
};

}  // namespace Game::Interface::GameFlow
