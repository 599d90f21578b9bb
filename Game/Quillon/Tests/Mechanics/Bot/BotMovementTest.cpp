/*
 * Checks how a bot picks its next cell. Most tests call the BotMovementLogic functions directly
 * with a cell and a grid, and get back a neighbour to step to or the same cell when the bot should
 * stand. The first two go through MosquitoBot instead, where a config selects a strategy and
 * StartMove turns the strategy's target into a direction. Random choices are drawn many times and
 * counted with Picks, so a test can tell which cells are possible at all.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Random/Random.h"
#include "Game/Quillon/Mechanics/Bot/BotMovementLogic.h"
#include "Game/Quillon/Mechanics/Catwalk/CatwalkMechanic.h"
#include "Game/Quillon/Mechanics/Mosquito/MosquitoBot.h"
#include "Game/Quillon/Mechanics/Player/PlayerMechanic.h"
#include "Game/Quillon/Mechanics/Teleport/TeleportMechanic.h"
#include "Game/Quillon/Tests/GridFixtures.h"
#include "Game/Quillon/Tests/TestMechanics.h"

using namespace Game::Quillon;
using namespace Game::Quillon::Testing;
using Engine::Scene::Vec2Int;
using Game::Interface::Quillon::Direction;
using Game::Interface::Quillon::HighlightType;

namespace {

void Dirty(QuillonGrid& grid, std::initializer_list<Vec2Int> cells) {
    for (Vec2Int cell : cells) grid.Item(cell)->SetHighlight(HighlightType::Bot);
}

// A cell gets an entry only once it is picked, so the size of the map is the number of different
// picks, and at() throws for a cell that never came up.
std::map<Vec2Int, int> Picks(int runs, const std::function<Vec2Int()>& pick) {
    std::map<Vec2Int, int> counts;
    for (int i = 0; i < runs; ++i) ++counts[pick()];
    return counts;
}

}  // namespace

TEST(BotMovementTest, ConfigSelectsTheStrategyAndRefusesUnknownMovementTypes) {
    auto grid = MakeGrid(3, 1);
    auto bot = std::make_shared<MosquitoBot>();
    grid->Item({1, 0})->AddMechanic(bot);
    bot->SetPosition({1, 0});
    bot->SetNextPosition({1, 0});
    bot->SetConfig(BotConfig{"MosquitoBot", 20.f, HighlightType::Bot, BotMovementType::Idle});
    bot->StartMove(*grid);
    // Idle names the bot's own cell as the target, and that is no step at all, so no direction
    // results.
    EXPECT_EQ(bot->Direction(), Direction::None);

    try {
        // The cast makes an enum value that has no strategy. The message shows its number, since
        // such a value has no name.
        bot->SetConfig(BotConfig{"MosquitoBot", 20.f, HighlightType::Bot, static_cast<BotMovementType>(9)});
        FAIL() << "no error";
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "Movement logic '9' is not implemented");
    }
    // The refused config changes nothing.
    EXPECT_EQ(bot->Config()->MovementType, BotMovementType::Idle);
}

// A strategy's target that is not one orthogonal step away stops the bot.
TEST(BotMovementTest, ADiagonalOrTwoAwayTargetStopsTheBot) {
    class Fixed final : public IBotMovementStrategy {
    public:
        explicit Fixed(Vec2Int target) : _target(target) {}
        Vec2Int NextTarget(const BotMechanic&, const IQuillonGrid&) override { return _target; }
        Vec2Int _target;
    };
    auto grid = MakeGrid(4, 4);
    // Seen from (1, 1) these are a diagonal, a cell two away, the bot's own cell and the cell
    // above. Only the last is one orthogonal step, so it alone gives a direction.
    for (Vec2Int target : {Vec2Int{2, 2}, Vec2Int{3, 1}, Vec2Int{1, 1}, Vec2Int{1, 2}}) {
        MosquitoBot bot;
        bot.SetConfig(BotConfig{"MosquitoBot"});
        // Set after the config, because applying a config selects a strategy too.
        bot.SetMovementStrategy(std::make_shared<Fixed>(target));
        bot.SetPosition({1, 1});
        bot.StartMove(*grid);
        const Direction expected = target == Vec2Int{1, 2} ? Direction::Up : Direction::None;
        EXPECT_EQ(bot.Direction(), expected) << target.x << ";" << target.y;
    }
}

TEST(BotMovementTest, FillerPrefersCleanHighlightableNeighbours) {
    // With a fixed seed the 400 draws below come out the same on each run, so the limits on the
    // counts cannot fail by chance.
    Engine::Random::InitState(7);
    auto grid = MakeGrid(3, 3);
    // (1,1)'s neighbours: right (2,1) clean, left (0,1) locked, up (1,2) clean, down (1,0) dirty.
    grid->Item({0, 1})->AddMechanic(std::make_shared<CatwalkMechanic>());
    Dirty(*grid, {{1, 0}});
    const auto counts = Picks(400, [&] { return BotMovementLogic::Filler({1, 1}, *grid); });
    // The locked and the dirty neighbour never come up. The two clean ones would get 200 picks
    // each if shared evenly; 140 leaves room for the spread of the draws.
    ASSERT_EQ(counts.size(), 2u);
    EXPECT_GT(counts.at({2, 1}), 140);
    EXPECT_GT(counts.at({1, 2}), 140);

    // Now (1, 2) is the only clean neighbour left, and the choice is no longer random.
    Dirty(*grid, {{2, 1}});
    EXPECT_EQ(Picks(50, [&] { return BotMovementLogic::Filler({1, 1}, *grid); }).size(), 1u);
    EXPECT_EQ(BotMovementLogic::Filler({1, 1}, *grid), (Vec2Int{1, 2}));

    // Walled in by locked and blocked cells: stands for good.
    auto closed = MakeGrid(3, 1);
    closed->Item({0, 0})->AddMechanic(std::make_shared<CatwalkMechanic>());
    closed->Item({2, 0})->AddMechanic(Blocker());
    EXPECT_EQ(BotMovementLogic::Filler({1, 0}, *closed), (Vec2Int{1, 0}));
}

TEST(BotMovementTest, FillerAmongDirtiedNeighboursHeadsForTheNearestCleanCell) {
    // 5 x 3 board, all dirtied but (0,2) and (4,2), both sqrt(8) from (2,0): the one
    // earlier in board order wins, so the bot steps left or up along the path to (0,2).
    auto grid = MakeGrid(5, 3);
    for (Vec2Int cell : grid->GetAllPositions()) grid->Item(cell)->SetHighlight(HighlightType::Bot);
    grid->Item({0, 2})->SetHighlight(HighlightType::None);
    grid->Item({4, 2})->SetHighlight(HighlightType::None);
    // Either first step lies on a shortest way to (0, 2), so both are accepted; repeating the call
    // covers the choice between them.
    for (int i = 0; i < 20; ++i) {
        const Vec2Int step = BotMovementLogic::Filler({2, 0}, *grid);
        EXPECT_TRUE(step == (Vec2Int{1, 0}) || step == (Vec2Int{2, 1})) << step.x << ";" << step.y;
    }
    std::optional<std::vector<CustomerPathNode>> path;
    ASSERT_TRUE(BotMovementLogic::CanReach({2, 0}, *grid, {{4, 2}, {0, 2}}, path, {}));
    // Equal distance: the incoming order decides; the path ends beside its target, then the target.
    EXPECT_EQ(path->back(), (CustomerPathNode{{4, 2}, true}));
    EXPECT_EQ(path->front().Position, (Vec2Int{2, 0}));
    // The path begins at the start and ends at the target, which differ here, so it has at least
    // two nodes and this index is valid.
    const Vec2Int beside = (*path)[path->size() - 2].Position;
    EXPECT_EQ(std::abs(beside.x - 4) + std::abs(beside.y - 2), 1);
    // Distance counts before order: (1, 0) is listed second but lies one step away, so it wins
    // over (4, 2).
    ASSERT_TRUE(BotMovementLogic::CanReach({2, 0}, *grid, {{4, 2}, {1, 0}}, path, {}));
    EXPECT_EQ(path->back().Position, (Vec2Int{1, 0}));
}

TEST(BotMovementTest, CanReachSkipsUnreachableCandidates) {
    // (4,0) sits behind a wall at x = 3.
    auto grid = MakeGrid(5, 2);
    grid->Item({3, 0})->AddMechanic(Blocker());
    grid->Item({3, 1})->AddMechanic(Blocker());
    std::optional<std::vector<CustomerPathNode>> path;
    EXPECT_FALSE(BotMovementLogic::CanReach({0, 0}, *grid, {{4, 0}}, path, {}));
    // The path is handed back through the argument and stays empty when no candidate can be
    // reached.
    EXPECT_FALSE(path.has_value());
    // One unreachable candidate does not fail the call as long as another can be reached.
    ASSERT_TRUE(BotMovementLogic::CanReach({0, 0}, *grid, {{4, 0}, {0, 1}}, path, {}));
    EXPECT_EQ(path->back().Position, (Vec2Int{0, 1}));
}

TEST(BotMovementTest, ToPlayerChasesAndWandersWhenWalledOff) {
    auto grid = MakeGrid(5, 1);
    grid->Item({4, 0})->AddMechanic(std::make_shared<PlayerMechanic>());
    EXPECT_EQ(BotMovementLogic::ToPlayer({0, 0}, *grid), (Vec2Int{1, 0}));
    // Beside the player: onto its cell.
    EXPECT_EQ(BotMovementLogic::ToPlayer({3, 0}, *grid), (Vec2Int{4, 0}));

    // The blocker cuts the row between the bot at (1, 0) and the player at (4, 0), so no path is
    // left to follow.
    grid->Item({2, 0})->AddMechanic(Blocker());
    const auto counts = Picks(200, [&] { return BotMovementLogic::ToPlayer({1, 0}, *grid); });
    // Walled off: any walkable neighbour at random, here only (0,0).
    ASSERT_EQ(counts.size(), 1u);
    EXPECT_EQ(counts.begin()->first, (Vec2Int{0, 0}));

    auto open = MakeGrid(3, 3);
    open->Item({0, 0})->AddMechanic(std::make_shared<PlayerMechanic>());
    open->Item({1, 0})->AddMechanic(Blocker());
    open->Item({0, 1})->AddMechanic(Blocker());
    // The player sits in a corner behind two blockers. Of the bot's four neighbours those two are
    // closed, which leaves (2, 1) and (1, 2) to wander to.
    EXPECT_EQ(Picks(200, [&] { return BotMovementLogic::ToPlayer({1, 1}, *open); }).size(), 2u);
}

TEST(BotMovementTest, RandomAndIdle) {
    auto grid = MakeGrid(3, 3);
    // Exactly the four orthogonal neighbours come up; a diagonal or the bot's own cell would make
    // the count larger.
    EXPECT_EQ(Picks(400, [&] { return BotMovementLogic::Random({1, 1}, *grid); }).size(), 4u);
    EXPECT_EQ(BotMovementLogic::Idle({1, 1}, *grid), (Vec2Int{1, 1}));
    auto single = MakeGrid(1, 1);
    // A board of one cell has no neighbour to draw, so the bot stays where it is.
    EXPECT_EQ(BotMovementLogic::Random({0, 0}, *single), (Vec2Int{0, 0}));
}

// The wandering and filling bots draw from the engine's randomness: a seeded run replays
// their moves.
TEST(BotMovementTest, FillerAndRandomRepeatInASeededRun) {
    auto grid = MakeGrid(4, 4);
    // The grid is not changed between the runs, so the seed is the only thing that differs. Both
    // functions draw from the same source in turn, and swapping the two calls would change the
    // picks.
    const auto walk = [&](std::uint64_t seed) {
        Engine::Random::SeededRun run(seed);
        std::vector<Vec2Int> picks;
        for (int i = 0; i < 40; ++i) {
            picks.push_back(BotMovementLogic::Random({1, 1}, *grid));
            picks.push_back(BotMovementLogic::Filler({1, 1}, *grid));
        }
        return picks;
    };
    EXPECT_EQ(walk(3), walk(3));
    EXPECT_NE(walk(3), walk(4));
}

TEST(BotMovementTest, PathsGoThroughTeleportsButNotFromTheBotsOwnCell) {
    // Two rows joined only by a teleport pair: (1,0) -> (1,2), with a wall row between.
    auto grid = MakeGrid(3, 3);
    // Fills the whole middle row, so the teleport pair is the only way up.
    for (int x = 0; x < 3; ++x) grid->Item({x, 1})->AddMechanic(Blocker());
    grid->Item({1, 0})->AddMechanic(std::make_shared<TeleportMechanic>(TeleportMechanicGroupType::Group2));
    grid->Item({1, 2})->AddMechanic(std::make_shared<TeleportMechanic>(TeleportMechanicGroupType::Group2));
    grid->Item({2, 2})->AddMechanic(std::make_shared<PlayerMechanic>());
    // The route is (0, 0), (1, 0), through the teleport to (1, 2), then the player at (2, 2). The
    // first step of it is the cell of the entry.
    EXPECT_EQ(BotMovementLogic::ToPlayer({0, 0}, *grid), (Vec2Int{1, 0}));
}
