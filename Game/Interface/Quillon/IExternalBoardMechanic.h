#pragma once

namespace Game::Interface::Quillon {

// A board-wide mechanic that sits on no cell, kept in the level context's list.
class IExternalBoardMechanic {
public:
    virtual ~IExternalBoardMechanic() = default;
};

}  // namespace Game::Interface::Quillon
