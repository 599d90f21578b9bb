/*
 * Drives a freeze booster through a small one-row board and checks which mechanics stop, for how
 * long, and who keeps the freeze alive. StopBotBoard wires a controller to a grid and a modifier
 * list; Place puts a booster on a cell, and Step plays one level tick. A freeze shows in three
 * places that the tests read together: the controller's own state, the time scale the modifier
 * list gives a mechanic, and the recorded on/off changes. A booster has to be placed before the
 * step that puts the player on its cell.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Game/Quillon/Mechanics/Hatch/HatchSpawner.h"
#include "Game/Quillon/Mechanics/Mosquito/MosquitoBot.h"
#include "Game/Quillon/Mechanics/Mosquito/MosquitoSpawner.h"
#include "Game/Quillon/Mechanics/PreSpawner/PreSpawnerMechanic.h"
#include "Game/Quillon/Mechanics/SpeedUp/SpeedUpMechanic.h"
#include "Game/Quillon/Mechanics/StopBot/StopBotMechanicController.h"
#include "Game/Quillon/Mechanics/StopBot/StopBotMechanicData.h"
#include "Game/Quillon/Tests/GridFixtures.h"

using namespace Game::Quillon;
using namespace Game::Quillon::Testing;
using Engine::Scene::Vec2Int;

namespace {

constexpr float Frame = 0.1f;

// Members initialise in declaration order, so grid must stay above board, which is built from it.
// The controller and the change recorder come from their default initialisers, ready before the
// constructor body wires them.
struct StopBotBoard {
    StopBotBoard() : grid(MakeGrid(4, 1)), board(std::make_shared<MechanicBoard>(grid)) {
        controller->SetLevel({board, nullptr, nullptr, nullptr});
        controller->SetModifierHost(TimeModifierHost::Of(modifiers));
        // The recorder outlives the fixture: a controller kept alive by a list still reports.
        controller->OnFreezeChanged().Add([changes = changes](bool on) { changes->push_back(on); });
    }
    std::shared_ptr<StopBotMechanic> Place(Vec2Int cell, int duration) {
        // The booster goes onto the cell before Initialize runs, and Initialize runs again for
        // each further booster placed.
        StopBotMechanicData data;
        data.Duration = duration;
        auto booster = data.ToModel();
        grid->Item(cell)->AddMechanic(booster);
        controller->Initialize();
        return booster;
    }
    // One level tick with the piece at the given cell.
    void Step(Vec2Int player) {
        // The spots are copied into a vector first, so a tick that alters a cell cannot disturb
        // this loop. Boosters are ticked before the controller's timer, so a freeze started here
        // already loses one Frame in the same step: 5 s reads 4.9 s afterwards.
        for (const auto& spot : grid->GetMechanicSpots<StopBotMechanic>().ToVector())
            controller->Tick(spot.Mechanic, *grid, player, Frame);
        controller->Tick(Frame);
    }

    std::shared_ptr<QuillonGrid> grid;
    std::shared_ptr<MechanicBoard> board;
    TimeModifierList modifiers;
    std::shared_ptr<StopBotMechanicController> controller = std::make_shared<StopBotMechanicController>();
    std::shared_ptr<std::vector<bool>> changes = std::make_shared<std::vector<bool>>();
};

// Lies outside the 4x1 board, so stepping with it passes time without standing on a booster.
const Vec2Int Away{-5, -5};

}  // namespace

TEST(StopBot, FreezesBotsTheirSpawnersAndBotWarningsOnly) {
    StopBotBoard level;
    level.Place({1, 0}, 5);
    level.Step({1, 0});
    ASSERT_TRUE(level.controller->IsFreezing());
    EXPECT_EQ(level.modifiers.Count(), 1u);
    auto bot = std::make_shared<MosquitoBot>();
    EXPECT_EQ(level.modifiers.ScaleFor(*bot), 0.f);
    EXPECT_EQ(level.modifiers.ScaleFor(MosquitoSpawner()), 0.f);
    // A warning takes the scale of what it announces: one holding a bot stops, one holding a
    // speed-up runs on at 1.
    EXPECT_EQ(level.modifiers.ScaleFor(PreSpawnerMechanic(bot, 1.f)), 0.f);
    EXPECT_EQ(level.modifiers.ScaleFor(PreSpawnerMechanic(std::make_shared<SpeedUpMechanic>(3, 50), 1.f)),
              1.f);
    EXPECT_EQ(level.modifiers.ScaleFor(HatchSpawner()), 1.f);
    // Dereferencing the lookup relies on the used booster still being on its cell after the step.
    EXPECT_EQ(level.modifiers.ScaleFor(*level.grid->Item({1, 0})->GetMechanic<StopBotMechanic>()), 1.f);
    EXPECT_EQ(*level.changes, (std::vector<bool>{true}));
}

TEST(StopBot, ASecondActivationRestartsTheFreezeAtItsOwnDuration) {
    StopBotBoard level;
    level.Place({1, 0}, 5);
    level.Place({3, 0}, 2);
    level.Step({1, 0});
    for (int i = 0; i < 30; ++i) level.Step(Away);
    // 31 ticks of 0.1 s have passed since the 5 s freeze began, its own step included: 5 - 3.1 =
    // 1.9.
    EXPECT_NEAR(level.controller->RemainingTime(), 1.9f, 0.01f);
    level.Step({3, 0});
    EXPECT_NEAR(level.controller->RemainingTime(), 1.9f, 0.01f);  // 2 s from the new use, less its tick
    EXPECT_EQ(level.modifiers.Count(), 1u);
    // Both uses happen to leave 1.9 s, so the remaining time alone could not show a restart. The
    // recorded off and on between them does.
    EXPECT_EQ(*level.changes, (std::vector<bool>{true, false, true}));
    int ticks = 0;
    // The cap of 100 ticks makes a freeze that never ends fail the test instead of hanging it.
    while (level.controller->IsFreezing() && ticks < 100) {
        level.Step(Away);
        ++ticks;
    }
    EXPECT_NEAR(static_cast<float>(ticks) * Frame, 1.9f, 0.15f);
    EXPECT_EQ(level.modifiers.Count(), 0u);
    EXPECT_EQ(level.changes->back(), false);
}

TEST(StopBot, AZeroDurationEndsInTheSameTick) {
    StopBotBoard level;
    level.Place({1, 0}, 0);
    // The booster tick switches the freeze on and the timer tick of the same step switches it off,
    // so both changes are still reported.
    level.Step({1, 0});
    EXPECT_FALSE(level.controller->IsFreezing());
    EXPECT_EQ(level.modifiers.Count(), 0u);
    EXPECT_EQ(*level.changes, (std::vector<bool>{true, false}));
}

// The level owns the controller only through its modifier list while a freeze runs;
// dropping every other owner mid-freeze must not leave the list with a dead entry.
TEST(StopBot, TheModifierListAloneKeepsARunningFreezeAlive) {
    // Declared outside the block so that it outlives the board. The controller is pointed at this
    // list in place of the board's own, which dies with the block.
    TimeModifierList modifiers;
    std::weak_ptr<StopBotMechanicController> watch;
    {
        StopBotBoard level;
        level.controller->SetModifierHost(TimeModifierHost::Of(modifiers));
        level.Place({1, 0}, 5);
        level.Step({1, 0});
        watch = level.controller;
    }
    ASSERT_FALSE(watch.expired());
    EXPECT_EQ(modifiers.ScaleFor(MosquitoBot()), 0.f);
    // The freeze runs out in the controller's own tick with nothing else holding it.
    StopBotMechanicController* const controller = watch.lock().get();
    // The temporary from lock() is gone by now, so the raw pointer owns nothing. Ten seconds
    // exceed the 4.9 s left, so this call drops the last owner while the controller's own method
    // is still running; the pointer must not be used afterwards.
    controller->Tick(10.f);
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(modifiers.Count(), 0u);
}
