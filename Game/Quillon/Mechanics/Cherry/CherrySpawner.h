#pragma once

#include <memory>

#include "Engine/Scene/Math.h"
#include "Game/Interface/Quillon/IExternalBoardMechanic.h"
#include "Game/Quillon/Mechanics/MechanicProperties.h"
#include "Game/Quillon/Mechanics/Spawner/SpawnerMechanic.h"

namespace Game::Quillon {

// Refills the cherries of a level with the common spawner rules. It lives in the level's
// external mechanics, on no cell, and so has no flags.
class CherrySpawner final : public SpawnerMechanic, public Game::Interface::Quillon::IExternalBoardMechanic {
public:
    CherrySpawner(int preInstalled, int maxCountOnBoard)
        : _preInstalled(preInstalled), _maxCountOnBoard(maxCountOnBoard) {}

    Game::Interface::Quillon::CellMechanicProperty Properties() const override {
        return MechanicProperties::CherrySpawner;
    }

    Engine::Scene::Vec2Int Position() const override { return _position; }
    void SetPosition(Engine::Scene::Vec2Int position) override { _position = position; }
    int PreInstalled() const { return _preInstalled; }
    int MaxCountOnBoard() const { return _maxCountOnBoard; }

protected:
    std::shared_ptr<ICellMechanic> CreateContentMechanic() override;

private:
    Engine::Scene::Vec2Int _position{};
    int _preInstalled;
    int _maxCountOnBoard;
};

}  // namespace Game::Quillon
