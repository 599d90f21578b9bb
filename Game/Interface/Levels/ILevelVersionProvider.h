#pragma once

namespace Game::Interface::Levels {

// The level format version that the running system writes.
class ILevelVersionProvider {
public:
    virtual ~ILevelVersionProvider() = default;
    virtual int CurrentVersion() const = 0;
};

}  // namespace Game::Interface::Levels
