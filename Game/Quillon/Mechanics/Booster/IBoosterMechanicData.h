#pragma once

#include <vector>

#include "Engine/Scene/Math.h"

namespace Game::Quillon {

// The settings every booster record shares; the editor's booster window edits any kind
// through it.
class IBoosterMechanicData {
public:
    virtual ~IBoosterMechanicData() = default;
    virtual bool GetInfinite() const = 0;
    virtual bool GetFixedPosition() const = 0;
    virtual int GetRespawnDelay() const = 0;
    virtual const std::vector<Engine::Scene::Vec2Int>& GetRespawnPositions() const = 0;
    virtual int GetRespawnLimit() const = 0;
    // Each stores the value unchanged.
    virtual void SetInfinite(bool value) = 0;
    virtual void SetFixedPosition(bool value) = 0;
    virtual void SetRespawnDelay(int value) = 0;
    virtual void SetRespawnLimit(int value) = 0;
    // Replaces the first respawn position, or adds the cell when there is none.
    virtual void AddRespawnPosition(Engine::Scene::Vec2Int cell) = 0;
    // Removes the first respawn position equal to the cell, when there is one.
    virtual void RemoveRespawnPosition(Engine::Scene::Vec2Int cell) = 0;
};

}  // namespace Game::Quillon
