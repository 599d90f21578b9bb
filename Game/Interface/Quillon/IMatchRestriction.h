#pragma once

namespace Game::Interface::Quillon {

// A restriction held by the level context while some part of the interaction is blocked
// (marker; the sub-interfaces say what is asked).
class IMatchRestriction {
public:
    virtual ~IMatchRestriction() = default;
};

}  // namespace Game::Interface::Quillon
