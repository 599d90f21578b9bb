/*
 * Checks the paint bucket, the speed-up and the stop-blockers booster by ticking their controllers
 * by hand. A tick gets the booster, the grid and the piece's cell, and fires on the piece's entry
 * or, as one test shows, on an activating paint mark. The bucket works in two stages: its tick
 * lays marks on the cells it can see, and later ticks of those marks clean them. Its switches are
 * static members of the controller, so they must be set before the call that reads them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "Game/Quillon/Mechanics/Paint/PaintMechanic.h"
#include "Game/Quillon/Mechanics/Paint/PaintMechanicController.h"
#include "Game/Quillon/Mechanics/PaintBucket/PaintBucketMechanicController.h"
#include "Game/Quillon/Mechanics/PaintBucket/PaintBucketMechanicData.h"
#include "Game/Quillon/Mechanics/SpeedUp/SpeedUpMechanicController.h"
#include "Game/Quillon/Mechanics/SpeedUp/SpeedUpMechanicData.h"
#include "Game/Quillon/Mechanics/StopBlockers/IStopBlockerSensitive.h"
#include "Game/Quillon/Mechanics/StopBlockers/StopBlockersMechanicController.h"
#include "Game/Quillon/Mechanics/StopBlockers/StopBlockersMechanicData.h"
#include "Game/Quillon/Tests/GridFixtures.h"
#include "Game/Quillon/Tests/StepLoop.h"
#include "Game/Quillon/Tests/TestMechanics.h"

using namespace Game::Quillon;
using namespace Game::Quillon::Testing;
using Engine::Scene::Vec2Int;
using Game::Interface::Quillon::CellMechanicProperty;
using Game::Interface::Quillon::HighlightType;

namespace {

constexpr Vec2Int Away{-5, -5};

// The bucket's switches are process-wide: each test starts from the defaults.
class PaintBucket : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    static void Reset() {
        PaintBucketMechanicController::CheatRadius = 2;
        PaintBucketMechanicController::ActivateBoosters = false;
        PaintBucketMechanicController::CheckWalls = false;
    }

    // The radius given here counts only after a test has cleared CheatRadius, which Reset sets to
    // 2.
    static std::shared_ptr<PaintBucketMechanic> Bucket(Vec2Int at, int radius) {
        PaintBucketMechanicData data;
        data.Position = at;
        data.Radius = radius;
        return data.ToModel();
    }
};

}  // namespace

TEST_F(PaintBucket, InACornerPaintsTheValidPartOfItsSquareInOrder) {
    auto grid = MakeGrid(5, 5);
    // Radius 2 around (0, 0) spans -2 to 2 on both axes. The board keeps 0 to 2, which is 3 x 3 =
    // 9 cells, less the bucket's own = 8, ordered by x and then by y.
    const std::vector<Vec2Int> expected{{0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}, {2, 0}, {2, 1}, {2, 2}};
    EXPECT_EQ(PaintBucketMechanicController::GetVisibleCells(*Bucket({0, 0}, 2), *grid), expected);

    // A cell that is not free for placing is left out.
    grid->Item({1, 1})->AddMechanic(Blocker());
    auto cells = PaintBucketMechanicController::GetVisibleCells(*Bucket({0, 0}, 2), *grid);
    EXPECT_EQ(cells.size(), 7u);
    EXPECT_EQ(std::count(cells.begin(), cells.end(), Vec2Int{1, 1}), 0);
}

TEST_F(PaintBucket, TheCheatRadiusReplacesTheBucketsOwnUntilCleared) {
    auto grid = MakeGrid(9, 9);
    auto bucket = Bucket({4, 4}, 4);
    EXPECT_EQ(PaintBucketMechanicController::GetVisibleCells(*bucket, *grid).size(), 24u);  // 5 x 5 - 1
    PaintBucketMechanicController::CheatRadius.reset();
    EXPECT_EQ(PaintBucketMechanicController::GetVisibleCells(*bucket, *grid).size(), 80u);  // 9 x 9 - 1
}

TEST_F(PaintBucket, CheckWallsStopsPaintBehindAWallButMayReachTheWall) {
    auto grid = MakeGrid(5, 1);
    grid->Item({2, 0})->AddMechanic(Blocker());
    PaintBucketMechanicController::CheckWalls = true;
    // Radius 3 would reach (3, 0) as well, so that cell is missing because of the wall at (2, 0)
    // and not because of the range. The wall's own cell is listed here, while with CheckWalls off
    // a blocker's cell is left out, as the corner test shows.
    PaintBucketMechanicController::CheatRadius = 3;
    const std::vector<Vec2Int> expected{{1, 0}, {2, 0}};
    EXPECT_EQ(PaintBucketMechanicController::GetVisibleCells(*Bucket({0, 0}, 2), *grid), expected);

    // A line of one cell and a diagonal through free cells are clear; a hole is not.
    auto open = MakeGrid(4, 4, {{1, 2}});
    EXPECT_TRUE(PaintBucketMechanicController::IsPathClear(*open, {0, 0}, {0, 0}));
    EXPECT_TRUE(PaintBucketMechanicController::IsPathClear(*open, {0, 0}, {3, 3}));
    EXPECT_FALSE(
        PaintBucketMechanicController::IsPathClear(*open, {0, 0}, {2, 3}));  // (1, 1.5) rounds to (1, 2)
}

TEST_F(PaintBucket, MarksCleanTheirCellsAfterTheDelayExceptLockedOnes) {
    auto grid = MakeGrid(3, 3);
    // Walkable, so the bucket lays a mark on it, and locked, so that mark must not clean it: (0,
    // 1) has one of the three marks but gets no highlight.
    grid->Item({0, 1})->AddMechanic(
        std::make_shared<FlagMechanic>(CellMechanicProperty::Walkable | CellMechanicProperty::CellLock));
    PaintBucketMechanicController::CheatRadius.reset();
    PaintBucketMechanicController controller(grid);
    std::vector<std::shared_ptr<PaintBucketMechanic>> buckets{Bucket({0, 0}, 1)};
    controller.Tick(buckets[0], *grid, Vec2Int{0, 0});

    std::vector<std::shared_ptr<PaintMechanic>> marks = grid->GetCellMechanics<PaintMechanic>().ToVector();
    ASSERT_EQ(marks.size(), 3u);  // (0,1), (1,0), (1,1)
    EXPECT_EQ(ToBits(marks[0]->Properties()), 65538u);
    const auto tickAll = [&](float delta) {
        for (const auto& mark : marks) PaintMechanicController::Tick(*mark, *grid, delta);
    };
    tickAll(0.1f);
    EXPECT_EQ(grid->Item({1, 0})->HighlightType(), HighlightType::None);
    // The marks add up the time of their ticks: 0.1 + 0.15 = 0.25 s is past the delay, while 0.1 s
    // was not.
    tickAll(0.15f);
    EXPECT_EQ(grid->Item({1, 0})->HighlightType(), HighlightType::Player);
    EXPECT_EQ(grid->Item({1, 1})->HighlightType(), HighlightType::Player);
    EXPECT_EQ(grid->Item({0, 1})->HighlightType(), HighlightType::None);
    EXPECT_TRUE(marks[1]->IsActive());
}

TEST_F(PaintBucket, BoosterActivatingMarksFireBoosters) {
    PaintBucketMechanicController::ActivateBoosters = true;
    auto grid = MakeGrid(3, 1);
    PaintBucketMechanicController::CreatePaintMechanic(*grid, {2, 0});
    // 98306 = 65538 + 32768: with ActivateBoosters set, a mark carries one property more than the
    // plain mark of the test above.
    EXPECT_EQ(ToBits(grid->Item({2, 0})->GetMechanic<PaintMechanic>()->Properties()), 98306u);

    SpeedUpMechanicController speedUps;
    int fired = 0;
    speedUps.OnActivated().Add([&](SpeedUpMechanic&, Vec2Int cell) {
        EXPECT_EQ(cell, (Vec2Int{2, 0}));
        ++fired;
    });
    SpeedUpMechanicData data;
    data.Position = {2, 0};
    auto booster = data.ToModel();
    // The piece is away and the booster is not even in the grid, so only the mark on the booster's
    // Position can make it fire.
    speedUps.Tick(booster, *grid, Away);
    EXPECT_EQ(fired, 1);
}

namespace {

struct Hatch : FlagMechanic, IStopBlockerSensitive {
    explicit Hatch(std::vector<std::pair<int, float>>& log, int id)
        : FlagMechanic(CellMechanicProperty::Walkable), _log(log), _id(id) {}
    void Stop(float duration) override { _log.emplace_back(_id, duration); }
    // Shared by the hatches of a test, so it records the order of the stops between them. It must
    // exist for as long as Stop can be called.
    std::vector<std::pair<int, float>>& _log;
    int _id;
};

}  // namespace

TEST(SpeedUpBooster, FiresOncePerVisitWithItsStoredNumbers) {
    KnobGuard knobs;
    QuillonGameContext::PlayerSpeed = 20;
    auto grid = MakeGrid(3, 3);
    auto player = std::make_shared<PlayerMechanic>();
    std::vector<bool> spedUp;
    player->UpdateSpedUpState().Add([&](bool on) { spedUp.push_back(on); });
    SpeedUpMechanicController controller(player);
    SpeedUpMechanicData data;
    data.Position = {1, 1};
    auto booster = data.ToModel();
    EXPECT_EQ(booster->AnalyticsName(), "BonusSpeedUp");
    int raised = 0;
    booster->OnActivated().Add([&] { ++raised; });

    controller.Tick(booster, *grid, {1, 1});
    controller.Tick(booster, *grid, {1, 1});
    EXPECT_EQ(spedUp, (std::vector<bool>{true}));
    EXPECT_EQ(player->SpeedUpCellCount(), 5);
    EXPECT_FLOAT_EQ(player->Speed(), 15.f);
    // Uses up part of the count first, so that the second visit tells a restart from an addition:
    // the result is 5 again and not the rest plus 5. The state event also repeats true with no
    // false in between.
    player->ConsumeSpeedUpCell();
    controller.Tick(booster, *grid, {1, 2});
    controller.Tick(booster, *grid, {1, 1});
    // A second visit restarts the cell count.
    EXPECT_EQ(spedUp, (std::vector<bool>{true, true}));
    EXPECT_EQ(player->SpeedUpCellCount(), 5);
    EXPECT_EQ(raised, 2);
}

TEST(SpeedUpBooster, FiresWithoutEffectOnceThePieceIsGone) {
    auto grid = MakeGrid(1, 1);
    auto player = std::make_shared<PlayerMechanic>();
    SpeedUpMechanicController controller(player);
    // Drops the only owner, so the controller must not keep the piece alive itself. The booster's
    // event fires all the same.
    player.reset();
    SpeedUpMechanicData data;
    auto booster = data.ToModel();
    int raised = 0;
    booster->OnActivated().Add([&] { ++raised; });
    controller.Tick(booster, *grid, {0, 0});
    EXPECT_EQ(raised, 1);
}

TEST(StopBlockersBooster, StopsEveryHatchInGridOrderAndFiresWithoutAny) {
    auto grid = MakeGrid(3, 3);
    std::vector<std::pair<int, float>> log;
    // Added against the grid order, id 2 first, so the expected log shows that hatches are visited
    // by x and then by y and not by insertion.
    grid->Item({2, 0})->AddMechanic(std::make_shared<Hatch>(log, 2));
    grid->Item({0, 2})->AddMechanic(std::make_shared<Hatch>(log, 1));
    StopBlockersMechanicController controller(grid);
    StopBlockersMechanicData data;
    auto booster = data.ToModel();
    int raised = 0;
    booster->OnActivated().Add([&] { ++raised; });
    controller.Tick(booster, *grid, {0, 0});
    EXPECT_EQ(log, (std::vector<std::pair<int, float>>{{1, 5.f}, {2, 5.f}}));

    auto empty = MakeGrid(2, 2);
    StopBlockersMechanicController none(empty);
    int counted = 0;
    none.OnActivated().Add([&](StopBlockersMechanic&, Vec2Int) { ++counted; });
    // The booster last fired at (0, 0) under the other controller, so a tick with the piece away,
    // which must not fire, comes before the new entry. raised ends at 2, one firing for each
    // controller.
    none.Tick(booster, *empty, Away);
    none.Tick(booster, *empty, {0, 0});
    EXPECT_EQ(counted, 1);
    EXPECT_EQ(raised, 2);
}

// The controller is handed the only owner of the booster, which a listener drops.
TEST(SpeedUpBooster, SurvivesAListenerThatDropsTheBooster) {
    auto grid = MakeGrid(2, 2);
    SpeedUpMechanicController controller;
    std::vector<std::shared_ptr<SpeedUpMechanic>> owners{std::make_shared<SpeedUpMechanic>(5, 25)};
    // Tick is handed owners[0] itself, and this listener destroys that pointer while Tick runs.
    // Tick therefore needs its own share of the booster until its last event, as the other
    // listener still reads from the booster.
    owners[0]->OnActivated().Add([&] { owners.clear(); });
    int counted = 0;
    controller.OnActivated().Add([&](SpeedUpMechanic& booster, Vec2Int) {
        EXPECT_EQ(booster.SpeedUpCellCount(), 5);
        ++counted;
    });
    controller.Tick(owners[0], *grid, {0, 0});
    EXPECT_TRUE(owners.empty());
    EXPECT_EQ(counted, 1);
}
