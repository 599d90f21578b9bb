#pragma once

#include <memory>
#include <string>

#include "Game/Interface/Levels/ILevelInfo.h"

namespace Game::Interface::Levels {

// One level group of the progression: a finite group is played once, an infinite one
// repeats its levels in a loop.
class ILevelGroupInfo {
public:
    virtual ~ILevelGroupInfo() = default;
    virtual std::string GroupId() const = 0;
    virtual bool Infinite() const = 0;
    virtual int TotalLevels() const = 0;
    // True with the level for 0 to TotalLevels - 1 only.
    virtual bool TryGetLevel(int levelID, std::shared_ptr<ILevelInfo>& levelInfo) const = 0;
};

}  // namespace Game::Interface::Levels
