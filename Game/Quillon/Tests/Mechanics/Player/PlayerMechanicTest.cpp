/*
 * Runs the player piece on small real grids and checks how it steps, turns, speeds up, teleports
 * and gives way to tank traces. PlayerBoard ties the parts together: a swipe goes through the
 * joystick to the controller, and each Step first advances the piece through the shared mover loop
 * and then gives the controller its tick. Swipes take effect within the call, while arrivals,
 * boosters and teleports need ticks until a step ends. The first tick of a standing piece with a
 * direction just starts the run, which is why many tests call Step once before they count. Some
 * tests change static settings of QuillonGameContext, which outlive a single board.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Game/Quillon/Mechanics/Catwalk/CatwalkMechanic.h"
#include "Game/Quillon/Mechanics/Decoration/DecorationMechanic.h"
#include "Game/Quillon/Mechanics/Player/PlayerMechanicController.h"
#include "Game/Quillon/Mechanics/SpeedUp/SpeedUpMechanicController.h"
#include "Game/Quillon/Mechanics/SpeedUp/SpeedUpMechanicData.h"
#include "Game/Quillon/Mechanics/Tank/TankBot.h"
#include "Game/Quillon/Mechanics/Tank/TankTrace.h"
#include "Game/Quillon/Mechanics/Teleport/TeleportMechanic.h"
#include "Game/Quillon/Tests/GridFixtures.h"
#include "Game/Quillon/Tests/StepLoop.h"
#include "Game/Quillon/Tests/TestMechanics.h"

using namespace Game::Quillon;
using namespace Game::Quillon::Testing;
using Engine::Scene::Vec2;
using Engine::Scene::Vec2Int;
using Game::Interface::Quillon::Direction;

namespace {

constexpr float Tick60 = 1.f / 60.f;

// The joystick takes a vector, not a direction: Right becomes (1, 0) and Up becomes (0, 1).
Vec2 InputOf(Direction direction) {
    const Vec2Int v = DirectionUtils::GetDirectionVector(direction);
    return {static_cast<float>(v.x), static_cast<float>(v.y)};
}

// A board with the cleaner piece, its controller and input; events are recorded.
struct PlayerBoard {
    // With the default direction None the piece stands still until a swipe. The start must be a
    // cell of the grid and not one of the holes, as the piece is put on it at once.
    PlayerBoard(int width, int height, Vec2Int start, Direction direction = Direction::None,
                std::vector<Vec2Int> holes = {})
        : grid(MakeGrid(width, height, std::move(holes))),
          board(std::make_shared<MechanicBoard>(grid)),
          joystick(std::make_shared<TestJoystick>()),
          controller(board, joystick) {
        // The piece has to be on the grid before Initialize, which looks for it there and throws
        // when it finds none.
        grid->Item(start)->AddMechanic(std::make_shared<PlayerMechanic>(direction));
        controller.Initialize();
        piece = controller.Player();
        // The listener keeps a pointer to this board, so a PlayerBoard must stay where it was
        // built and not be copied or moved. The type arrives as a view and is stored as a string,
        // so the record does not depend on the caller's text.
        controller.OnPlayerMoveEvent().Add(
            [this](std::string_view type, Direction d) { events.emplace_back(std::string(type), d); });
    }

    // Movement comes first and the controller's tick second, so the controller sees the piece
    // where this tick has left it. The callback is passed on to the mover loop, which runs it when
    // a step ends and before that end is handled.
    StepOutcome Step(float delta = Tick60, const std::function<void()>& onFinishedMove = {}) {
        StepOutcome outcome = StepMover(*board, piece, controller, delta, onFinishedMove);
        controller.Tick(*piece, delta);
        return outcome;
    }
    // Ticks until a step ends with a move; the number of ticks taken, 0 when none within 1000.
    int TicksToFinish(const std::function<void()>& onFinishedMove = {}) {
        // Counts from 1, which leaves 0 free to mean that no step ended. Callers assert a result
        // above 0, so a stuck piece fails the test instead of hanging it.
        for (int ticks = 1; ticks <= 1000; ++ticks) {
            if (Step(Tick60, onFinishedMove).finished) return ticks;
        }
        return 0;
    }
    // The controller reacts inside this call, so tests can read the new direction straight away
    // without a Step.
    void Swipe(Direction direction) { joystick->SetInput(InputOf(direction), true); }

    std::shared_ptr<QuillonGrid> grid;
    std::shared_ptr<MechanicBoard> board;
    std::shared_ptr<TestJoystick> joystick;
    // Members are built in the order they are declared, and the controller is given the board and
    // the joystick. It therefore has to stay below both.
    PlayerMechanicController controller;
    std::shared_ptr<PlayerMechanic> piece;
    std::vector<std::pair<std::string, Direction>> events;
};

}  // namespace

TEST(PlayerMechanicTest, AStepAtPlayerSpeed20CompletesOnTheTickAfterReachingOne) {
    // The settings are static and shared by all tests in the process, so the guard is taken before
    // the first of them is changed.
    KnobGuard knobs;
    QuillonGameContext::PlayerSpeed = 20;
    PlayerBoard b(5, 1, {0, 0}, Direction::Right);
    b.controller.OnStartGame();
    EXPECT_TRUE(b.controller.IsMoveSoundPlaying());
    // No test code has set an input: starting the game put the piece's own direction, Right, into
    // the joystick.
    EXPECT_EQ(b.joystick->Input().x, 1.f);
    // The first tick starts the run from the standing piece.
    EXPECT_FALSE(b.Step().finished);
    EXPECT_EQ(b.piece->NextPosition(), (Vec2Int{1, 0}));
    EXPECT_FLOAT_EQ(b.piece->Speed(), 20.f);
    // 0.2 s of progress: exactly 12 ticks would reach 1 and finish on the 13th; the 32-bit
    // sum falls just short after 12, so it reaches 1 on the 13th and finishes on the 14th.
    EXPECT_EQ(b.TicksToFinish(), 14);
    EXPECT_EQ(b.piece->Position(), (Vec2Int{1, 0}));
    // The grid's listing has to follow the piece's own position: it is found in the new cell and
    // no longer in the old one.
    EXPECT_EQ(b.grid->Item({1, 0})->GetMechanic<PlayerMechanic>(), b.piece);
    EXPECT_EQ(b.grid->Item({0, 0})->GetMechanic<PlayerMechanic>(), nullptr);
    // Every step starts from 0: no excess is carried.
    EXPECT_EQ(b.piece->MoveProgress(), 0.f);
    EXPECT_EQ(b.grid->Item({1, 0})->HighlightType(), Game::Interface::Quillon::HighlightType::Player);
    EXPECT_EQ(b.TicksToFinish(), 14);
}

// Speeds are step times, so a speed-up lowers the number. The percentage is taken off in whole
// units: 25 % of 20 is 5, leaving 15, and 33 % is 6.6, cut to 6, leaving 14. At 100 % nothing
// would be left, so the shortest time, 1, applies.
struct SpeedUpCase {
    int percent;
    // The speed of each step after the booster's cell, in order: four fast ones, then the normal
    // 20 again.
    std::vector<float> stepSpeeds;
};

class PlayerSpeedUpTest : public ::testing::TestWithParam<SpeedUpCase> {};

TEST_P(PlayerSpeedUpTest, TheBoosterCellCountsAsTheFirstOfItsCells) {
    KnobGuard knobs;
    QuillonGameContext::PlayerSpeed = 20;
    PlayerBoard b(10, 1, {0, 0}, Direction::Right);
    SpeedUpMechanicData data;
    data.Position = {1, 0};
    data.SpeedUpPercent = GetParam().percent;
    // The booster model is put on the grid and also handed to its controller by the test, as Step
    // ticks the player's controller but not this one.
    auto booster = data.ToModel();
    b.grid->Item({1, 0})->AddMechanic(booster);
    SpeedUpMechanicController speedUps(b.piece);
    std::vector<bool> spedUp;
    b.piece->UpdateSpedUpState().Add([&](bool on) { spedUp.push_back(on); });
    // Starts the run towards the booster on (1, 0). The ticks counted next finish that step.
    b.Step();
    // The booster on (1, 0) fires where that step ends, before its end is handled.
    ASSERT_GT(b.TicksToFinish([&] { speedUps.Tick(booster, *b.grid, b.piece->Position()); }), 0);
    // The booster's own cell has already been taken off. The 4 left match the four fast steps that
    // follow, and the fifth is back at normal speed.
    EXPECT_EQ(b.piece->SpeedUpCellCount(), 4);
    std::vector<float> speeds;
    for (std::size_t i = 0; i < GetParam().stepSpeeds.size(); ++i) {
        // Read before the step runs, because handling the step's end already sets the speed of the
        // next one.
        speeds.push_back(b.piece->Speed());
        ASSERT_GT(b.TicksToFinish(), 0);
    }
    EXPECT_EQ(speeds, GetParam().stepSpeeds);
    // One report when the speed-up begins and one when it runs out, none for the cells in between.
    EXPECT_EQ(spedUp, (std::vector<bool>{true, false}));
}

// From 100 % on, the step would take no time or less and never end: it takes the shortest
// step time instead, also where the percent times the step time leaves the int range.
INSTANTIATE_TEST_SUITE_P(Percents, PlayerSpeedUpTest,
                         ::testing::Values(SpeedUpCase{25, {15.f, 15.f, 15.f, 15.f, 20.f}},
                                           SpeedUpCase{33, {14.f, 14.f, 14.f, 14.f, 20.f}},
                                           SpeedUpCase{100, {1.f, 1.f, 1.f, 1.f, 20.f}},
                                           SpeedUpCase{250, {1.f, 1.f, 1.f, 1.f, 20.f}},
                                           SpeedUpCase{std::numeric_limits<int>::max(),
                                                       {1.f, 1.f, 1.f, 1.f, 20.f}}));

TEST(PlayerMechanicTest, ASpeedUpStepTakesItsShorterTime) {
    KnobGuard knobs;
    QuillonGameContext::PlayerSpeed = 20;
    PlayerBoard b(10, 1, {0, 0}, Direction::Right);
    // Set directly on the piece, without a booster: 25 % off 20 gives a step time of 15.
    b.piece->ActivateSpeedUp(5, 25);
    b.Step();  // the run starts and uses one speed-up cell
    // 0.15 s: 9 ticks reach 1 and the 10th completes the step.
    EXPECT_EQ(b.TicksToFinish(), 10);
}

// One way for a swipe to fail. The place function fills the target cell where the case needs
// something on it; the hole and the board's edge need nothing.
struct BlockedSwipe {
    // Not just a label: the test picks the swipe direction by comparing this text, so renaming
    // "Hole" or "OffBoard" would send the swipe to the right.
    const char* name;
    std::function<void(QuillonGrid&)> place;
};

class PlayerBlockedSwipeTest : public ::testing::TestWithParam<BlockedSwipe> {};

// A swipe whose target is off the board, a hole or not free for placing leaves no trace.
TEST_P(PlayerBlockedSwipeTest, IsIgnored) {
    // From (0, 0) each direction used here has its own obstacle: Up leads to the hole at (0, 1),
    // Left off the board, and Right to (1, 0), which is free until place puts something there.
    PlayerBoard b(2, 2, {0, 0}, Direction::None, {{0, 1}});
    GetParam().place(*b.grid);
    bool sound = false;
    // The argument is ignored on purpose of the check: a report that the sound is off would count
    // as a trace just as much as one that it is on.
    b.controller.OnMoveSound().Add([&](bool) { sound = true; });
    b.Swipe(std::string_view(GetParam().name) == "Hole"       ? Direction::Up
            : std::string_view(GetParam().name) == "OffBoard" ? Direction::Left
                                                              : Direction::Right);
    EXPECT_EQ(b.piece->Direction(), Direction::None);
    EXPECT_TRUE(b.events.empty());
    EXPECT_FALSE(sound);
}

INSTANTIATE_TEST_SUITE_P(
    Targets, PlayerBlockedSwipeTest,
    ::testing::Values(
        BlockedSwipe{"Hole", [](QuillonGrid&) {}}, BlockedSwipe{"OffBoard", [](QuillonGrid&) {}},
        BlockedSwipe{"Wall",
                     [](QuillonGrid& g) {
                         g.Item({1, 0})->AddMechanic(std::make_shared<DecorationMechanic>());
                     }},
        BlockedSwipe{
            "Decoration",
            [](QuillonGrid& g) {
                // Carries the decoration flags without being a DecorationMechanic, so the refusal
                // has to come from the flags and not from the class.
                g.Item({1, 0})->AddMechanic(std::make_shared<FlagMechanic>(MechanicProperties::Decoration));
            }},
        BlockedSwipe{"Catwalk",
                     [](QuillonGrid& g) {
                         // A catwalk has one bit more than a decoration, 391 against 389, and
                         // still refuses the piece.
                         g.Item({1, 0})->AddMechanic(std::make_shared<CatwalkMechanic>());
                     }}),
    [](const auto& info) { return std::string(info.param.name); });

// With the fast turn off, the new direction is taken at once but the step under way is finished
// first. The piece still arrives at (2, 0) and heads back to (1, 0) from there.
TEST(PlayerMechanicTest, AReverseSwipeFlipsAtTheNextCell) {
    KnobGuard knobs;
    QuillonGameContext::CanOppositeTurn = true;
    QuillonGameContext::OppositeFastTurn = false;
    PlayerBoard b(5, 1, {1, 0}, Direction::Right);
    // The first tick starts the run and the next two add progress, so the swipe comes in the
    // middle of a step.
    b.Step();
    b.Step();
    b.Step();
    ASSERT_EQ(b.piece->NextPosition(), (Vec2Int{2, 0}));
    const float progress = b.piece->MoveProgress();
    b.Swipe(Direction::Left);
    EXPECT_EQ(
        b.events,
        (std::vector<std::pair<std::string, Direction>>{{"PlayerMoveEvent.MOVE_STARTED", Direction::Left}}));
    EXPECT_EQ(b.piece->Direction(), Direction::Left);
    // The step under way is kept.
    EXPECT_EQ(b.piece->NextPosition(), (Vec2Int{2, 0}));
    EXPECT_EQ(b.piece->MoveProgress(), progress);
    ASSERT_GT(b.TicksToFinish(), 0);
    EXPECT_EQ(b.piece->Position(), (Vec2Int{2, 0}));
    EXPECT_EQ(b.piece->NextPosition(), (Vec2Int{1, 0}));
    // The same direction again only repeats the event.
    b.Swipe(Direction::Left);
    EXPECT_EQ(b.events.size(), 2u);
    EXPECT_EQ(b.piece->NextPosition(), (Vec2Int{1, 0}));
}

// The swipe is dropped whole: not even the event is sent, and the piece keeps its direction.
TEST(PlayerMechanicTest, AReverseSwipeIsIgnoredWithoutOppositeTurns) {
    KnobGuard knobs;
    QuillonGameContext::CanOppositeTurn = false;
    PlayerBoard b(5, 1, {1, 0}, Direction::Right);
    b.Step();
    b.Step();
    b.Swipe(Direction::Left);
    EXPECT_TRUE(b.events.empty());
    EXPECT_EQ(b.piece->Direction(), Direction::Right);
}

// The fast turn swaps the two ends of the step and mirrors the progress, which keeps the piece in
// place on the board. At 0.25 from (1, 0) to (2, 0) it is at x = 1.25; afterwards, at 0.75 from
// (2, 0) to (1, 0), it is at 2 - 0.75 = 1.25 again.
TEST(PlayerMechanicTest, AFastTurnHeadsBackInsideTheStep) {
    KnobGuard knobs;
    QuillonGameContext::OppositeFastTurn = true;
    PlayerBoard b(5, 1, {1, 0}, Direction::Right);
    for (int i = 0; i < 4; ++i) b.Step();
    const float progress = b.piece->MoveProgress();
    b.Swipe(Direction::Left);
    EXPECT_EQ(b.piece->Position(), (Vec2Int{2, 0}));
    EXPECT_EQ(b.piece->NextPosition(), (Vec2Int{1, 0}));
    EXPECT_FLOAT_EQ(b.piece->MoveProgress(), 1.f - progress);
    // The grid's listing moves at the swipe as well, before the piece has arrived anywhere.
    EXPECT_EQ(b.grid->Item({2, 0})->GetMechanic<PlayerMechanic>(), b.piece);
}

// A zero input takes the direction away but keeps the next cell and the progress. A piece without
// a direction gains no progress, so it waits between the cells until a swipe lets it finish the
// same step.
TEST(PlayerMechanicTest, AZeroInputHaltsBetweenCellsAndTheNextSwipeGoesOn) {
    PlayerBoard b(5, 1, {0, 0}, Direction::Right);
    b.Step();
    b.Step();
    b.joystick->SetInput({0.f, 0.f}, true);
    EXPECT_EQ(b.piece->Direction(), Direction::None);
    const float progress = b.piece->MoveProgress();
    for (int i = 0; i < 5; ++i) b.Step();
    // Compared exactly: five further ticks must add nothing at all.
    EXPECT_EQ(b.piece->MoveProgress(), progress);
    b.Swipe(Direction::Right);
    ASSERT_GT(b.TicksToFinish(), 0);
    EXPECT_EQ(b.piece->Position(), (Vec2Int{1, 0}));
}

// No Step is needed: the turn and its event both happen within the swipe.
TEST(PlayerMechanicTest, AStandingPieceTurnsWithAnEvent) {
    PlayerBoard b(3, 3, {0, 0});
    b.Swipe(Direction::Up);
    EXPECT_EQ(
        b.events,
        (std::vector<std::pair<std::string, Direction>>{{"PlayerMoveEvent.MOVE_STARTED", Direction::Up}}));
    EXPECT_EQ(b.piece->Direction(), Direction::Up);
}

// In this mode turns send no event. A swipe at a standing piece turns it at once, while one at a
// moving piece is kept until the way ahead is blocked.
TEST(PlayerMechanicTest, HouseModeTurnsAStandingPieceAndRemembersTheTurnOfAMovingOne) {
    KnobGuard knobs;
    QuillonGameContext::HouseMode = true;
    QuillonGameContext::PreInput = true;
    PlayerBoard b(3, 3, {0, 0});
    b.Swipe(Direction::Right);
    EXPECT_EQ(b.piece->Direction(), Direction::Right);
    EXPECT_TRUE(b.events.empty());
    b.Step();
    b.Swipe(Direction::Up);  // moving: remembered
    // The cell above (1, 0) is free, yet the piece does not turn there: the loop below needs it to
    // run on to (2, 0).
    EXPECT_EQ(b.piece->Direction(), Direction::Right);
    while (b.piece->Position() != Vec2Int{2, 0}) ASSERT_GT(b.TicksToFinish(), 0);
    // Blocked at the edge: the remembered turn is taken.
    EXPECT_EQ(b.piece->Direction(), Direction::Up);
}

namespace {

// Teleports: Group1 at (0, 2); Group2 entry at (1, 1), and two more of Group2 at (4, 0) and
// (3, 2), of which (3, 2) comes first in grid order (x-major); Group1's partner at (5, 0).
struct TeleportBoard : PlayerBoard {
    // The piece starts one cell left of the entry and heads right, so its first step ends on the
    // teleport at (1, 1).
    TeleportBoard() : PlayerBoard(6, 3, {0, 1}, Direction::Right) {
        using G = TeleportMechanicGroupType;
        entry = Put({1, 1}, G::Group2);
        Put({0, 2}, G::Group1);
        Put({5, 0}, G::Group1);
        // Placed before the exit at (3, 2) but not chosen: the search goes by grid order, x before
        // y, and not by the order of placing.
        far = Put({4, 0}, G::Group2);
        exit = Put({3, 2}, G::Group2);
    }
    std::shared_ptr<TeleportMechanic> Put(Vec2Int cell, TeleportMechanicGroupType group) {
        auto teleport = std::make_shared<TeleportMechanic>(group);
        grid->Item(cell)->AddMechanic(teleport);
        return teleport;
    }
    std::shared_ptr<TeleportMechanic> entry, far, exit;
};

}  // namespace

// The jump is part of handling the step's end, so the tick that finishes the step already leaves
// the piece at the exit with its next cell set.
TEST(PlayerMechanicTest, AGroup2TeleportLandsOnTheFirstOtherGroup2AndKeepsTheDirection) {
    TeleportBoard b;
    int activated = 0;
    b.entry->OnActivated().Add([&] { ++activated; });
    std::vector<Vec2Int> animations;
    b.controller.OnTeleportAnimation().Add([&](Vec2Int at) { animations.push_back(at); });
    b.Step();
    ASSERT_GT(b.TicksToFinish(), 0);
    EXPECT_EQ(b.piece->Position(), (Vec2Int{3, 2}));
    EXPECT_EQ(b.piece->NextPosition(), (Vec2Int{4, 2}));
    EXPECT_EQ(b.piece->Direction(), Direction::Right);
    // The exit is remembered because the piece now stands on a teleport too, which could otherwise
    // send it straight back.
    EXPECT_EQ(b.piece->LastPortal(), b.exit);
    EXPECT_EQ(b.grid->Item({3, 2})->GetMechanic<PlayerMechanic>(), b.piece);
    EXPECT_EQ(b.grid->Item({1, 1})->GetMechanic<PlayerMechanic>(), nullptr);
    EXPECT_EQ(activated, 1);
    // The animation is reported for the cell the piece leaves, not for the one where it lands.
    EXPECT_EQ(animations, (std::vector<Vec2Int>{{1, 1}}));
    // Running on out of the exit does not jump back; the next step end clears LastPortal.
    ASSERT_GT(b.TicksToFinish(), 0);
    EXPECT_EQ(b.piece->Position(), (Vec2Int{4, 2}));
    EXPECT_EQ(b.piece->LastPortal(), nullptr);
}

// Something solid standing on the exit. The function makes a new mechanic for each board, so no
// test shares one with another.
struct SolidExit {
    const char* name;
    std::function<std::shared_ptr<Game::Interface::Quillon::ICellMechanic>()> make;
};

class PlayerSolidExitTest : public ::testing::TestWithParam<SolidExit> {};

TEST_P(PlayerSolidExitTest, RefusesTheJump) {
    TeleportBoard b;
    // Blocks the exit that comes first in grid order. The other Group2 teleport at (4, 0) is free,
    // but the piece does not go there instead: it stays on (1, 1) and walks on to (2, 1).
    b.grid->Item({3, 2})->AddMechanic(GetParam().make());
    b.Step();
    ASSERT_GT(b.TicksToFinish(), 0);
    EXPECT_EQ(b.piece->Position(), (Vec2Int{1, 1}));
    EXPECT_EQ(b.piece->LastPortal(), nullptr);
    EXPECT_EQ(b.piece->NextPosition(), (Vec2Int{2, 1}));
}

INSTANTIATE_TEST_SUITE_P(Solids, PlayerSolidExitTest,
                         ::testing::Values(SolidExit{"Tank", [] { return std::make_shared<TankBot>(); }},
                                           SolidExit{"Trace",
                                                     [] {
                                                         return std::make_shared<TankTrace>(Vec2Int{3, 2});
                                                     }}),
                         [](const auto& info) { return std::string(info.param.name); });

// Two pieces on one board: the controller steers the first in grid order, and a jump or a
// push of the other moves that one only; each is then listed in its own cell alone.
struct SecondPieceCase {
    const char* name;
    // Moves the second piece by whatever means the case is about. The checks common to both cases
    // follow in the test.
    std::function<void(PlayerBoard&, const std::shared_ptr<PlayerMechanic>&)> run;
    Vec2Int end;
};

class PlayerSecondPieceTest : public ::testing::TestWithParam<SecondPieceCase> {};

TEST_P(PlayerSecondPieceTest, MovesOnlyItself) {
    // The piece at (0, 0) comes before (0, 1) in grid order, so it is the one the controller
    // takes.
    PlayerBoard b(6, 3, {0, 0});
    auto second = std::make_shared<PlayerMechanic>(Direction::Right);
    b.grid->Item({0, 1})->AddMechanic(second);
    // The second piece joins after Initialize, so its cells are set by hand. Equal position and
    // next position mean that it is standing.
    second->SetPosition({0, 1});
    second->SetNextPosition({0, 1});
    GetParam().run(b, second);
    // Scans the whole grid for this very object. Comparing the list with a single cell catches a
    // piece left behind in its old cell as well as one missing from its new one.
    const auto cellsOf = [&](const PlayerMechanic& piece) {
        std::vector<Vec2Int> cells;
        for (const auto& spot : b.grid->GetMechanicSpots<PlayerMechanic>()) {
            if (spot.Mechanic.get() == &piece) cells.push_back(spot.Position);
        }
        return cells;
    };
    EXPECT_EQ(second->Position(), GetParam().end);
    EXPECT_EQ(cellsOf(*b.piece), (std::vector<Vec2Int>{{0, 0}}));
    EXPECT_EQ(cellsOf(*second), (std::vector<Vec2Int>{GetParam().end}));
}

INSTANTIATE_TEST_SUITE_P(
    Moves, PlayerSecondPieceTest,
    ::testing::Values(
        SecondPieceCase{"Teleport",
                        [](PlayerBoard& b, const std::shared_ptr<PlayerMechanic>& second) {
                            // (1, 1) is the cell the second piece steps onto and (4, 2) the one
                            // other Group2 teleport, so that is where it must land.
                            for (const Vec2Int cell : {Vec2Int{1, 1}, Vec2Int{4, 2}}) {
                                b.grid->Item(cell)->AddMechanic(
                                    std::make_shared<TeleportMechanic>(TeleportMechanicGroupType::Group2));
                            }
                            StepMover(*b.board, second, b.controller, Tick60);
                            // The position changes when the step ends, and the jump happens in
                            // that same tick, so the loop stops with the piece already at (4, 2).
                            // The limit of 100 ends it if the piece never leaves.
                            for (int tick = 0; tick < 100 && second->Position() == Vec2Int{0, 1}; ++tick)
                                StepMover(*b.board, second, b.controller, Tick60);
                        },
                        {4, 2}},
        SecondPieceCase{"TracePush",
                        [](PlayerBoard& b, const std::shared_ptr<PlayerMechanic>& second) {
                            // The trace lies on the second piece's own cell and points right,
                            // which pushes that piece from (0, 1) to (1, 1).
                            auto trace = std::make_shared<TankTrace>(Vec2Int{0, 1});
                            trace->SetDirection(Direction::Right);
                            b.grid->Item({0, 1})->AddMechanic(trace);
                            // The controller is ticked with the second piece although it steers
                            // the first, so the push must act on the piece passed in.
                            b.controller.Tick(*second, Tick60);
                        },
                        {1, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

// The missing partner is noticed when the piece arrives. Building the board and starting the run
// raise nothing.
TEST(PlayerMechanicTest, ATeleportWithoutPartnerIsAnError) {
    PlayerBoard b(3, 1, {0, 0}, Direction::Right);
    b.grid->Item({1, 0})->AddMechanic(std::make_shared<TeleportMechanic>(TeleportMechanicGroupType::Group3));
    b.Step();
    EXPECT_THROW(b.TicksToFinish(), std::runtime_error);
}

// The constructor accepts such a board; the exception comes from Initialize.
TEST(PlayerMechanicTest, ABoardWithoutAPlayerPieceCannotBeTakenOver) {
    auto board = std::make_shared<MechanicBoard>(MakeGrid(2, 2));
    PlayerMechanicController controller(board, std::make_shared<TestJoystick>());
    EXPECT_THROW(controller.Initialize(), std::runtime_error);
}

// The push moves the piece a whole cell within one controller tick, without the mover loop. Both
// positions end at (2, 0), so the piece is standing again and not on its way.
TEST(PlayerMechanicTest, ATraceOnTheCellOfAStandingPiecePushesItOn) {
    PlayerBoard b(3, 1, {1, 0});
    auto trace = std::make_shared<TankTrace>(Vec2Int{1, 0});
    trace->SetDirection(Direction::Right);
    b.grid->Item({1, 0})->AddMechanic(trace);
    b.controller.Tick(*b.piece, Tick60);
    EXPECT_EQ(b.piece->Position(), (Vec2Int{2, 0}));
    EXPECT_EQ(b.piece->NextPosition(), (Vec2Int{2, 0}));
    EXPECT_EQ(b.grid->Item({2, 0})->GetMechanic<PlayerMechanic>(), b.piece);
}

TEST(PlayerMechanicTest, AHeadOnTraceDrivesThePieceBackAndOthersCancelTheStep) {
    {
        PlayerBoard b(3, 1, {0, 0}, Direction::Right);
        b.Step();
        b.Step();  // under way to (1, 0)
        auto trace = std::make_shared<TankTrace>(Vec2Int{1, 0});
        trace->SetDirection(Direction::Left);
        // The piece takes the mirrored progress, 1 - 0.75 = 0.25, so as the trace advances the
        // piece is driven back towards its own cell. Its direction is gone, but the next cell
        // stays.
        trace->SetMoveProgress(0.75f);
        b.grid->Item({1, 0})->AddMechanic(trace);
        b.controller.Tick(*b.piece, Tick60);
        EXPECT_EQ(b.piece->Direction(), Direction::None);
        EXPECT_FLOAT_EQ(b.piece->MoveProgress(), 0.25f);
        EXPECT_EQ(b.piece->NextPosition(), (Vec2Int{1, 0}));
    }
    {
        PlayerBoard b(3, 1, {0, 0}, Direction::Right);
        b.Step();
        b.Step();
        auto trace = std::make_shared<TankTrace>(Vec2Int{1, 0});
        // A trace that crosses the path instead of meeting it head on: the step is given up, with
        // the next cell back at (0, 0) and the progress at 0.
        trace->SetDirection(Direction::Up);
        b.grid->Item({1, 0})->AddMechanic(trace);
        b.controller.Tick(*b.piece, Tick60);
        EXPECT_EQ(b.piece->NextPosition(), (Vec2Int{0, 0}));
        EXPECT_EQ(b.piece->MoveProgress(), 0.f);
    }
}

// The sound ends in two separate ways, when the piece stops and when the game pauses. In between,
// a swipe in the direction the piece already has is enough to start it again.
TEST(PlayerMechanicTest, TheMoveSoundStopsWithThePieceAndOnPause) {
    PlayerBoard b(2, 1, {0, 0}, Direction::Right);
    b.controller.OnStartGame();
    int stops = 0;
    b.controller.OnStopAnimation().Add([&] { ++stops; });
    EXPECT_TRUE(b.controller.IsMoveSoundPlaying());
    b.controller.OnMechanicStopped(*b.piece);
    EXPECT_FALSE(b.controller.IsMoveSoundPlaying());
    EXPECT_EQ(stops, 1);
    b.Swipe(Direction::Right);
    EXPECT_TRUE(b.controller.IsMoveSoundPlaying());
    b.controller.OnGamePaused();
    EXPECT_FALSE(b.controller.IsMoveSoundPlaying());
}
