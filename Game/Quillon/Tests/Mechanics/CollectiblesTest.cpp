/*
 * Covers the pieces a player picks up or meets on the board: coins, cherries, speed-ups,
 * decorations and teleports. Most tests drive a controller directly on a small grid: the mechanic
 * is placed, the controller is initialized, and Tick is called with the piece's cell. Others build
 * a whole level scene or read a level from JSON, to show that controllers, views, events and data
 * classes fit together. Several let a listener change or restart things in the middle of a call,
 * since controllers must survive that.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Apps/LevelSession/LevelAutopilot.h"
#include "Apps/LevelSession/LevelSessionEnd.h"
#include "Core/Events/EventDispatcher.h"
#include "Core/Events/EventHandler.h"
#include "Core/Events/EventLayer.h"
#include "Core/Events/HandlerClass.h"
#include "Core/Events/HandlerTable.h"
#include "Core/Events/HandlesEvents.h"
#include "Core/Items/ConsumablePack.h"
#include "Core/Json/Json.h"
#include "Engine/Container/Injector.h"
#include "Engine/Log/LogCapture.h"
#include "Engine/Random/Generator.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/TemplateRegistry.h"
#include "Game/Interface/GameFlow/GameParams.h"
#include "Game/Interface/Quillon/CoreStateContext.h"
#include "Game/Interface/Quillon/IGameplayWinLoseManager.h"
#include "Game/Quillon/Data/InvalidLevelException.h"
#include "Game/Quillon/Data/LevelData.h"
#include "Game/Quillon/Data/QuillonCoreContextData.h"
#include "Game/Quillon/Data/QuillonJsonTypes.h"
#include "Game/Quillon/Manager/QuillonGameContext.h"
#include "Game/Quillon/Manager/QuillonGameplayManager.h"
#include "Game/Quillon/Mechanics/Cherry/CherryEvent.h"
#include "Game/Quillon/Mechanics/Cherry/CherryGoal.h"
#include "Game/Quillon/Mechanics/Cherry/CherryMechanicController.h"
#include "Game/Quillon/Mechanics/Cherry/CherryMechanicData.h"
#include "Game/Quillon/Mechanics/Cherry/CherrySpawnerController.h"
#include "Game/Quillon/Mechanics/Cherry/CherrySpawnerData.h"
#include "Game/Quillon/Mechanics/Coin/CoinMechanicController.h"
#include "Game/Quillon/Mechanics/Coin/CoinMechanicData.h"
#include "Game/Quillon/Mechanics/ControllerBinding.h"
#include "Game/Quillon/Mechanics/Decoration/DecorationMechanicData.h"
#include "Game/Quillon/Mechanics/PaintBucket/PaintBucketMechanicController.h"
#include "Game/Quillon/Mechanics/PaintBucket/PaintBucketMechanicData.h"
#include "Game/Quillon/Mechanics/Player/PlayerMechanic.h"
#include "Game/Quillon/Mechanics/SpeedUp/SpeedUpGoal.h"
#include "Game/Quillon/Mechanics/SpeedUp/SpeedUpMechanicController.h"
#include "Game/Quillon/Mechanics/SpeedUp/SpeedUpMechanicData.h"
#include "Game/Quillon/Mechanics/StopBlockers/StopBlockersMechanicData.h"
#include "Game/Quillon/Mechanics/Teleport/TeleportMechanicData.h"
#include "Game/Quillon/Model/IJoystickInput.h"
#include "Game/Quillon/QuillonInstaller.h"
#include "Game/Quillon/Tests/GridFixtures.h"
#include "Game/Quillon/Tests/LevelFixtures.h"
#include "Game/Quillon/Tests/LevelSessionFixtures.h"
#include "Game/Quillon/Tests/StepLoop.h"
#include "Game/Quillon/Tests/TestMechanics.h"
#include "Game/Quillon/View/Board/BoardViewPresenter.h"
#include "Game/Quillon/View/Board/QuillonBoardView.h"
#include "Game/Quillon/View/Mechanics/DecorationMechanicTileData.h"

using namespace Game::Quillon;
using namespace Game::Quillon::Testing;
using Engine::Scene::Vec2Int;
using Game::Interface::Quillon::IExternalBoardMechanic;

namespace {

// This cell lies outside the boards used here, so a Tick given it as the piece's cell can never
// match a mechanic's position.
constexpr Vec2Int Away{-5, -5};

// Returns the same object that was put on the board, so a test can hand it to Tick and then look
// for its removal.
std::shared_ptr<CoinMechanic> PlaceCoin(const IQuillonGrid& grid, Vec2Int at, int amount) {
    CoinMechanicData data;
    data.Position = at;
    data.RewardAmount = amount;
    auto coin = data.ToModel();
    grid.Item(at)->AddMechanic(coin);
    return coin;
}

}  // namespace

TEST(Coins, TwoPickupsGiveOneHardRewardOfTheirSum) {
    auto grid = MakeGrid(4, 1);
    const Core::Interface::Items::ItemReference hard("hard-guid", "Hard");
    CoinMechanicController controller(hard);
    // With nothing collected there is no reward at all, not a pack with an amount of zero.
    EXPECT_TRUE(controller.Rewards().empty());

    auto three = PlaceCoin(*grid, {1, 0}, 3);
    auto one = PlaceCoin(*grid, {3, 0}, 1);
    controller.Initialize(*grid);
    std::vector<Vec2Int> collected;
    controller.OnCollected().Add([&](Vec2Int cell) { collected.push_back(cell); });

    controller.Tick(three, *grid, {1, 0});
    // The second coin lies under a paint mark: it is picked up without the piece.
    PaintBucketMechanicController::CreatePaintMechanic(*grid, {3, 0});
    // With the piece off the board, the mark on the cell is the only thing that can trigger this
    // pick-up.
    controller.Tick(one, *grid, Away);

    EXPECT_EQ(collected, (std::vector<Vec2Int>{{1, 0}, {3, 0}}));
    EXPECT_FALSE(grid->Item({1, 0})->GetMechanic<CoinMechanic>());
    const auto rewards = controller.Rewards();
    ASSERT_EQ(rewards.size(), 1u);
    ASSERT_EQ(rewards[0].Packs.size(), 1u);
    auto pack = std::dynamic_pointer_cast<Core::Items::ConsumablePack>(rewards[0].Packs[0]);
    ASSERT_TRUE(pack);
    // The amounts 3 and 1 are merged into a single pack of 4 instead of giving one reward for each
    // coin.
    EXPECT_EQ(pack->Amount(), 4);
    EXPECT_TRUE(pack->Reference() == hard);
    EXPECT_TRUE(rewards[0].Special);
    EXPECT_EQ(controller.RewardSource(), "coins");
}

// The list the controller is handed and the board are the coin's only owners, and a
// listener clears both.
TEST(Coins, SurviveAListenerThatClearsTheirCell) {
    auto grid = MakeGrid(2, 1);
    std::vector<std::shared_ptr<CoinMechanic>> owners{PlaceCoin(*grid, {0, 0}, 2)};
    CoinMechanicController controller({});
    controller.Initialize(*grid);
    // The listener runs inside Tick and drops both owners of the coin. Tick therefore has to keep
    // the coin alive itself for as long as it still reads from it, for example to get its amount.
    controller.OnCollected().Add([&](Vec2Int cell) {
        grid->Item(cell)->ClearMechanics();
        owners.clear();
    });
    // The argument is the very vector element that the listener destroys, so a bare reference to
    // it would dangle after the callback.
    controller.Tick(owners[0], *grid, {0, 0});
    EXPECT_EQ(controller.CollectedCoins(), 2);
    EXPECT_TRUE(owners.empty());
}

// The level scene as the game composes it, the puzzle's installer with the board view, over a
// strip with a coin and a cherry in the piece's way: what the piece picks up leaves the
// board with its view.
TEST(Collectibles, APickedUpCoinOrCherryTakesItsViewOffTheBoard) {
    using Game::Interface::Quillon::Direction;
    auto& scenes = Engine::Scene::SceneManager::Instance();
    auto& templates = Engine::Scene::TemplateRegistry::Instance();
    // Both registries are singletons shared by the whole test process. They are emptied before and
    // after, so that neither earlier nor later tests mix with this scene.
    scenes.Reset();
    templates.Clear();
    {
        // The inner block makes the containers and everything they own go away before the
        // registries are reset for the second time.
        Testing::AppContainers app;
        auto level = RectangleLevel(0, 0, 5, 0);
        level->LevelTime = 60;
        auto coinData = std::make_shared<CoinMechanicData>();
        // The coin lies nearer the start than the cherry, so a piece running right has passed the
        // coin by the time it reaches the cherry.
        coinData->Position = {2, 0};
        level->Mechanics.push_back(coinData);
        auto cherryData = std::make_shared<CherryMechanicData>();
        cherryData->Position = {4, 0};
        level->Mechanics.push_back(cherryData);
        auto params = std::make_shared<Game::Interface::GameFlow::GameParams>("main", 0, "test");
        auto state = std::make_shared<Game::Interface::Quillon::CoreStateContext>(
            std::make_shared<Game::Interface::GameFlow::CoreStateParams>(params));
        // The level travels inside the context data, so it must be set before the scene is
        // installed and its roots are resolved.
        state->SetContextData(std::make_shared<QuillonCoreContextData>(params, level, "Strip"));
        auto scene = app.project->CreateChild("Level");
        auto end = std::make_shared<LevelSessionEnd>();
        // These two bindings come from outside the puzzle's installer and have to be there before
        // ResolveRoots builds the objects that ask for them.
        scene->Bind<Game::Interface::Quillon::CoreStateContext>().FromInstance(state);
        scene->Bind<Game::Interface::Quillon::IGameplayWinLoseManager>().FromInstance(end);
        QuillonInstaller installer;
        scene->Install(installer);
        BindBoardView(*scene);
        scene->ResolveRoots();
        end->Initialize();
        const auto gameplay = scene->Resolve<QuillonGameplayManager>();
        // The returned task is not awaited. The checks right below rely on the grid and its views
        // being there as soon as this call returns; only the start of play needs further frames.
        gameplay->Initialize(*params).Forget();
        const auto board = scene->Resolve<BoardViewPresenter>()->BoardView();
        ASSERT_NE(board, nullptr);
        const auto grid = scene->Resolve<QuillonGameContext>()->Grid();
        const auto coin = grid->Item({2, 0})->GetMechanic<CoinMechanic>();
        const auto cherry = grid->Item({4, 0})->GetMechanic<CherryMechanic>();
        ASSERT_NE(coin, nullptr);
        ASSERT_NE(cherry, nullptr);
        // The view is looked up anew on each call, by cell and mechanic. That is why the same
        // lambda can show first that a view exists and later that it is gone.
        const auto viewOf = [&](Vec2Int cell, const Game::Interface::Quillon::ICellMechanic& mechanic) {
            return board->GetCellView(cell)->GetMechanicView(mechanic);
        };
        ASSERT_NE(viewOf({2, 0}, *coin), nullptr);
        ASSERT_NE(viewOf({4, 0}, *cherry), nullptr);
        // The objects are fetched now because the lookup gives null after the pick-up, and then
        // nothing would be left to test with IsAlive.
        const auto coinObject = viewOf({2, 0}, *coin)->ViewComponent().GetGameObject();
        const auto cherryObject = viewOf({4, 0}, *cherry)->ViewComponent().GetGameObject();

        // At most 600 frames of 1/60 s, that is 10 s, so a level that never starts fails the check
        // below instead of hanging the test.
        for (int frame = 0; frame < 600 && !gameplay->IsStarted(); ++frame) app.loop.Step(1.f / 60.f);
        ASSERT_TRUE(gameplay->IsStarted());
        scene->Resolve<IJoystickInput>()->SetInput(LevelAutopilot::InputFor(Direction::Right), true);
        // The loop ends as soon as the cherry has left the grid, or after another 10 s of game
        // time.
        for (int frame = 0; frame < 600 && grid->Item({4, 0})->GetMechanic<CherryMechanic>(); ++frame)
            app.loop.Step(1.f / 60.f);
        // The coin data sets no amount, so the 1 is the default RewardAmount.
        EXPECT_EQ(scene->Resolve<CoinMechanicController>()->CollectedCoins(), 1);
        EXPECT_EQ(grid->Item({4, 0})->GetMechanic<CherryMechanic>(), nullptr);
        EXPECT_EQ(viewOf({2, 0}, *coin), nullptr);
        EXPECT_EQ(viewOf({4, 0}, *cherry), nullptr);
        // Leaving the cell view is not enough: the scene object must be destroyed too, or it would
        // stay in the scene without an owner on the board.
        EXPECT_FALSE(Engine::Scene::IsAlive(coinObject));
        EXPECT_FALSE(Engine::Scene::IsAlive(cherryObject));
        scene->Teardown();
    }
    scenes.Reset();
    templates.Clear();
}

namespace {

// The cherry goal as the spawner reads it: its target.
struct CherryTarget final : Game::Interface::Quillon::ICountableGoal {
    explicit CherryTarget(int target) : target(target) {}
    int Count() const override { return target; }
    int target;
};

// A level of width x height with `placed` cherries in the first column and a cherry spawner.
struct CherryLevel {
    // The defaults are a spawn delay of 1 s and a respawn delay of 3 s. Tests that want a spawn on
    // the next tick pass 0 for both.
    CherryLevel(int width, int height, int placed, int preInstalled, int maxOnBoard, int spawnDelay = 1,
                int respawnDelay = 3, bool respawnLock = false)
        : grid(MakeGrid(width, height)), board(std::make_shared<MechanicBoard>(grid)), controller(board) {
        // Cherries fill column 0 from the bottom, so `placed` must not exceed the height. They go
        // on before Initialize, which is given the grid with them on it.
        for (int y = 0; y < placed; ++y) grid->Item({0, y})->AddMechanic(std::make_shared<CherryMechanic>());
        CherrySpawnerData data;
        data.PreInstalled = preInstalled;
        data.MaxCountOnBoard = maxOnBoard;
        data.SpawnDelay = spawnDelay;
        data.RespawnDelay = respawnDelay;
        data.RespawnLock = respawnLock;
        spawner = data.ToModel();
        externals.push_back(spawner);
        cherries.Initialize(*grid, externals);
        // Without this link the spawner's controller would not hear of pick-ups and would go on
        // counting collected cherries as lying on the board. The lambda holds `this`, so the level
        // must stay where it was built.
        cherries.OnCollected().Add([this](Vec2Int) { controller.OnCherryCollected(); });
    }

    // Kept apart from the constructor so that a test can choose the goal, or pass null for none.
    // The cherries asked for as pre-installed are spawned within this call.
    void Start(const Game::Interface::Quillon::ICountableGoal* goal) {
        controller.Initialize(externals, random, goal);
    }

    // Counted from the grid itself, so it can be compared with the number the controller keeps.
    int OnBoard() const {
        return static_cast<int>(grid->GetCellMechanics<CherryMechanic>().ToVector().size());
    }

    // Picks up one cherry, as the piece would.
    void CollectOne() {
        // front() needs at least one cherry on the board, so callers make sure of that first.
        auto cherry = grid->GetCellMechanics<CherryMechanic>().ToVector().front();
        cherries.Tick(cherry, *grid, cherry->Position);
    }

    std::shared_ptr<QuillonGrid> grid;
    std::shared_ptr<MechanicBoard> board;
    std::shared_ptr<CherrySpawner> spawner;
    std::vector<std::shared_ptr<IExternalBoardMechanic>> externals;
    // The fixed seed makes the choice of random cells the same on every run.
    Engine::Random::Generator random{42};
    CherryMechanicController cherries;
    // Declared after board because it is constructed from it.
    CherrySpawnerController controller;
};

}  // namespace

TEST(Cherries, PlacedAndSpawnedMakeTheGoalWithAtMostTheMaximumOnBoard) {
    // The pre-installed count of 4 includes the 2 placed cherries, so 2 are spawned at the start.
    // This first filling may exceed the maximum of 3, which limits only later spawns.
    CherryLevel level(6, 6, 2, 4, 3);
    CherryTarget goal(10);
    level.Start(&goal);

    // Two spawned at random cells that held no mechanic at all.
    EXPECT_EQ(level.OnBoard(), 4);
    EXPECT_EQ(level.controller.CherriesOnBoard(), 4);
    EXPECT_EQ(level.spawner->SpawnedContentCount(), 2);
    // A random cell must be empty to be chosen. A second mechanic in any of these cells would mean
    // that a cherry was put on top of something.
    for (const auto& spot : level.grid->GetMechanicSpots<CherryMechanic>()) {
        EXPECT_EQ(spot.Mechanic->Position, spot.Position);
        EXPECT_EQ(level.grid->Item(spot.Position)->Mechanics().size(), 1u);
    }

    // Nothing spawns while 3 or more lie on the board.
    for (int i = 0; i < 600; ++i) level.controller.Tick(0.05f);
    EXPECT_EQ(level.spawner->SpawnedContentCount(), 2);

    // Collect one at a time and let the spawner refill: 8 spawns in all, then no more.
    for (int round = 0; round < 20; ++round) {
        // The first round only goes from 4 down to 3, which is still full. From then on each
        // pick-up leaves room for one more cherry.
        if (level.OnBoard() > 0) level.CollectOne();
        // 100 ticks make 5 s, enough for the longer delay of 3 s to run out within the round.
        for (int i = 0; i < 100; ++i) level.controller.Tick(0.05f);
        EXPECT_LE(level.OnBoard(), 3);
    }
    // The goal of 10 less the 2 placed cherries leaves 8: the 2 from the start and 6 refills.
    // Further rounds must not add to them.
    EXPECT_EQ(level.spawner->SpawnedContentCount(), 8);
}

TEST(Cherries, WithoutAGoalTheSpawnerLogsAndNeverSpawns) {
    Engine::Log::LogCapture log;
    // Three pre-installed cherries and a zero spawn delay would give spawns at once if the missing
    // goal did not stop them.
    CherryLevel level(4, 4, 1, 3, 5, 0);
    level.Start(nullptr);
    for (int i = 0; i < 100; ++i) level.controller.Tick(0.1f);
    // The message comes once from the start and is not repeated by the 100 ticks.
    EXPECT_EQ(log.Count("[CherrySpawnerController] Cherry goal not found"), 1);
    EXPECT_EQ(level.OnBoard(), 1);
}

TEST(Cherries, AGoalMetByThePlacedCherriesMeansNoMoreCherries) {
    // Four are asked for as pre-installed, but the goal of 2 is already covered by the placed
    // ones, and the goal wins.
    CherryLevel level(4, 4, 2, 4, 5, 0, 0);
    CherryTarget goal(2);
    level.Start(&goal);
    // After this pick-up one cherry is collected and one still lies on the board. Collected
    // cherries go on counting towards the goal, so no replacement is due even with zero delays.
    level.CollectOne();
    for (int i = 0; i < 100; ++i) level.controller.Tick(0.1f);
    EXPECT_EQ(level.spawner->SpawnedContentCount(), 0);
    EXPECT_EQ(level.OnBoard(), 1);
}

TEST(Cherries, ASpawnWithNoFreeCellIsSkippedAndTriedAgain) {
    // Two cells, both taken by the placed cherries.
    CherryLevel level(1, 2, 2, 0, 5, 0, 0);
    CherryTarget goal(5);
    level.Start(&goal);
    level.controller.Tick(0.1f);
    EXPECT_EQ(level.spawner->SpawnedContentCount(), 0);
    // The cell still holds only its own cherry: a spawn on a full board must not stack a second
    // one.
    EXPECT_FALSE(level.grid->Item({0, 0})->Mechanics().size() > 1);

    level.CollectOne();
    level.controller.Tick(0.1f);
    // The skipped attempt was neither counted nor given up. As soon as a cell is free, the next
    // tick spawns there.
    EXPECT_EQ(level.spawner->SpawnedContentCount(), 1);
    EXPECT_EQ(level.OnBoard(), 2);
}

TEST(Cherries, TheSpawnerStandsStillForTheReviveFreeze) {
    // The freeze time below is a static shared by all tests, so the guard is set up before it is
    // changed.
    KnobGuard knobs;
    QuillonGameContext::ReviveBotFreezeTime = 5;
    CherryLevel level(4, 4, 0, 0, 5);
    CherryTarget goal(10);
    level.Start(&goal);
    level.controller.OnRevive();
    // 20 ticks of 0.25 s are exactly the 5 s of the freeze. A quarter is exact in binary, so the
    // sum carries no rounding error.
    for (int i = 0; i < 20; ++i) level.controller.Tick(0.25f);
    EXPECT_EQ(level.spawner->SpawnedContentCount(), 0);
    // Then the spawn delay of 1 s runs.
    for (int i = 0; i < 4; ++i) level.controller.Tick(0.25f);
    // The freeze does not use up the spawn delay: the cherry comes after 5 + 1 s, not when the
    // freeze ends.
    EXPECT_EQ(level.spawner->SpawnedContentCount(), 1);
    EXPECT_EQ(level.OnBoard(), 1);
}

// The controller is the only owner of the spawner, and a listener of the creation event
// starts the level anew, which drops it: the spawn under way completes.
TEST(Cherries, SpawnSurvivesAListenerThatStartsTheLevelAnew) {
    CherryLevel level(3, 3, 0, 2, 5);
    CherryTarget goal(3);
    // A weak pointer watches the spawner without becoming one more owner.
    std::weak_ptr<CherrySpawner> spawner = level.spawner;
    int created = 0;
    // This runs while the outer Initialize is still spawning, so the controller is entered a
    // second time from within its own call, now without externals or a goal.
    level.board->OnRuntimeCreated().Add([&](const auto&, Vec2Int) {
        ++created;
        level.controller.Initialize({}, level.random, nullptr);
    });
    // The constructor handed the list with the spawner to this controller as well; initializing it
    // with an empty list makes it let go.
    level.cherries.Initialize(*level.grid, {});
    // The level's own references are given up too: the list moves into a local variable and the
    // direct pointer is reset.
    auto externals = std::move(level.externals);
    level.spawner.reset();
    level.controller.Initialize(externals, level.random, &goal);
    externals.clear();
    // Two cherries were asked for as pre-installed, but the restart after the first one ends the
    // outer round, so no second one follows.
    EXPECT_EQ(created, 1);
    // The local list has been cleared by now, so any owner still left would be the controller
    // holding on to the old spawner after its restart.
    EXPECT_TRUE(spawner.expired());
    // The cherry whose creation caused the restart stays on the board.
    EXPECT_EQ(level.OnBoard(), 1);
}

TEST(Decorations, CoverTheirSizeFromTheBaseCell) {
    DecorationMechanicData data;
    data.Type = DecorationType::DoubleHorizontal;
    data.Size = {2, 1};
    auto wall = data.ToModel();
    EXPECT_EQ(ToBits(wall->Properties()), 389u);
    // The size 2 x 1 gives the offsets (0, 0) and (1, 0), which are added to the base cell (3, 4).
    EXPECT_EQ(wall->GetAbsolutePoints({3, 4}).ToVector(), (std::vector<Vec2Int>{{3, 4}, {4, 4}}));
    // The points run column by column: y changes fastest, x slowest.
    EXPECT_EQ(DecorationMechanic(DecorationType::Wall01, {2, 2}).GetPoints().ToVector(),
              (std::vector<Vec2Int>{{0, 0}, {0, 1}, {1, 0}, {1, 1}}));
    // A width of zero covers no cell, whatever the height.
    EXPECT_TRUE(DecorationMechanic(DecorationType::Wall01, {0, 3}).GetPoints().ToVector().empty());

    // The first tile of the type; a type without an entry draws no tile.
    DecorationMechanicTileData tiles;
    auto first = std::make_shared<Engine::Render::Tile>();
    // The type occurs twice on purpose, behind an entry of another type: the lookup must skip the
    // other type and stop at the first match.
    tiles.SetTiles({{DecorationType::Wall02, std::make_shared<Engine::Render::Tile>()},
                    {DecorationType::DoubleHorizontal, first},
                    {DecorationType::DoubleHorizontal, std::make_shared<Engine::Render::Tile>()}});
    EXPECT_EQ(tiles.GetTile(*wall), first);
    EXPECT_EQ(tiles.GetTile(DecorationMechanic(DecorationType::HatchWall)), nullptr);
}

TEST(Teleports, ALoneTeleportIsRefusedAtLoadNamingTheLevel) {
    auto level = RectangleLevel(0, 0, 3, 3);
    const auto teleport = [&](Vec2Int at, TeleportMechanicGroupType group) {
        auto data = std::make_shared<TeleportMechanicData>();
        data->Position = at;
        data->GroupType = group;
        level->Mechanics.push_back(data);
    };
    teleport({0, 0}, TeleportMechanicGroupType::Group1);
    teleport({3, 3}, TeleportMechanicGroupType::Group1);
    // A complete pair passes, so the failure below can come only from the teleport added after it.
    EXPECT_NO_THROW(level->Validate("Level_12"));
    teleport({2, 1}, TeleportMechanicGroupType::Group2);
    // The exception is caught by hand because its text is checked as well, not just its type.
    try {
        level->Validate("Level_12");
        // Reached only if Validate did not throw. FAIL leaves the test by returning, so the catch
        // below does not swallow it.
        FAIL() << "a lone teleport was accepted";
    } catch (const InvalidLevelException& error) {
        EXPECT_STREQ(error.what(), "Level 'Level_12': teleport at (2, 1) of Group2 has no partner");
    }
}

TEST(LevelFile, ReadsTheBoardPiecesAndTheirGoals) {
    // Has to come before the parsing, because the "__type" names in the JSON are turned into
    // objects of the matching data classes.
    QuillonJsonTypes::Register();
    LevelData level;
    Core::Json::Json::PopulateObject(R"({
        "Cells": [{"Position": "0;0"}, {"Position": "1;0"}],
        "Mechanics": [
            {"__type": "PaintBucketMechanicData", "Position": "0;0", "Radius": 4, "IsInfinite": true,
             "RespawnPosition": ["1;0", "0;0"], "RespawnLimit": 2},
            {"__type": "SpeedUpMechanicData", "Position": "1;0"},
            {"__type": "StopBlockersMechanicData", "Position": "1;0", "Duration": 7},
            {"__type": "CoinMechanicData", "Position": "1;0", "RewardAmount": 3},
            {"__type": "DecorationMechanicData", "Position": "0;0", "DecorationType": 9, "Size": "2;1"},
            {"__type": "TeleportMechanicData", "Position": "0;0", "GroupType": 2},
            {"__type": "TeleportMechanicData", "Position": "1;0", "GroupType": 2},
            {"__type": "PlayerControllerMechanicData", "Position": "1;0"}],
        "ExternalMechanics": [{"__type": "CherrySpawnerData", "PreInstalled": 4, "MaxCountOnBoard": 3}],
        "Goals": [{"__type": "CherryGoal", "count": 10}, {"__type": "SpeedUpGoal", "count": 2}]})",
                                     level);
    // The list keeps the order of the JSON, which the indices below depend on.
    ASSERT_EQ(level.Mechanics.size(), 8u);
    auto bucket = std::dynamic_pointer_cast<PaintBucketMechanicData>(level.Mechanics[0])->ToModel();
    EXPECT_EQ(bucket->Radius(), 4);
    EXPECT_TRUE(bucket->IsInfinite);
    // Cells are written as "x;y" strings, and the order of the list is kept: (1, 0) stays first.
    EXPECT_EQ(bucket->RespawnPositions, (std::vector<Vec2Int>{{1, 0}, {0, 0}}));
    EXPECT_EQ(bucket->RespawnLimit, 2);
    // Written back in the same form.
    const std::string written =
        Core::Json::Json::Serialize(*std::dynamic_pointer_cast<PaintBucketMechanicData>(level.Mechanics[0]));
    // Cells must go out as "x;y" strings again, so that a saved level can be read by the same
    // code.
    EXPECT_NE(written.find(R"("RespawnPosition":["1;0","0;0"])"), std::string::npos) << written;
    auto speedUp = std::dynamic_pointer_cast<SpeedUpMechanicData>(level.Mechanics[1])->ToModel();
    // The JSON gives this entry only a position, so 5 and 25 are the defaults of the data class.
    EXPECT_EQ(speedUp->SpeedUpCellCount(), 5);
    EXPECT_EQ(speedUp->SpeedUpPercent(), 25);
    // ToModel carries the cell from the data over to the mechanic.
    EXPECT_EQ(speedUp->Position, (Vec2Int{1, 0}));
    EXPECT_FLOAT_EQ(
        std::dynamic_pointer_cast<StopBlockersMechanicData>(level.Mechanics[2])->ToModel()->Duration(), 7.f);
    EXPECT_EQ(std::dynamic_pointer_cast<CoinMechanicData>(level.Mechanics[3])->ToModel()->Amount(), 3);
    auto wall = std::dynamic_pointer_cast<DecorationMechanicData>(level.Mechanics[4])->ToModel();
    // The type is stored as a number in the file: 9 stands for DoubleHorizontal. Renumbering the
    // enum would change the walls of saved levels.
    EXPECT_EQ(wall->Type(), DecorationType::DoubleHorizontal);
    EXPECT_EQ(wall->Size(), (Vec2Int{2, 1}));
    // The stored 2 means Group3, since the numbers start at zero while the names start at one.
    EXPECT_EQ(std::dynamic_pointer_cast<TeleportMechanicData>(level.Mechanics[5])->GroupType,
              TeleportMechanicGroupType::Group3);
    auto spawner = std::dynamic_pointer_cast<CherrySpawnerData>(level.ExternalMechanics.at(0))->ToModel();
    EXPECT_EQ(spawner->PreInstalled(), 4);
    EXPECT_EQ(spawner->MaxCountOnBoard(), 3);
    ASSERT_EQ(level.Goals.size(), 2u);
    // The key is written "count" in lower case here, although the member is Count.
    EXPECT_EQ(std::dynamic_pointer_cast<CherryGoal>(level.Goals[0])->Count, 10);
    EXPECT_TRUE(std::dynamic_pointer_cast<SpeedUpGoal>(level.Goals[1]));
    // The two teleports share a group, so each has its partner and the level is accepted.
    EXPECT_NO_THROW(level.Validate("Level_3"));
}

TEST(Boosters, ASpeedUpIsActivatedAtItsCell) {
    auto grid = MakeGrid(2, 1);
    SpeedUpMechanicController boosters;
    std::vector<Vec2Int> cells;
    boosters.OnActivated().Add([&](SpeedUpMechanic&, Vec2Int cell) { cells.push_back(cell); });
    auto booster = std::make_shared<SpeedUpMechanic>(5, 25);
    // The booster is never added to the grid. The controller compares this position with the
    // piece's cell, so it has to be set by hand.
    booster->Position = {1, 0};
    // The piece stands one cell away, so nothing may happen yet.
    boosters.Tick(booster, *grid, {0, 0});
    EXPECT_TRUE(cells.empty());
    boosters.Tick(booster, *grid, {1, 0});
    EXPECT_EQ(cells, (std::vector<Vec2Int>{{1, 0}}));
}

namespace {

class CherryRecorder final : public Core::Events::HandlesEvents<CherryRecorder> {
public:
    static void DeclareHandlers(Core::Events::HandlerTable<CherryRecorder>& t) {
        // The handler receives the event's "CellPosition" value, so the tests can check where a
        // cherry was collected and not just that one was.
        t.On(CherryEvent::COLLECTED, &CherryRecorder::OnCollected, 0, "CellPosition");
    }
    void Inject(Engine::Container::Injector&) {}
    void OnCollected(Vec2Int cell) { cells.push_back(cell); }
    std::vector<Vec2Int> cells;
};

}  // namespace

// The event goes out once per cherry, with its cell; a controller without a dispatcher only
// tells its own listeners.
TEST(Cherries, APickUpIsAnnouncedAtTheCherrysCell) {
    auto dispatcher = std::make_shared<Core::Events::EventDispatcher>();
    auto recorder = std::make_shared<CherryRecorder>();
    std::shared_ptr<Core::Events::IEventHandlerOwner> owner = recorder;
    // There is no container in this test to hook the recorder up, so each handler method it
    // declares is added to the dispatcher by hand.
    owner->EventHandlerClass().ForEachTopDown([&](const Core::Events::HandleMethodInfo& method) {
        dispatcher->AddListener(Core::Events::EventHandler(owner, "Level", method));
    });
    auto grid = MakeGrid(2, 2);
    for (Vec2Int cell : {Vec2Int{1, 1}, Vec2Int{0, 1}})
        grid->Item(cell)->AddMechanic(std::make_shared<CherryMechanic>());
    CherryMechanicController cherries(dispatcher);
    cherries.Initialize(*grid, {});
    auto first = grid->Item({1, 1})->GetMechanic<CherryMechanic>();
    // A Tick for a cherry on another cell than the piece's must leave it alone and send nothing.
    cherries.Tick(first, *grid, {0, 0});
    EXPECT_TRUE(recorder->cells.empty());
    cherries.Tick(first, *grid, {1, 1});
    EXPECT_EQ(recorder->cells, (std::vector<Vec2Int>{{1, 1}}));
    EXPECT_TRUE(grid->Item({1, 1})->IsEmpty());

    // This controller gets no dispatcher. It must still pick up the cherry and call its own
    // listeners, without going through a missing dispatcher.
    CherryMechanicController alone;
    alone.Initialize(*grid, {});
    int collected = 0;
    alone.OnCollected().Add([&](Vec2Int) { ++collected; });
    alone.Tick(grid->Item({0, 1})->GetMechanic<CherryMechanic>(), *grid, {0, 1});
    EXPECT_EQ(collected, 1);
    // The count is still 1 from the first cherry, so the second pick-up sent no event.
    EXPECT_EQ(recorder->cells.size(), 1u);
}

// Made and called by the level as its controller of cherries: the piece is found once, and a
// cherry is picked up when the piece stands on its cell.
TEST(Cherries, TheLevelsControllerPicksUpWhereThePieceStands) {
    LevelScene scene(RectangleLevel(0, 0, 2, 0));
    scene.context->Prepare(1);
    scene.container->Bind<QuillonGameContext>().FromInstance(scene.context);
    // Attached before the recorder and the controller are instantiated: the recorder is not
    // registered by hand here, so it relies on the layer to receive events.
    auto dispatcher = Core::Events::AttachEventLayer(*scene.container);
    auto recorder = scene.container->Instantiate<CherryRecorder>();
    const auto grid = scene.context->Grid();
    auto piece = std::make_shared<PlayerMechanic>(Game::Interface::Quillon::Direction::Right);
    grid->RequireCell({0, 0})->AddMechanic(piece);
    auto cherry = std::make_shared<CherryMechanic>();
    grid->RequireCell({1, 0})->AddMechanic(cherry);
    auto binding = std::make_shared<ControllerBinding<CherryMechanic, CherryMechanicController>>(
        scene.container->Instantiate<CherryMechanicController>());
    // The piece must already be on the grid, because it is looked up here once and not again on
    // later ticks.
    binding->Initialize();
    // The cherry was added without a position, so this value was filled in from its cell during
    // Initialize.
    EXPECT_EQ(cherry->Position, (Vec2Int{1, 0}));
    // The binding's Tick takes a time step and no cell; where the piece stands comes from the
    // piece found earlier.
    binding->Tick(cherry, 0.1f);
    EXPECT_TRUE(recorder->cells.empty());
    // The move is made in both places, in the grid's cells and in the piece's own position, so
    // that the two agree when the next tick looks for it.
    grid->Item({0, 0})->RemoveMechanic(piece);
    grid->Item({1, 0})->AddMechanic(piece);
    piece->SetPosition({1, 0});
    binding->Tick(cherry, 0.1f);
    EXPECT_EQ(recorder->cells, (std::vector<Vec2Int>{{1, 0}}));
    // The one mechanic left is the piece: the cherry has gone and the piece was not removed with
    // it.
    EXPECT_EQ(grid->Item({1, 0})->Mechanics().size(), 1u);
    scene.container->Teardown();
}
