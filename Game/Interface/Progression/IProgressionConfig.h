#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Game/Interface/Levels/ILevelGroupInfo.h"

namespace Game::Interface::Progression {

// The configured level groups in their order; the order decides which finite group is
// played first.
class IProgressionConfig {
public:
    virtual ~IProgressionConfig() = default;
    virtual std::vector<std::shared_ptr<Game::Interface::Levels::ILevelGroupInfo>> GetGroups() const = 0;
    virtual bool TryGetGroup(const std::string& groupID,
                             std::shared_ptr<Game::Interface::Levels::ILevelGroupInfo>& groupInfo) const = 0;
};

}  // namespace Game::Interface::Progression
