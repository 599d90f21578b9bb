#pragma once

#include <string>

namespace Game::Interface::GameFlow {

// A hook for level analytics.
class IGameplayTracker {
public:
    virtual ~IGameplayTracker() = default;
    virtual void Track(const std::string& event, bool tricksInfo, const std::string& source, float timer) = 0;
};

}  // namespace Game::Interface::GameFlow
