/*
 * Drives spawners on tiny grids with hand-fed time and checks when walls, warnings and bots
 * appear, how stops, freezes and limits hold them back, and how stored level data becomes models.
 * A spawner is placed on a cell, its controller is ticked, mostly in quarter seconds, and the cell
 * is then inspected. Bots pass through a warning mechanic with a controller of its own, so
 * SpawnerBoard ticks the two controllers in a fixed order. Two tests remove a neighbour from the
 * board during a controller's walk to check that the walk survives it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Core/Json/Json.h"
#include "Game/Levels/LevelConfig.h"
#include "Game/Quillon/Data/LevelData.h"
#include "Game/Quillon/Data/QuillonJsonTypes.h"
#include "Game/Quillon/Mechanics/Competitor/CompetitorSpawnerController.h"
#include "Game/Quillon/Mechanics/Competitor/CompetitorSpawnerData.h"
#include "Game/Quillon/Mechanics/Decoration/DecorationMechanic.h"
#include "Game/Quillon/Mechanics/Hatch/HatchSpawnerController.h"
#include "Game/Quillon/Mechanics/Hatch/HatchSpawnerData.h"
#include "Game/Quillon/Mechanics/Mosquito/MosquitoSpawnerController.h"
#include "Game/Quillon/Mechanics/Player/PlayerMechanicData.h"
#include "Game/Quillon/Mechanics/PreSpawner/PreSpawnerMechanicController.h"
#include "Game/Quillon/Mechanics/SpeedUp/SpeedUpMechanic.h"
#include "Game/Quillon/Mechanics/Sprinkler/SprinklerSpawnerController.h"
#include "Game/Quillon/Mechanics/Tank/TankBotData.h"
#include "Game/Quillon/Tests/GridFixtures.h"
#include "Game/Quillon/Tests/StepLoop.h"

using namespace Game::Quillon;
using namespace Game::Quillon::Testing;
using Engine::Scene::Vec2Int;
using LevelConfig = Game::Levels::LevelConfigOf<Game::Quillon::LevelData>;
using Game::Interface::Quillon::HighlightType;
using Game::Interface::Quillon::SpawnerTickResult;

namespace {

constexpr float Quarter = 0.25f;  // exact in binary: the times below are exact

// The seconds at which a wall rose and fell on the hatch's cell over `seconds`.
struct WallLog {
    // Times are those at the end of a tick. The cell is looked at only between ticks, so a wall
    // that rose and fell within one tick would not show.
    std::vector<float> rises;
    std::vector<float> falls;
};

// Ticks the controller and records each change between wall and no wall on the cell. The start
// argument only labels the times and does not reach the controller: a start of 5 with 1 second
// gives ticks at 5.25, 5.5, 5.75 and 6.
WallLog RunHatch(HatchSpawnerController& controller, const IQuillonGrid& grid, Vec2Int cell, float seconds,
                 float start = 0.f) {
    WallLog log;
    // Read before the first tick, so a wall left standing by an earlier run is not logged as a new
    // rise.
    bool standing = grid.Item(cell)->GetMechanic<DecorationMechanic>() != nullptr;
    // The end is included, so 1 second makes four ticks. Exact quarters keep the last one from
    // being lost to rounding.
    for (float t = start + Quarter; t <= start + seconds; t += Quarter) {
        controller.TickBoard(Quarter);
        const bool now = grid.Item(cell)->GetMechanic<DecorationMechanic>() != nullptr;
        if (now && !standing) log.rises.push_back(t);
        if (!now && standing) log.falls.push_back(t);
        standing = now;
    }
    return log;
}

// Only the lock and the limit are set here, so the delays and the life of the wall are the
// defaults of HatchSpawnerData.
std::shared_ptr<HatchSpawner> HatchFromData(int spawnLimit) {
    HatchSpawnerData data;
    data.RespawnLock = false;  // a hatch always locks
    data.SpawnLimit = spawnLimit;
    return data.ToModel();
}

}  // namespace

// A spawn limit with the times, in seconds, at which walls must rise and fall within 12 seconds.
struct HatchCase {
    int spawnLimit;
    std::vector<float> rises;
    std::vector<float> falls;
};

class HatchTimingTest : public ::testing::TestWithParam<HatchCase> {};

TEST_P(HatchTimingTest, RaisesWallsByItsDataDefaults) {
    auto grid = MakeGrid(2, 1);
    auto board = std::make_shared<MechanicBoard>(grid);
    auto hatch = HatchFromData(GetParam().spawnLimit);
    // The data asked for no lock, so this shows that ToModel overrides it.
    EXPECT_TRUE(hatch->RespawnLock());
    // Compares the whole set of property bits, so a property gained or lost fails here.
    EXPECT_EQ(ToBits(hatch->Properties()), 4355u);
    grid->Item({0, 0})->AddMechanic(hatch);
    HatchSpawnerController controller(board);
    int activations = 0;
    // Counts rises and falls alike: the unlimited case must reach 3 + 3 = 6, the limited one 2 + 2
    // = 4.
    hatch->OnActivated().Add([&] { ++activations; });
    const WallLog log = RunHatch(controller, *grid, {0, 0}, 12.f);
    EXPECT_EQ(log.rises, GetParam().rises);
    EXPECT_EQ(log.falls, GetParam().falls);
    EXPECT_EQ(activations, static_cast<int>(log.rises.size() + log.falls.size()));
}

// A wall stands for 1 second and the next rises 3 seconds after it falls, a cycle of 4. A limit of
// 0 means no limit, and the rise after 9 would come at 13, outside the run. A limit of 2 ends the
// series after the second wall.
INSTANTIATE_TEST_SUITE_P(Limits, HatchTimingTest,
                         ::testing::Values(HatchCase{0, {1.f, 5.f, 9.f}, {2.f, 6.f, 10.f}},
                                           HatchCase{2, {1.f, 5.f}, {2.f, 6.f}}));

TEST(SpawnersTest, StoppingAHatchTakesItsWallAwayAtOnceAndHoldsIt) {
    auto grid = MakeGrid(1, 1);
    auto board = std::make_shared<MechanicBoard>(grid);
    auto hatch = HatchFromData(0);
    grid->Item({0, 0})->AddMechanic(hatch);
    HatchSpawnerController controller(board);
    // The first wall rises on the fourth tick, at 1 second, so it is standing when the hatch is
    // stopped.
    RunHatch(controller, *grid, {0, 0}, 1.f);
    auto wall = grid->Item({0, 0})->GetMechanic<DecorationMechanic>();
    ASSERT_NE(wall, nullptr);
    EXPECT_EQ(wall->Type(), DecorationType::HatchWall);
    EXPECT_EQ(wall->Size(), (Vec2Int{1, 1}));
    hatch->Stop(4.f);
    // The wall must be gone after a single tick, both from the cell and from the hatch's own
    // reference to its content.
    controller.TickBoard(Quarter);
    EXPECT_EQ(grid->Item({0, 0})->GetMechanic<DecorationMechanic>(), nullptr);
    EXPECT_EQ(hatch->ContentInstance(), nullptr);
    // A second stop restarts the stop time; the countdown does not run meanwhile.
    RunHatch(controller, *grid, {0, 0}, 3.f);
    hatch->Stop(4.f);
    // The first stop has run for 0.25 + 3 seconds and would have only 0.75 left. The new 4 seconds
    // must cover this whole run of 3.75.
    const WallLog held = RunHatch(controller, *grid, {0, 0}, 3.75f);
    EXPECT_TRUE(held.rises.empty());
    // A quarter second of the stop is left, and the usual 3 seconds between a fall and the next
    // rise follow. That makes 3.25 seconds, so one rise fits into 3.5.
    const WallLog after = RunHatch(controller, *grid, {0, 0}, 3.5f);
    EXPECT_EQ(after.rises.size(), 1u);
}

TEST(SpawnersTest, AfterARevivePauseEverySpawnerOfTheKindStandsStillForFiveSeconds) {
    // The knob changed below is static and would carry over into other tests, so the guard is
    // created before the change.
    KnobGuard knobs;
    QuillonGameContext::ReviveBotFreezeTime = 5;
    auto grid = MakeGrid(2, 1);
    auto board = std::make_shared<MechanicBoard>(grid);
    // Two spawners: the freeze is one per controller and must not run down twice as fast.
    auto first = HatchFromData(0);
    auto second = HatchFromData(0);
    grid->Item({0, 0})->AddMechanic(first);
    grid->Item({1, 0})->AddMechanic(second);
    HatchSpawnerController controller(board);
    controller.OnRevive();
    // If each spawner ran the shared freeze down, two of them would end it after 2.5 seconds and a
    // wall would rise at 3.5, inside this run.
    const WallLog frozen = RunHatch(controller, *grid, {0, 0}, 5.f);
    EXPECT_TRUE(frozen.rises.empty());
    // The full second is still there, so the countdown did not run at all during the freeze.
    EXPECT_FLOAT_EQ(first->CountdownTime(), 1.f);
    EXPECT_FLOAT_EQ(second->CountdownTime(), 1.f);
    // Labelled from 5 seconds on: the freeze ends at 5, the untouched countdown takes 1 more, and
    // the wall rises at 6.
    const WallLog after = RunHatch(controller, *grid, {0, 0}, 1.f, 5.f);
    EXPECT_EQ(after.rises, (std::vector<float>{6.f}));
}

TEST(SpawnersTest, AnUnknownTickAnswerIsRefused) {
    auto grid = MakeGrid(1, 1);
    auto hatch = HatchFromData(0);
    grid->Item({0, 0})->AddMechanic(hatch);
    HatchSpawnerController controller(std::make_shared<MechanicBoard>(grid));
    try {
        // Calls the handler directly with a value cast from 7, which it must reject.
        controller.HandleTickResult(*hatch, static_cast<SpawnerTickResult>(7));
        // FAIL records the failure and returns rather than throwing, so the catch below sees only
        // what the controller threw.
        FAIL() << "an unknown answer was accepted";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "SpawnerTickResult '7' is not supported");
    }
}

// The board is the only owner of the hatches; a spawn's announcement takes the next hatch
// off the board, and the walk over the spawners must neither tick nor touch it.
TEST(SpawnersTest, ASpawnThatTakesTheNextSpawnerOffTheBoardIsSafe) {
    auto grid = MakeGrid(3, 1);
    auto board = std::make_shared<MechanicBoard>(grid);
    grid->Item({0, 0})->AddMechanic(HatchFromData(0));
    // Watches the hatch without owning it, so that expiry proves it was really destroyed.
    std::weak_ptr<HatchSpawner> neighbour;
    {
        // The local owner ends with this block, which leaves the board's grid holding the hatch.
        auto second = HatchFromData(0);
        neighbour = second;
        grid->Item({2, 0})->AddMechanic(second);
    }
    board->OnRuntimeCreated().Add([&](const MechanicBoard::MechanicPtr&, Vec2Int) {
        // The lock fails once the hatch is gone, so later announcements do nothing. The reference
        // taken here ends with the if statement and does not prolong the hatch's life beyond it.
        if (auto other = neighbour.lock()) board->RemoveMechanic(other, {2, 0});
    });
    HatchSpawnerController controller(board);
    // Both hatches have the same delay and would be due on the same tick. A wall on (2, 0) would
    // therefore show that the removed one was still served.
    RunHatch(controller, *grid, {0, 0}, 1.f);
    EXPECT_TRUE(neighbour.expired());
    EXPECT_NE(grid->Item({0, 0})->GetMechanic<DecorationMechanic>(), nullptr);
    EXPECT_EQ(grid->Item({2, 0})->GetMechanic<DecorationMechanic>(), nullptr);
}

namespace {

// A bot spawner on (1, 1) of a 3 by 3 board with the warning cells' controller.
template <class TSpawner, class TController>
struct SpawnerBoard {
    explicit SpawnerBoard(std::shared_ptr<TSpawner> s, BotSpawnLock lock = {})
        : grid(MakeGrid(3, 3)),
          board(std::make_shared<MechanicBoard>(grid)),
          controller(board, std::move(lock)),
          warnings(board),
          spawner(std::move(s)) {
        // The spawner goes onto the board after both controllers are built, so they must find it
        // when they tick.
        grid->Item({1, 1})->AddMechanic(spawner);
    }
    // Warnings first: one made in this tick starts counting in the next, so it lasts 1 s.
    void Tick(float delta = Quarter) {
        warnings.TickBoard(delta);
        controller.TickBoard(delta);
    }
    template <class T>
    int Count() const {
        int count = 0;
        // Entries may be null, so they are tested one by one instead of taking the size of the
        // result.
        for (const auto& mechanic : grid->template GetCellMechanics<T>()) count += mechanic ? 1 : 0;
        return count;
    }

    // Members are initialised in the order declared here, and the board needs the grid, as both
    // controllers need the board. Keep this order when adding a member.
    std::shared_ptr<QuillonGrid> grid;
    std::shared_ptr<MechanicBoard> board;
    TController controller;
    PreSpawnerMechanicController warnings;
    std::shared_ptr<TSpawner> spawner;
};

// Configures a spawner directly, without level data. The default limit of 0 leaves the number of
// spawns unlimited.
template <class T>
std::shared_ptr<T> MakeSpawner(float spawnDelay, float respawnDelay, bool respawnLock, int spawnLimit = 0) {
    auto spawner = std::make_shared<T>();
    spawner->Setup(spawnDelay, respawnDelay, respawnLock, spawnLimit);
    return spawner;
}

using SprinklerBoard = SpawnerBoard<SprinklerSpawner, SprinklerSpawnerController>;
using MosquitoBoard = SpawnerBoard<MosquitoSpawner, MosquitoSpawnerController>;

}  // namespace

TEST(SpawnersTest, ABotIsAnnouncedAtTheStartAndComesAfterASecond) {
    SprinklerBoard b(MakeSpawner<SprinklerSpawner>(1.f, 3.f, true));
    // The spawn delay is 1 second and the warning takes up that second, so the warning is due on
    // the very first tick.
    b.Tick();
    auto warning = b.grid->Item({1, 1})->GetMechanic<PreSpawnerMechanic>();
    ASSERT_NE(warning, nullptr);
    // A warning that holds a bot is sensitive; the booster test further down shows the opposite.
    EXPECT_TRUE(warning->IsSensitive());
    EXPECT_EQ(ToBits(warning->Properties()), 135171u);
    EXPECT_EQ(b.Count<SprinklerBot>(), 0);
    // Three ticks bring the warning to 0.75 of its 1 second, so the bot must not be there yet.
    for (int i = 0; i < 3; ++i) b.Tick();
    EXPECT_EQ(b.Count<SprinklerBot>(), 0);
    b.Tick();  // 1 s after the warning
    auto bot = b.grid->Item({1, 1})->GetMechanic<SprinklerBot>();
    ASSERT_NE(bot, nullptr);
    EXPECT_EQ(b.grid->Item({1, 1})->GetMechanic<PreSpawnerMechanic>(), nullptr);
    EXPECT_TRUE(bot->IsAlive());
    EXPECT_EQ(bot->Spawner(), b.spawner);
    EXPECT_EQ(bot->Position(), (Vec2Int{1, 1}));
    // The spawner's cell is locked: the bot's mark does not change it.
    EXPECT_EQ(b.grid->Item({1, 1})->HighlightType(), HighlightType::None);

    // Killed: the next warning 2 s later, the next bot 3 s after the death.
    b.grid->Item({1, 1})->RemoveMechanic(bot);
    // The respawn time counts from this kill.
    bot->Kill();
    // The delay of 3 seconds less the 1 second of warning leaves 2, or eight ticks. Seven bring
    // nothing, the eighth brings the warning, and four more bring the bot, twelve ticks or 3
    // seconds after the death.
    for (int i = 0; i < 7; ++i) b.Tick();
    EXPECT_EQ(b.Count<PreSpawnerMechanic>(), 0);
    b.Tick();
    EXPECT_EQ(b.Count<PreSpawnerMechanic>(), 1);
    for (int i = 0; i < 4; ++i) b.Tick();
    EXPECT_EQ(b.Count<SprinklerBot>(), 1);
}

TEST(SpawnersTest, WithoutRespawnDelayBotsComeAtOnceAndMarkTheirCell) {
    auto grid = MakeGrid(3, 3);
    auto board = std::make_shared<MechanicBoard>(grid);
    auto spawner = MakeSpawner<SprinklerSpawner>(0.f, 0.f, true);
    // With both delays at 0 there is no time for a warning, and the spawner puts the bot down
    // directly. That is why this test needs no warnings controller.
    EXPECT_TRUE(spawner->SpawnImmediately());
    grid->Item({0, 0})->AddMechanic(spawner);
    std::vector<Vec2Int> announced;
    board->OnRuntimeCreated().Add(
        [&](const MechanicBoard::MechanicPtr&, Vec2Int cell) { announced.push_back(cell); });
    SprinklerSpawnerController controller(board);
    controller.TickBoard(Quarter);
    auto bot = grid->Item({0, 0})->GetMechanic<SprinklerBot>();
    ASSERT_NE(bot, nullptr);
    EXPECT_TRUE(bot->IsAlive());
    EXPECT_EQ(grid->Item({0, 0})->GetMechanic<PreSpawnerMechanic>(), nullptr);
    // Exactly one announcement: a warning placed first would have added a second entry.
    EXPECT_EQ(announced, (std::vector<Vec2Int>{{0, 0}}));
}

TEST(SpawnersTest, NoBotComesNearTheEndOfATimedLevelNorInAnUntimedLevel) {
    // The lock's clock reads this variable by reference, so changing it later moves the level
    // time. At 8.5 of 10 seconds only 1.5 remain, less than the 2 the lock asks for.
    float passed = 8.5f;
    SprinklerBoard timed(MakeSpawner<SprinklerSpawner>(1.f, 3.f, true),
                         BotSpawnLock{10.f, 2.f, [&] { return passed; }});
    for (int i = 0; i < 8; ++i) timed.Tick();
    EXPECT_EQ(timed.Count<PreSpawnerMechanic>() + timed.Count<SprinklerBot>(), 0);
    // Now 3 seconds remain, which is enough. The warning comes on the next tick because the delay
    // has long since run out.
    passed = 7.f;
    timed.Tick();
    EXPECT_EQ(timed.Count<PreSpawnerMechanic>(), 1);

    // No timer: no time remains, so nothing ever comes (the clock starts just below 0).
    SprinklerBoard untimed(MakeSpawner<SprinklerSpawner>(0.f, 3.f, false),
                           BotSpawnLock{0.f, 2.f, [] { return -0.99f; }});
    // The remaining time is 0 - (-0.99) = 0.99, still below 2, and the clock stands still, so 10
    // seconds of ticks must bring nothing.
    for (int i = 0; i < 40; ++i) untimed.Tick();
    EXPECT_EQ(untimed.Count<PreSpawnerMechanic>() + untimed.Count<SprinklerBot>(), 0);
}

TEST(SpawnersTest, AtMostThreeMosquitoesAndTheNextComesTheTickAfterADeath) {
    // With no delays and no respawn lock the spawner could add a mosquito at every tick, so only
    // the limit on living ones can hold it back.
    MosquitoBoard b(MakeSpawner<MosquitoSpawner>(0.f, 0.f, false));
    for (int i = 0; i < 40; ++i) {
        b.Tick();
        // Checked after every tick, so passing the limit even briefly fails the test.
        ASSERT_LE(b.controller.MosquitoAliveCount(), 3);
    }
    EXPECT_EQ(b.controller.MosquitoAliveCount(), 3);
    // Nothing in this set-up moves the mosquitoes, so one can still be picked up on the spawner's
    // cell.
    auto mosquito = b.grid->Item({1, 1})->GetMechanic<MosquitoBot>();
    b.grid->Item({1, 1})->RemoveMechanic(mosquito);
    mosquito->Kill();
    // The count falls on the kill itself, without waiting for a tick; the tick below then fills
    // the free place.
    EXPECT_EQ(b.controller.MosquitoAliveCount(), 2);
    b.Tick();
    EXPECT_EQ(b.controller.MosquitoAliveCount(), 3);
}

TEST(SpawnersTest, AMosquitoInItsWarningIsNotCounted) {
    MosquitoBoard b(MakeSpawner<MosquitoSpawner>(1.f, 3.f, false));
    b.Tick();
    EXPECT_EQ(b.Count<PreSpawnerMechanic>(), 1);
    // The count covers mosquitoes on the board, not the one still inside its warning.
    EXPECT_EQ(b.controller.MosquitoAliveCount(), 0);
}

TEST(SpawnersTest, AWarningHoldingABoosterIsNotHeldByTheBotFreeze) {
    PreSpawnerMechanic booster(std::make_shared<SpeedUpMechanic>(5, 25), 1.f);
    EXPECT_FALSE(booster.IsSensitive());
    // Two ticks add up to 1.5 seconds against a delay of 1. The delay must stop at 0 and not go on
    // to -0.5.
    booster.Tick(0.75f);
    booster.Tick(0.75f);
    EXPECT_EQ(booster.Delay(), 0.f);
    EXPECT_TRUE(booster.IsReady());
}

TEST(SpawnersTest, LevelDataReadsTheSpawnersAndBots) {
    // The types must be registered first, because each mechanic in the text is created from its
    // __type name.
    QuillonJsonTypes::Register();
    const char* text = R"({"Version": 3, "Data": {"Cells": [{"Position": "0;0"}, {"Position": "1;0"}],
        "Mechanics": [{"__type": "PlayerControllerMechanicData", "Position": "0;0", "InitialDirection": 4},
                      {"__type": "CompetitorSpawnerData", "Position": "1;0", "PreInstalled": 0.25},
                      {"__type": "HatchSpawnerData", "Position": "1;0", "RespawnLock": false, "LifeTicks": 2},
                      {"__type": "TankBotData", "Position": "1;0"}]}})";
    auto config = Core::Json::Json::Deserialize<LevelConfig>(text);
    ASSERT_NE(config.Data(), nullptr);
    ASSERT_EQ(config.Data()->Mechanics.size(), 4u);
    config.Data()->Validate("Level_1");

    auto player = std::dynamic_pointer_cast<PlayerMechanicData>(config.Data()->Mechanics[0]);
    ASSERT_NE(player, nullptr);
    // The stored number 4 must arrive as Right.
    EXPECT_EQ(player->ToModel()->Direction(), Game::Interface::Quillon::Direction::Right);

    KnobGuard knobs;
    // Set before the competitor is made. With a player speed of 20 and a PreInstalled of 0.25 its
    // speed must be 25, which is 20 * 1.25.
    QuillonGameContext::PlayerSpeed = 20;
    auto competitors = std::dynamic_pointer_cast<CompetitorSpawnerData>(config.Data()->Mechanics[1]);
    ASSERT_NE(competitors, nullptr);
    auto spawner = competitors->ToModel();
    EXPECT_FLOAT_EQ(spawner->CountdownTime(), 0.f);  // spawn delay 1, a second early
    auto competitor = std::dynamic_pointer_cast<CompetitorBot>(spawner->CreateContent());
    ASSERT_NE(competitor, nullptr);
    EXPECT_FLOAT_EQ(competitor->Speed(), 25.f);

    auto hatchData = std::dynamic_pointer_cast<HatchSpawnerData>(config.Data()->Mechanics[2]);
    ASSERT_NE(hatchData, nullptr);
    auto hatch = hatchData->ToModel();
    // The text says false, yet the model locks: the override holds for data read from a level as
    // well.
    EXPECT_TRUE(hatch->RespawnLock());
    EXPECT_EQ(hatch->LifeTicks(), 2);
    EXPECT_NE(std::dynamic_pointer_cast<TankBotData>(config.Data()->Mechanics[3]), nullptr);
}

TEST(SpawnersTest, AStoredDirectionOutsideTheEnumerationWaitsForInput) {
    PlayerMechanicData data;
    // No direction has the value 9, so the model must fall back to None instead of carrying the
    // raw number along.
    data.InitialDirection = static_cast<Game::Interface::Quillon::Direction>(9);
    EXPECT_EQ(data.ToModel()->Direction(), Game::Interface::Quillon::Direction::None);
}

// The board holds the warnings alone; the first hand-over's announcement takes the second
// warning off the board, which must then be neither ticked nor handed over.
TEST(SpawnersTest, AHandOverThatTakesTheNextWarningAwayIsSafe) {
    auto grid = MakeGrid(2, 1);
    auto board = std::make_shared<MechanicBoard>(grid);
    PreSpawnerMechanicController warnings(board);
    // The temporary pointer ends with this statement, so the test keeps no owner of its own.
    board->AddMechanic(std::make_shared<PreSpawnerMechanic>(std::make_shared<MosquitoBot>(), 1.f), {0, 0});
    std::weak_ptr<PreSpawnerMechanic> second;
    {
        auto warning = std::make_shared<PreSpawnerMechanic>(std::make_shared<MosquitoBot>(), 1.f);
        second = warning;
        board->AddMechanic(warning, {1, 0});
    }
    // Subscribed only after both warnings are placed, so placing them cannot trigger the removal.
    board->OnRuntimeCreated().Add([&](const MechanicBoard::MechanicPtr&, Vec2Int) {
        if (auto other = second.lock()) board->RemoveMechanic(other, {1, 0});
    });
    // A single tick as long as the delay makes both warnings due in the same walk, so the second
    // is removed just when its own turn would come.
    warnings.TickBoard(1.f);
    EXPECT_TRUE(second.expired());
    EXPECT_NE(grid->Item({0, 0})->GetMechanic<MosquitoBot>(), nullptr);
    EXPECT_EQ(grid->Item({1, 0})->GetMechanic<MosquitoBot>(), nullptr);
    // Neither the warning nor its bot may remain on the second cell.
    EXPECT_TRUE(grid->Item({1, 0})->IsEmpty());
}
