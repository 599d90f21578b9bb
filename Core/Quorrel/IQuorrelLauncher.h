#pragma once

namespace Core::Quorrel {

// Marker of the game's live-ops launchers: every class of any module that implements it is
// bound as a single instance made at once, so that it can react to content events.
class IQuorrelLauncher {
public:
    virtual ~IQuorrelLauncher() = default;
};

}  // namespace Core::Quorrel
