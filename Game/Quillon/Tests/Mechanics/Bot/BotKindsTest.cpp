/*
 * Plays the bots' controllers on small hand-laid boards and checks what changes: highlighted
 * cells, speeds, pushed pieces, teleport jumps, kills and spawners. The usual path is to put
 * mechanics on the cells of a grid, wrap the grid in a MechanicBoard, give the board and a list of
 * configs to a controller, set it up and only then step time. Time passes only through the deltas
 * handed to Tick and StepMover, so expected counts can be worked out by hand. The board and the
 * controller share the same grid, and results are read back from its cells as well as from the
 * bots.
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
#include "Game/Quillon/Mechanics/Competitor/CompetitorBot.h"
#include "Game/Quillon/Mechanics/Competitor/CompetitorBotController.h"
#include "Game/Quillon/Mechanics/Competitor/CompetitorBotGoal.h"
#include "Game/Quillon/Mechanics/Mosquito/MosquitoBotController.h"
#include "Game/Quillon/Mechanics/Mosquito/MosquitoBotGoal.h"
#include "Game/Quillon/Mechanics/Player/PlayerMechanicController.h"
#include "Game/Quillon/Mechanics/Sprinkler/SprinklerBotController.h"
#include "Game/Quillon/Mechanics/Sprinkler/SprinklerBotData.h"
#include "Game/Quillon/Mechanics/Sprinkler/SprinklerSpawner.h"
#include "Game/Quillon/Mechanics/Tank/TankBotController.h"
#include "Game/Quillon/Mechanics/Teleport/TeleportMechanic.h"
#include "Game/Quillon/Model/DirectionUtils.h"
#include "Game/Quillon/Tests/GridFixtures.h"
#include "Game/Quillon/Tests/StepLoop.h"

using namespace Game::Quillon;
using namespace Game::Quillon::Testing;
using Engine::Scene::Vec2Int;
using LevelConfig = Game::Levels::LevelConfigOf<Game::Quillon::LevelData>;
using Game::Interface::Quillon::Direction;
using Game::Interface::Quillon::HighlightType;

namespace {

// Heads one fixed way.
class StraightAhead final : public IBotMovementStrategy {
public:
    explicit StraightAhead(Direction direction) : _direction(direction) {}
    // Adds one step to the bot's current position without looking at the grid, so the target may
    // be blocked or off the board; tests use this to drive a bot straight into a piece or a
    // teleport.
    Vec2Int NextTarget(const BotMechanic& bot, const IQuillonGrid&) override {
        return bot.Position() + DirectionUtils::GetDirectionVector(_direction);
    }

private:
    Direction _direction;
};

// There is no MosquitoBot entry: ABotWithoutConfigIsAnError depends on that gap, and the teleport
// tests pass a list of their own. Adding one here would break the former.
std::vector<BotConfig> Configs() {
    return {BotConfig{"TankBot", 20.f}, BotConfig{"SprinklerBot", 0.f}, BotConfig{"CompetitorBot", 35.f}};
}

// Counts the cells highlighted as Bot, the mark a bot leaves when it dirties a cell. Cells dirtied
// twice count once, so the number can stand still while a bot keeps working.
int DirtyCount(const IQuillonGrid& grid) {
    int count = 0;
    for (Vec2Int p : grid.GetAllPositions())
        count += grid.Item(p)->HighlightType() == HighlightType::Bot ? 1 : 0;
    return count;
}

}  // namespace

TEST(BotKindsTest, FlagsAndNames) {
    EXPECT_EQ(ToBits(PlayerMechanic().Properties()), 1026u);
    EXPECT_EQ(ToBits(SprinklerBot().Properties()), 135682u);
    EXPECT_EQ(ToBits(MosquitoBot().Properties()), 135682u);
    EXPECT_EQ(ToBits(CompetitorBot().Properties()), 135682u);
    // This is the 135682 of the other three bots plus 8192, a bit that is also set in the 8194 of
    // the tank's trace below.
    EXPECT_EQ(ToBits(TankBot().Properties()), 143874u);
    EXPECT_EQ(ToBits(TankTrace({0, 0}).Properties()), 8194u);
    EXPECT_EQ(TankBot().ToString(), "[TankBot]");
    EXPECT_EQ(TankBot().KindName(), "TankBot");
}

TEST(BotKindsTest, TheSprinklerSpraysOneCellASecondAndTurnsIn24Seconds) {
    auto grid = MakeGrid(5, 5);
    auto board = std::make_shared<MechanicBoard>(grid);
    auto sprinkler = std::make_shared<SprinklerBot>();
    grid->Item({2, 2})->AddMechanic(sprinkler);
    SprinklerBotController controller(board, Configs());
    controller.Initialize();
    std::vector<Vec2Int> aims;
    // Records the aims from here on; anything raised during Initialize is not in the list.
    sprinkler->OnChangeDirection().Add([&](Vec2Int offset) { aims.push_back(offset); });

    // Three quarter-second ticks make 0.75 s, just short of the first spray. A quarter is exact in
    // binary floating point, so the sums in this test reach whole seconds without rounding error.
    for (int i = 0; i < 3; ++i) controller.Tick(*sprinkler, 0.25f);
    EXPECT_EQ(DirtyCount(*grid), 0);
    controller.Tick(*sprinkler, 0.25f);                                  // 1 s
    EXPECT_EQ(grid->Item({2, 3})->HighlightType(), HighlightType::Bot);  // offset (0, 1)
    EXPECT_EQ(DirtyCount(*grid), 1);
    // The event carries the offset of the next spray, not of the one just made: (0, 1) was sprayed
    // and the aim has moved on to (1, 1).
    EXPECT_EQ(aims, (std::vector<Vec2Int>{{1, 1}}));
    // With the 4 ticks above these 91 make 95, or 23.75 s, so 23 sprays are done and the 24th is
    // one tick away.
    for (int i = 0; i < 23 * 4 - 1; ++i) controller.Tick(*sprinkler, 0.25f);
    EXPECT_EQ(DirtyCount(*grid), 23);
    controller.Tick(*sprinkler, 0.25f);  // 24 s: the turn is complete
    // The 24 offsets cover the 5 x 5 board except the sprinkler's own cell, and each spray hit a
    // cell not hit before.
    EXPECT_EQ(DirtyCount(*grid), 24);
    EXPECT_EQ(aims.back(), (Vec2Int{0, 1}));
    // Cleaning the first cell and waiting one more second shows that the turn starts over at (0,
    // 1) and that a cleaned cell is dirtied again.
    grid->Item({2, 3})->SetHighlight(HighlightType::None);
    for (int i = 0; i < 4; ++i) controller.Tick(*sprinkler, 0.25f);
    EXPECT_EQ(grid->Item({2, 3})->HighlightType(), HighlightType::Bot);
}

TEST(BotKindsTest, ASprinklerAtTheEdgeSkipsOffBoardOffsetsAndAStandingPieceProtectsItsCell) {
    auto grid = MakeGrid(3, 3);
    auto board = std::make_shared<MechanicBoard>(grid);
    auto sprinkler = std::make_shared<SprinklerBot>();
    grid->Item({0, 0})->AddMechanic(sprinkler);
    auto piece = std::make_shared<PlayerMechanic>();
    // Current and next position are equal, which makes the piece a standing one. The end of the
    // test changes the next cell to take that protection away.
    piece->SetPosition({0, 1});
    piece->SetNextPosition({0, 1});
    grid->Item({0, 1})->AddMechanic(piece);
    SprinklerBotController controller(board, Configs());
    controller.Initialize();
    controller.Tick(*sprinkler, 1.f);  // (0, 1): the standing piece keeps it clean
    EXPECT_EQ(grid->Item({0, 1})->HighlightType(), HighlightType::None);
    controller.Tick(*sprinkler, 1.f);  // (1, 1)
    EXPECT_EQ(grid->Item({1, 1})->HighlightType(), HighlightType::Bot);
    controller.Tick(*sprinkler, 1.f);  // (1, 0)
    controller.Tick(*sprinkler, 1.f);  // (1, -1): off the board, the index still moves on
    EXPECT_EQ(DirtyCount(*grid), 2);
    // Four sprays are done: (0, 1) was protected, (1, 1) and (1, 0) were dirtied and (1, -1) hit
    // nothing. The aim advanced each time, whether or not a cell changed.
    EXPECT_EQ(sprinkler->CurrentTargetOffset(), (Vec2Int{0, -1}));
    // A piece just leaving its cell does not protect it.
    for (int i = 0; i < 20; ++i) controller.Tick(*sprinkler, 1.f);
    piece->SetNextPosition({1, 1});
    piece->SetMoveProgress(0.5f);
    controller.Tick(*sprinkler, 1.f);  // 25th spray: (0, 1) again
    EXPECT_EQ(grid->Item({0, 1})->HighlightType(), HighlightType::Bot);
}

TEST(BotKindsTest, ASprinklerOnItsSpawnerBecomesItsContent) {
    auto grid = MakeGrid(3, 3);
    auto board = std::make_shared<MechanicBoard>(grid);
    auto spawner = std::make_shared<SprinklerSpawner>();
    auto sprinkler = std::make_shared<SprinklerBot>();
    grid->Item({1, 1})->AddMechanic(spawner);
    grid->Item({1, 1})->AddMechanic(sprinkler);
    SprinklerBotController controller(board, Configs());
    // The test makes no SetSpawner call: sharing the cell (1, 1) is enough for the two to be
    // linked in both directions by the time Initialize returns.
    controller.Initialize();
    EXPECT_EQ(spawner->ContentInstance(), sprinkler);
    EXPECT_EQ(sprinkler->Spawner(), spawner);
    EXPECT_TRUE(sprinkler->IsAlive());
}

struct RatioCase {
    float ratio;
    float speed;
};

class CompetitorSpeedTest : public ::testing::TestWithParam<RatioCase> {};

TEST_P(CompetitorSpeedTest, FollowsThePlayerSpeedThroughItsRatio) {
    KnobGuard knobs;
    // The speed is set on the context class and not on the bot, so other code sees it too; the
    // guard is created before the value is changed.
    QuillonGameContext::PlayerSpeed = 20;
    CompetitorBot bot;
    bot.SetConfig(BotConfig{"CompetitorBot", 35.f});
    bot.SetSpeedRatio(GetParam().ratio);
    EXPECT_FLOAT_EQ(bot.Speed(), GetParam().speed);
}

// With a player speed of 20 the first three cases follow 20 * (1 + ratio): 0.5 gives 30, 1 gives
// 40 and -0.2 gives 16. A ratio of 0 does not give 20 but 35, the speed from the config, so zero
// stands for having no ratio.
INSTANTIATE_TEST_SUITE_P(Ratios, CompetitorSpeedTest,
                         ::testing::Values(RatioCase{0.5f, 30.f}, RatioCase{1.f, 40.f},
                                           RatioCase{-0.2f, 16.f}, RatioCase{0.f, 35.f}));

TEST(BotKindsTest, ABotWithoutConfigIsAnError) {
    auto board = std::make_shared<MechanicBoard>(MakeGrid(2, 2));
    MosquitoBotController controller(board, Configs());
    MosquitoBot bot;
    // Caught by hand because the message is checked as well as the type: it has to name the kind
    // whose config is absent.
    try {
        controller.SetupMechanic(bot);
        FAIL() << "no config was found, yet the set-up passed";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Bot config for MosquitoBot not found");
    }
    TankBot tank;
    // The same list does hold a TankBot entry, so this set-up passes and the tank reports the
    // configured 20. Neither bot stands on the board; SetupMechanic does not need that.
    BotMechanicController<TankBot>(board, Configs()).SetupMechanic(tank);
    EXPECT_FLOAT_EQ(tank.Speed(), 20.f);
}

namespace {

// A tank at (0, 0) heading right, the player piece standing at (1, 0).
struct TankBoard {
    // The strip is a single row of four cells, so the tank can only push the piece along x.
    // Passing {2, 0} as a hole takes away the one cell the piece could be pushed into.
    explicit TankBoard(std::vector<Vec2Int> holes = {})
        : grid(MakeGrid(4, 1, std::move(holes))),
          board(std::make_shared<MechanicBoard>(grid)),
          tanks(board, Configs()),
          players(board, std::make_shared<TestJoystick>()) {
        tank = std::make_shared<TankBot>();
        grid->Item({0, 0})->AddMechanic(tank);
        grid->Item({1, 0})->AddMechanic(std::make_shared<PlayerMechanic>());
        tanks.SetupMechanic(*tank);
        // Has to follow SetupMechanic: applying a config also selects a movement strategy, which
        // would replace this one. It comes before Initialize so that the tank already faces right
        // when the tests begin.
        tank->SetMovementStrategy(std::make_shared<StraightAhead>(Direction::Right));
        tanks.Initialize();
        players.Initialize();
        // The piece was created in place on its cell, so the controller is asked for it, after
        // Initialize has let it find the piece on the board.
        piece = players.Player();
    }
    // Runs one frame of 1/60 s. The tank moves and ticks before the piece does, so a push has
    // already changed the piece's cell when its own turn comes.
    void Step() {
        StepMover(*board, tank, tanks, 1.f / 60.f);
        tanks.Tick(*tank, 1.f / 60.f);
        StepMover(*board, piece, players, 1.f / 60.f);
        players.Tick(*piece, 1.f / 60.f);
    }

    // Members are built in the order declared here, whatever the initialiser list says. The board
    // needs the grid and both controllers need the board, so these two must stay ahead of the
    // controllers.
    std::shared_ptr<QuillonGrid> grid;
    std::shared_ptr<MechanicBoard> board;
    TankBotController tanks;
    PlayerMechanicController players;
    std::shared_ptr<TankBot> tank;
    std::shared_ptr<PlayerMechanic> piece;
};

}  // namespace

TEST(BotKindsTest, ATankPushesAStandingPieceIntoAFreeCellBeyond) {
    TankBoard b;
    // The trace exists before the first step and starts in the tank's own cell, facing the way the
    // tank does.
    ASSERT_NE(b.tank->Trace(), nullptr);
    EXPECT_EQ(b.grid->Item({0, 0})->GetMechanic<TankTrace>(), b.tank->Trace());
    EXPECT_EQ(b.tank->Direction(), Direction::Right);
    b.Step();  // the run starts: the trace goes ahead onto the piece's cell, which is pushed on
    EXPECT_EQ(b.tank->NextPosition(), (Vec2Int{1, 0}));
    EXPECT_EQ(b.tank->Trace()->Position(), (Vec2Int{1, 0}));
    EXPECT_EQ(b.grid->Item({0, 0})->GetMechanic<TankTrace>(), nullptr);
    EXPECT_EQ(b.piece->Position(), (Vec2Int{2, 0}));
    EXPECT_EQ(b.grid->Item({2, 0})->GetMechanic<PlayerMechanic>(), b.piece);
    // The tank drives in after it.
    for (int i = 0; i < 20; ++i) b.Step();
    EXPECT_EQ(b.tank->Position(), (Vec2Int{1, 0}));
}

TEST(BotKindsTest, ATankFacingAPieceWithNoRoomBeyondStopsWithItsTraceInItsOwnCell) {
    TankBoard b({{2, 0}});
    // The piece has no cell to go to, so nobody moves: the tank's next cell is its own and the
    // trace stands there too, instead of ahead on (1, 0).
    b.Step();
    EXPECT_EQ(b.piece->Position(), (Vec2Int{1, 0}));
    EXPECT_EQ(b.tank->NextPosition(), (Vec2Int{0, 0}));
    EXPECT_EQ(b.tank->Trace()->Position(), (Vec2Int{0, 0}));
    EXPECT_EQ(b.grid->Item({0, 0})->GetMechanic<TankTrace>(), b.tank->Trace());
    // With no direction it draws a random one on its next tick.
    b.tanks.Tick(*b.tank, 1.f / 60.f);
    EXPECT_NE(b.tank->Direction(), Direction::None);
    EXPECT_EQ(b.tank->Trace()->Direction(), b.tank->Direction());
}

TEST(BotKindsTest, ATankDoesNotJumpOntoAPieceStandingOnTheExit) {
    TankBoard b;
    // The spot pairs a cell with a teleport that was never put on the grid, so the answers below
    // depend on what stands in the cell.
    MechanicSpot<TeleportMechanic> exit({1, 0}, std::make_shared<TeleportMechanic>());
    EXPECT_FALSE(b.tanks.CanBeUsed(exit));
    // Half-way through a move the piece no longer counts as standing, and the same exit becomes
    // usable.
    b.piece->SetMoveProgress(0.5f);
    EXPECT_TRUE(b.tanks.CanBeUsed(exit));
    EXPECT_TRUE(b.tanks.CanBeUsed(MechanicSpot<TeleportMechanic>({3, 0}, exit.Mechanic)));
}

TEST(BotKindsTest, KillingABotTellsItsSpawner) {
    auto spawner = std::make_shared<SprinklerSpawner>();
    spawner->Setup(1.f, 3.f, true, 0);
    auto bot = std::dynamic_pointer_cast<SprinklerBot>(spawner->CreateContent());
    ASSERT_NE(bot, nullptr);
    // No controller takes part here, so the bot is told its spawner directly; Kill reaches the
    // spawner through this link.
    bot->SetSpawner(spawner);
    // The grid lives only until this statement ends, so the Kill below has to work without it.
    bot->StartMove(*MakeGrid(1, 1));
    bot->Kill();
    EXPECT_FALSE(bot->IsAlive());
    EXPECT_EQ(spawner->ContentInstance(), nullptr);
    EXPECT_FLOAT_EQ(spawner->CountdownTime(), 2.f);
}

// The goals count the announcements (their kinds are told apart in the goals' tests).
TEST(BotKindsTest, AKillIsAnnouncedOnceWithTheBotsOwnClassAndCell) {
    auto grid = MakeGrid(2, 2);
    auto board = std::make_shared<MechanicBoard>(grid);
    // typeid on the reference gives the bot's real class rather than BotMechanic. The type_info
    // objects last for the whole program, so their addresses can be kept after the bots are gone.
    std::vector<std::pair<const std::type_info*, Vec2Int>> kills;
    board->OnBotKilled().Add(
        [&](const BotMechanic& bot, Vec2Int cell) { kills.emplace_back(&typeid(bot), cell); });
    auto sprinkler = std::make_shared<SprinklerBot>();
    grid->Item({1, 0})->AddMechanic(sprinkler);
    for (Vec2Int cell : {Vec2Int{0, 1}, Vec2Int{1, 1}}) {
        auto mosquito = std::make_shared<MosquitoBot>();
        grid->Item(cell)->AddMechanic(mosquito);
        mosquito->StartMove(*grid);
        board->KillBot(mosquito);
        EXPECT_FALSE(mosquito->IsAlive());
        EXPECT_TRUE(grid->Item(cell)->IsEmpty());
        // A bot that is not on the board is not killed again.
        board->KillBot(mosquito);
    }
    // The sprinkler was never started with StartMove, and its kill is announced all the same.
    board->KillBot(sprinkler);
    // Five KillBot calls leave three records, because the second call for each mosquito adds none.
    // The records keep the order of the kills: (0, 1), (1, 1), then the sprinkler at (1, 0).
    ASSERT_EQ(kills.size(), 3u);
    EXPECT_EQ(*kills[0].first, typeid(MosquitoBot));
    EXPECT_EQ(kills[1].second, (Vec2Int{1, 1}));
    EXPECT_EQ(*kills[2].first, typeid(SprinklerBot));
    EXPECT_EQ(kills[2].second, (Vec2Int{1, 0}));
}

TEST(BotKindsTest, BotGoalsAndBotsAreReadFromLevelData) {
    // Has to run before the text is read, so that the "__type" names in it can be turned into
    // classes.
    QuillonJsonTypes::Register();
    auto config = Core::Json::Json::Deserialize<LevelConfig>(
        R"({"Version": 3, "Data": {"Cells": [{"Position": "0;0"}],
            "Mechanics": [{"__type": "SprinklerBotData", "Position": "0;0"}],
            "Goals": [{"__type": "MosquitoBotGoal", "count": 3}, {"__type": "CompetitorBotGoal", "count": 1}]}})");
    ASSERT_NE(config.Data(), nullptr);
    ASSERT_EQ(config.Data()->Goals.size(), 2u);
    // The list holds goals by their base type; the cast proves that the type name in the text
    // chose the class, and that the goals keep their order.
    auto goal = std::dynamic_pointer_cast<MosquitoBotGoal>(config.Data()->Goals[0]);
    ASSERT_NE(goal, nullptr);
    EXPECT_EQ(goal->Count, 3);
    EXPECT_NE(std::dynamic_pointer_cast<CompetitorBotGoal>(config.Data()->Goals[1]), nullptr);
    auto sprinkler = std::dynamic_pointer_cast<SprinklerBotData>(config.Data()->Mechanics[0]);
    ASSERT_NE(sprinkler, nullptr);
    EXPECT_NE(sprinkler->ToModel(), nullptr);
}

TEST(BotKindsTest, ABotJumpsThroughATeleportAndHeadsOnByItsStrategy) {
    auto grid = MakeGrid(4, 2);
    auto board = std::make_shared<MechanicBoard>(grid);
    auto entry = std::make_shared<TeleportMechanic>(TeleportMechanicGroupType::Group2);
    auto exit = std::make_shared<TeleportMechanic>(TeleportMechanicGroupType::Group2);
    grid->Item({1, 0})->AddMechanic(entry);
    grid->Item({2, 1})->AddMechanic(exit);
    auto mosquito = std::make_shared<MosquitoBot>();
    grid->Item({0, 0})->AddMechanic(mosquito);
    MosquitoBotController controller(board, {BotConfig{"MosquitoBot", 20.f}});
    controller.SetupMechanic(*mosquito);
    mosquito->SetMovementStrategy(std::make_shared<StraightAhead>(Direction::Right));
    controller.Initialize();
    int jumps = 0;
    // The event reports the cell the bot jumped from, which is the entry and not the exit.
    controller.OnTeleportAnimation().Add([&](const MosquitoBot&, Vec2Int from) {
        EXPECT_EQ(from, (Vec2Int{1, 0}));
        ++jumps;
    });
    // Stops as soon as the bot stands at x = 2, so the checks see it right after the jump; the
    // limit of 40 frames ends the loop if the jump never happens.
    for (int i = 0; i < 40 && mosquito->Position().x < 2; ++i)
        StepMover(*board, mosquito, controller, 1.f / 60.f);
    EXPECT_EQ(jumps, 1);
    EXPECT_EQ(mosquito->Position(), (Vec2Int{2, 1}));
    EXPECT_EQ(mosquito->LastPortal(), exit);
    // The strategy is asked again from the exit: one step right of (2, 1) is (3, 1), in the upper
    // row, not (2, 0) beside the entry.
    EXPECT_EQ(mosquito->NextPosition(), (Vec2Int{3, 1}));
    EXPECT_EQ(grid->Item({2, 1})->GetMechanic<MosquitoBot>(), mosquito);
}

// Levels are refused at load when a teleport has no partner; a board that lost one names
// the teleport, as the player piece's jump and the grid's pairs do.
TEST(BotKindsTest, ATeleportWithoutAPartnerNamesItself) {
    auto grid = MakeGrid(3, 1);
    auto board = std::make_shared<MechanicBoard>(grid);
    grid->Item({1, 0})->AddMechanic(std::make_shared<TeleportMechanic>(TeleportMechanicGroupType::Group2));
    auto mosquito = std::make_shared<MosquitoBot>();
    grid->Item({0, 0})->AddMechanic(mosquito);
    MosquitoBotController controller(board, {BotConfig{"MosquitoBot", 20.f}});
    controller.SetupMechanic(*mosquito);
    mosquito->SetMovementStrategy(std::make_shared<StraightAhead>(Direction::Right));
    controller.Initialize();
    // The set-up stays outside the try, so only an error raised while the bot moves is accepted.
    // The bot needs some frames to get from (0, 0) to the teleport at (1, 0), hence the loop.
    try {
        for (int i = 0; i < 40; ++i) StepMover(*board, mosquito, controller, 1.f / 60.f);
        FAIL() << "no error";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Teleport at (1, 0) of Group2 has no partner");
    }
}
