#pragma once

#include "Engine/Scene/Math.h"

namespace Game::Interface::Quillon {

// A board-wide mechanic that sits on no cell, kept in the level context's list.
class IExternalBoardMechanic {
public:
    virtual ~IExternalBoardMechanic() = default;

    // The grid position where it is drawn.
    virtual Engine::Scene::Vec2Int Position() const = 0;
    virtual void SetPosition(Engine::Scene::Vec2Int position) = 0;
};

}  // namespace Game::Interface::Quillon
