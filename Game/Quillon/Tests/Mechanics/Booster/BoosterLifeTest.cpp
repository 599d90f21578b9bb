/*
 * Follows a speed-up booster through its life on a small board: firing when the piece enters its
 * cell, leaving, warning, coming back, and going for good once its limit is spent. BoosterBoard
 * stands in for the running level, and its Step plays one tick in a fixed order: the booster's own
 * tick while it lies on the grid, then the controller's recharge, then the warning cells. Time
 * passes only through Step, so delays are measured by counting calls. The last test uses level
 * data alone and checks how listed respawn cells are validated.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Core/Events/EventDispatcher.h"
#include "Core/Events/EventHandler.h"
#include "Core/Events/HandlerTable.h"
#include "Core/Events/HandlesEvents.h"
#include "Game/Quillon/Data/InvalidLevelException.h"
#include "Game/Quillon/Data/LevelData.h"
#include "Game/Quillon/Data/QuillonJsonTypes.h"
#include "Game/Quillon/Mechanics/Booster/BoosterEvent.h"
#include "Game/Quillon/Mechanics/PreSpawner/PreSpawnerMechanicController.h"
#include "Game/Quillon/Mechanics/SpeedUp/SpeedUpMechanicController.h"
#include "Game/Quillon/Mechanics/SpeedUp/SpeedUpMechanicData.h"
#include "Game/Quillon/Tests/GameplayFixtures.h"
#include "Game/Quillon/Tests/GridFixtures.h"
#include "Game/Quillon/Tests/LevelFixtures.h"
#include "Game/Quillon/Tests/TestMechanics.h"

using namespace Game::Quillon;
using namespace Game::Quillon::Testing;
using Engine::Scene::Vec2Int;

namespace {

constexpr float Frame = 0.1f;
// Lies off the board, so a step with it means that the piece is on no booster.
const Vec2Int Away{-5, -5};

class RecordingBoosterAnalytics final : public IBoosterAnalytics {
public:
    void TrackBoosterEvent(std::string_view eventName, std::string_view bonusName) override {
        events.push_back(std::string(eventName) + " " + std::string(bonusName));
    }
    std::vector<std::string> events;
};

class ActivationCounter final : public Core::Events::HandlesEvents<ActivationCounter> {
public:
    static void DeclareHandlers(Core::Events::HandlerTable<ActivationCounter>& t) {
        t.On(BoosterEvent::ACTIVATED, &ActivationCounter::OnActivated, 0, "CellPosition");
    }
    void OnActivated(Vec2Int cell) { cells.push_back(cell); }
    std::vector<Vec2Int> cells;
};

// A 3 x 1 board with one speed-up booster at (1, 0), its controller wired to a board, a
// dispatcher and an analytics recorder, and the warning cells' controller.
struct BoosterBoard {
    explicit BoosterBoard(std::function<void(SpeedUpMechanic&)> configure = {}, int width = 3)
        : grid(MakeGrid(width, 1)),
          board(std::make_shared<MechanicBoard>(grid)),
          context(std::make_shared<QuillonGameContext>()),
          warnings(board),
          controller(std::weak_ptr<PlayerMechanic>()) {
        booster = std::make_shared<SpeedUpMechanic>(3, 50);
        if (configure) configure(*booster);
        grid->Item({1, 0})->AddMechanic(booster);
        RegisterHandlers(dispatcher, counter);
        controller.SetLevel({board, context, dispatcher, analytics});
        controller.Initialize();
    }
    // One level tick with the piece at the given cell.
    void Step(Vec2Int player) {
        // A recharging booster is off the grid and gets no entry tick; the controller-wide tick
        // below counts its delay instead. The search covers the whole grid, because a booster
        // without a fixed position may return to another cell.
        if (grid->GetCellPosition(booster) != IQuillonGrid::NotFound)
            controller.Tick(booster, *grid, player, Frame);
        controller.Tick(Frame);
        warnings.TickBoard(Frame);
    }
    bool OnBoard() const { return grid->Item({1, 0})->GetMechanic<SpeedUpMechanic>() == booster; }
    bool WarningShown() const {
        return grid->Item(booster->Position)->GetMechanic<PreSpawnerMechanic>() != nullptr;
    }

    std::shared_ptr<QuillonGrid> grid;
    std::shared_ptr<MechanicBoard> board;
    std::shared_ptr<QuillonGameContext> context;
    std::shared_ptr<Core::Events::EventDispatcher> dispatcher =
        std::make_shared<Core::Events::EventDispatcher>();
    std::shared_ptr<ActivationCounter> counter = std::make_shared<ActivationCounter>();
    std::shared_ptr<RecordingBoosterAnalytics> analytics = std::make_shared<RecordingBoosterAnalytics>();
    PreSpawnerMechanicController warnings;
    SpeedUpMechanicController controller;
    std::shared_ptr<SpeedUpMechanic> booster;
};

}  // namespace

TEST(BoosterLife, ADefaultBoosterFiresOncePerEntryOfThePiece) {
    BoosterBoard level;
    level.Step({1, 0});
    level.Step({1, 0});
    level.Step({1, 0});
    EXPECT_EQ(level.counter->cells, (std::vector<Vec2Int>{{1, 0}}));
    EXPECT_EQ(level.analytics->events, (std::vector<std::string>{"bonus_activate BonusSpeedUp"}));
    // Stepping off arms the booster again: three ticks on the cell fired once, and the new entry
    // makes two.
    level.Step({2, 0});
    level.Step({1, 0});
    EXPECT_EQ(level.counter->cells.size(), 2u);
    EXPECT_EQ(level.analytics->events.size(), 2u);
    EXPECT_TRUE(level.OnBoard());
}

TEST(BoosterLife, ARespawningBoosterLeavesAtOnceAndWarnsBeforeItComesBack) {
    BoosterBoard level([](SpeedUpMechanic& b) { b.RespawnDelay = 3.f; });
    level.Step({1, 0});
    EXPECT_FALSE(level.OnBoard());
    EXPECT_EQ(level.counter->cells.size(), 1u);
    float warnedAt = -1.f, backAt = -1.f;
    // Each round is 0.1 s, so 60 rounds allow 6 s for a return due near 3 + 1 = 4 s. A time left
    // at -1 fails the checks below. The entry step has already run the recharge tick once, so
    // times may come a frame early, which the tolerance of 0.15 allows.
    for (int i = 1; i <= 60 && backAt < 0.f; ++i) {
        level.Step(Away);
        const float t = static_cast<float>(i) * Frame;
        if (warnedAt < 0.f && level.WarningShown()) {
            warnedAt = t;
            EXPECT_EQ(level.analytics->events.back(), "bonus_generate BonusSpeedUp");
        }
        if (level.OnBoard()) backAt = t;
    }
    EXPECT_NEAR(warnedAt, 3.f, 0.15f);
    EXPECT_NEAR(backAt - warnedAt, 1.f, 0.15f);
    EXPECT_EQ(level.analytics->events,
              (std::vector<std::string>{"bonus_activate BonusSpeedUp", "bonus_generate BonusSpeedUp"}));
    // Back in its idle state: the next entry fires it again.
    level.Step({1, 0});
    EXPECT_EQ(level.counter->cells.size(), 2u);
}

struct LimitCase {
    const char* name;
    float respawnDelay;
    int respawnLimit;
    int usesBeforeGone;
};

class BoosterLimit : public ::testing::TestWithParam<LimitCase> {};

TEST_P(BoosterLimit, ANonInfiniteBoosterIsGoneAfterItsLastUse) {
    const LimitCase c = GetParam();
    BoosterBoard level([&](SpeedUpMechanic& b) {
        b.IsInfinite = false;
        b.RespawnDelay = c.respawnDelay;
        b.RespawnLimit = c.respawnLimit;
    });
    int uses = 0;
    for (int round = 0; round < 6; ++round) {
        // Forty steps are 4 s, enough for a 2 s delay and the 1 s warning; a booster still missing
        // then counts as gone. Six rounds are more than the largest expected number of uses, 3, so
        // a booster that ignores its limit is caught.
        for (int i = 0; i < 40 && !level.OnBoard(); ++i) level.Step(Away);
        if (!level.OnBoard()) break;
        level.Step({1, 0});
        ++uses;
        // Takes the piece off the cell, so that the next round is a new entry for a booster that
        // stays on the board.
        level.Step(Away);
    }
    EXPECT_EQ(uses, c.usesBeforeGone);
    EXPECT_FALSE(level.OnBoard());
    EXPECT_TRUE(level.controller.RechargingMechanics().empty());
}

// Without a delay the limit counts uses, and 0 still allows one. With a delay it counts returns,
// so the uses are limit + 1: a limit of 1 gives the first use, one return and a second use.
INSTANTIATE_TEST_SUITE_P(Cases, BoosterLimit,
                         ::testing::Values(LimitCase{"StaysForThree", 0.f, 3, 3},
                                           LimitCase{"LimitOne", 0.f, 1, 1},
                                           LimitCase{"LimitZero", 0.f, 0, 1},
                                           LimitCase{"ReturnsOnce", 2.f, 1, 2},
                                           LimitCase{"NeverReturns", 2.f, 0, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// With no cell to return to, the booster is not dropped at (0, 0): it tries again at its
// next return and comes back once a cell is free.
TEST(BoosterLife, AReturningBoosterWithNoFreeCellWaitsForTheNextReturn) {
    BoosterBoard level([](SpeedUpMechanic& b) {
        b.FixedPosition = false;
        b.RespawnDelay = 2.f;
    });
    const auto fill = [&](Vec2Int cell) {
        auto item = WalkableItem();
        level.grid->Item(cell)->AddMechanic(item);
        return item;
    };
    auto left = fill({0, 0});
    auto right = fill({2, 0});
    level.Step({1, 0});
    // The booster has left (1, 0) by now, so the third item takes the last free cell. The 25 steps
    // are 2.5 s and pass the 2 s delay once; the failed return shows no warning and is not counted
    // as a spawn.
    auto middle = fill({1, 0});
    for (int i = 0; i < 25; ++i) level.Step(Away);
    for (Vec2Int cell : level.grid->GetAllPositions())
        EXPECT_EQ(level.grid->Item(cell)->GetMechanic<PreSpawnerMechanic>(), nullptr);
    EXPECT_EQ(level.controller.RechargingMechanics().size(), 1u);
    EXPECT_EQ(level.booster->SpawnedCount(), 0);
    EXPECT_EQ(level.analytics->events.size(), 1u);

    level.grid->Item({2, 0})->RemoveMechanic(right);
    // Together with the first 25 steps this makes 6 s, room for a second 2 s wait and the 1 s
    // warning.
    for (int i = 0; i < 35; ++i) level.Step(Away);
    EXPECT_EQ(level.grid->Item({2, 0})->GetMechanic<SpeedUpMechanic>(), level.booster);
    EXPECT_EQ(level.booster->Position, (Vec2Int{2, 0}));
    EXPECT_EQ(level.analytics->events.back(), "bonus_generate BonusSpeedUp");
}

TEST(BoosterLife, ListedRespawnCellsOffTheBoardAreRefusedAtLoad) {
    QuillonJsonTypes::Register();
    auto level = RectangleLevel(0, 0, 3, 3);
    auto data = std::make_shared<SpeedUpMechanicData>();
    data->Position = {1, 1};
    data->RespawnPosition = {{3, 3}};
    level->Mechanics.push_back(data);
    // Both corners belong to the rectangle, so (3, 3) is its last cell and (4, 0) is one column
    // too far. The level shares data, so the next Validate sees the new list, and its message
    // names the bad cell although a valid one comes first.
    EXPECT_NO_THROW(level->Validate("Level_4"));
    data->RespawnPosition = {{3, 3}, {4, 0}};
    try {
        level->Validate("Level_4");
        FAIL() << "a respawn cell off the board was accepted";
    } catch (const InvalidLevelException& error) {
        EXPECT_STREQ(error.what(),
                     "Level 'Level_4': SpeedUpMechanicData at (1, 1) respawns off the board at (4, 0)");
    }
}
