#pragma once

#include <memory>
#include <string>

#include "Game/Interface/Quillon/ILevelInfo.h"

namespace Game::Interface::Quillon {

// What the puzzle's loaders need of the progression.
class IProgressionManager {
public:
    virtual ~IProgressionManager() = default;
    // True with the level info when the configured groups hold that group and the group
    // holds the level id (0 to total levels - 1).
    virtual bool TryGetLevel(const std::string& groupId, int levelId,
                             std::shared_ptr<ILevelInfo>& levelInfo) const = 0;
    virtual int GlobalLevelID() const = 0;
    virtual std::string ActiveGroupID() const = 0;
    // The active group's current level; null when there is none.
    virtual std::shared_ptr<ILevelInfo> GetCurrentLevel() const = 0;
};

}  // namespace Game::Interface::Quillon
