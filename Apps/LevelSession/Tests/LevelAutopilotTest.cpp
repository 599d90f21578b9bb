#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

#include "Apps/LevelSession/LevelAutopilot.h"
#include "Game/Interface/Quillon/HighlightType.h"
#include "Game/Quillon/Mechanics/Bot/BotConfig.h"
#include "Game/Quillon/Mechanics/Box/BoxMechanic.h"
#include "Game/Quillon/Mechanics/Carpet/CarpetMechanic.h"
#include "Game/Quillon/Mechanics/Mosquito/MosquitoBot.h"
#include "Game/Quillon/Mechanics/Tank/TankBot.h"
#include "Game/Quillon/Mechanics/Teleport/TeleportMechanic.h"
#include "Game/Quillon/Model/CellModel.h"
#include "Game/Quillon/Tests/GridFixtures.h"

namespace {

using namespace Game::Quillon;
using namespace Game::Quillon::Testing;
using Game::Interface::Quillon::Direction;
using Game::Interface::Quillon::HighlightType;
using Vec2Int = Engine::Scene::Vec2Int;

// A mosquito that dies when the piece runs into it, moving about.
std::shared_ptr<MosquitoBot> Mosquito(QuillonGrid& grid) {
    auto bot = std::make_shared<MosquitoBot>();
    bot->SetConfig(BotConfig{"MosquitoBot", 20.f, HighlightType::Bot, BotMovementType::Random,
                             BotCollisionType::Suicide});
    bot->StartMove(grid);
    return bot;
}

void CleanAll(QuillonGrid& grid, int width, int height) {
    for (int x = 0; x < width; ++x)
        for (int y = 0; y < height; ++y)
            if (auto cell = grid.Item({x, y})) cell->SetHighlight(HighlightType::Player);
}

// What the piece goes for once the plain dirt is gone: carpets to walk over, a run at a box,
// the far side of the teleport it stands on.
TEST(LevelAutopilotTest, GoesForTheWorkLeftBeyondTheDirtyCells) {
    struct Case {
        const char* name;
        int width, height;
        std::vector<Vec2Int> holes;
        std::function<void(QuillonGrid&)> dress;
        Vec2Int from;
        std::optional<Direction> expected;
    };
    const Case cases[] = {
        {"all clean", 3, 1, {}, [](QuillonGrid&) {}, {0, 0}, std::nullopt},
        {"a carpet",
         3,
         1,
         {},
         [](QuillonGrid& g) {
             g.Item({2, 0})->AddMechanic(std::make_shared<CarpetMechanic>(1));
         },
         {0, 0},
         Direction::Right},
        // Two cells short of the box: run at it.
        {"a box ahead",
         1,
         4,
         {},
         [](QuillonGrid& g) {
             g.Item({0, 3})->AddMechanic(std::make_shared<BoxMechanic>(1));
         },
         {0, 1},
         Direction::Up},
        // Next to the box: back off to take a run.
        {"a box beside",
         1,
         4,
         {},
         [](QuillonGrid& g) {
             g.Item({0, 3})->AddMechanic(std::make_shared<BoxMechanic>(1));
         },
         {0, 2},
         Direction::Down},
        // Standing on a teleport whose far side is dirty: step off to come back across.
        {"across the teleport",
         5,
         1,
         {{2, 0}},
         [](QuillonGrid& g) {
             g.Item({1, 0})->AddMechanic(std::make_shared<TeleportMechanic>());
             g.Item({3, 0})->AddMechanic(std::make_shared<TeleportMechanic>());
             g.Item({4, 0})->SetHighlight(HighlightType::None);
         },
         {1, 0},
         Direction::Left},
        // A bot that dies on contact, a little further than the nearest dirt: the bot first.
        {"a bot close by",
         5,
         1,
         {},
         [](QuillonGrid& g) {
             g.Item({1, 0})->SetHighlight(HighlightType::None);
             g.Item({4, 0})->AddMechanic(Mosquito(g));
         },
         {2, 0},
         Direction::Right},
        // A tank in the way stops the piece: around it.
        {"a tank in the way",
         3,
         2,
         {},
         [](QuillonGrid& g) {
             g.Item({2, 0})->SetHighlight(HighlightType::None);
             auto tank = std::make_shared<TankBot>();
             tank->SetConfig(BotConfig{"TankBot", 30.f, HighlightType::Bot, BotMovementType::ToPlayer,
                                       BotCollisionType::Solid});
             tank->StartMove(g);
             g.Item({1, 0})->AddMechanic(tank);
         },
         {0, 0},
         Direction::Up},
        // Out of reach it waits for the work nearby.
        {"a bot far off",
         11,
         1,
         {},
         [](QuillonGrid& g) {
             g.Item({0, 0})->SetHighlight(HighlightType::None);
             g.Item({10, 0})->AddMechanic(Mosquito(g));
         },
         {1, 0},
         Direction::Left},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto grid = MakeGrid(c.width, c.height, c.holes);
        CleanAll(*grid, c.width, c.height);
        c.dress(*grid);
        EXPECT_EQ(LevelAutopilot::NextDirection(*grid, c.from), c.expected);
    }
}

}  // namespace
