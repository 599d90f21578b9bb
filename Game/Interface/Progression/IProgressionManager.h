#pragma once

#include <memory>
#include <string>

#include "Game/Interface/Quillon/ILevelInfo.h"

namespace Game::Interface::Progression {

// The level progression. Only what the requirement kinds and the puzzle's loaders read is
// declared so far; the progression module adds the rest of the contract when it lands.
class IProgressionManager {
public:
    virtual ~IProgressionManager() = default;

    // The player's global level index, from 0; screens show it + 1.
    virtual int GlobalLevelID() const = 0;
    // True with the level info when the configured groups hold that group and the group
    // holds the level id (0 to total levels - 1).
    virtual bool TryGetLevel(const std::string& groupId, int levelId,
                             std::shared_ptr<Game::Interface::Quillon::ILevelInfo>& levelInfo) const = 0;
    virtual std::string ActiveGroupID() const = 0;
    // The active group's current level; null when there is none.
    virtual std::shared_ptr<Game::Interface::Quillon::ILevelInfo> GetCurrentLevel() const = 0;
};

}  // namespace Game::Interface::Progression
