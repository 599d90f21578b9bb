#pragma once

#include <memory>

#include "Game/Interface/Levels/ILevelInfo.h"

namespace Game::Interface::Levels {

// The levels of a group by index; null outside 0 to TotalLevels - 1.
class ILevelInfoProvider {
public:
    virtual ~ILevelInfoProvider() = default;
    virtual std::shared_ptr<ILevelInfo> GetLevel(int index) const = 0;
};

}  // namespace Game::Interface::Levels
