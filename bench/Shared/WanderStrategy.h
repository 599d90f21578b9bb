/*
 * Gives benchmark bots a repeatable random walk: each call advances a private generator and picks
 * a neighbouring cell.
 */
#pragma once

#include <cstdint>

#include "Game/Quillon/Mechanics/Bot/BotMechanic.h"
#include "Game/Quillon/Model/DirectionUtils.h"
#include "Game/Quillon/Model/IQuillonGrid.h"

namespace Bench {

// Any free neighbour, from a fixed-seed generator: the same run every time.
class WanderStrategy final : public Game::Quillon::IBotMovementStrategy {
public:
    // Makes up to four draws, which may repeat a direction, and returns the bot's own position
    // when none finds a free cell. Bounds are tested before emptiness.
    Engine::Scene::Vec2Int NextTarget(const Game::Quillon::BotMechanic& bot,
                                      const Game::Quillon::IQuillonGrid& grid) override {
        const Engine::Scene::Vec2Int from = bot.Position();
        for (int attempt = 0; attempt < 4; ++attempt) {
            _seed = _seed * 1664525u + 1013904223u;
            // Maps the upper bits to 1 to 4. The first draw has 1337 there, which gives direction
            // 2.
            const auto direction = static_cast<Game::Interface::Quillon::Direction>(1 + (_seed >> 16) % 4);
            const Engine::Scene::Vec2Int to =
                from + Game::Quillon::DirectionUtils::GetDirectionVector(direction);
            if (grid.IsValidPos(to) && grid.IsEmpty(to)) return to;
        }
        return from;
    }

private:
    std::uint32_t _seed = 12345u;
};

}  // namespace Bench
