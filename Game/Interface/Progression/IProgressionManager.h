#pragma once

namespace Game::Interface::Progression {

// The level progression. Only what the requirement kinds read is declared so far; the
// progression module adds the rest of the contract when it lands.
class IProgressionManager {
public:
    virtual ~IProgressionManager() = default;

    // The player's global level index, from 0; screens show it + 1.
    virtual int GlobalLevelID() const = 0;
};

}  // namespace Game::Interface::Progression
