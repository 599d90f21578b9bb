/*
 * Ties a bot's config, strategy and alive flag together, and turns the cell its strategy picks
 * into a direction of movement.
 */
#include "Game/Quillon/Mechanics/Bot/BotMechanic.h"

#include "Game/Quillon/Mechanics/Bot/BotMovementLogic.h"
#include "Game/Quillon/Model/DirectionUtils.h"
#include "Game/Quillon/Model/IQuillonGrid.h"

namespace Game::Quillon {

using Game::Interface::Quillon::Direction;

// Drops the first and last character of ToString(), so "[TankBot]" would give "TankBot"; a text
// shorter than two characters is returned whole.
std::string BotMechanic::KindName() const {
    std::string name = ToString();
    return name.size() >= 2 ? name.substr(1, name.size() - 2) : name;
}

void BotMechanic::SetConfig(const BotConfig& config) {
    // Looked up before anything is stored, so an unknown type throws and leaves the old config and
    // strategy in place.
    auto strategy = BotMovementLogic::StrategyFor(config.MovementType);
    _config = config;
    _strategy = std::move(strategy);
}

void BotMechanic::StartMove(const IQuillonGrid& grid) {
    _alive = true;
    CalculateBoardChange(grid);
}

void BotMechanic::CalculateBoardChange(const IQuillonGrid& grid) {
    if (!_alive) return;
    if (!_strategy) {
        SetDirection(Direction::None);
        return;
    }
    const Engine::Scene::Vec2Int target = _strategy->NextTarget(*this, grid);
    SetDirection(DirectionUtils::GetDirection(target - Position()));
}

// The flag drops before the reset, so a repeated Kill, even one made during the reset, returns at
// once.
void BotMechanic::Kill() {
    if (!_alive) return;
    _alive = false;
    if (auto spawner = Spawner()) spawner->Reset();
}

}  // namespace Game::Quillon
