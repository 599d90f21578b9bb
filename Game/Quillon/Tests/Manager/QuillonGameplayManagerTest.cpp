/*
 * Plays levels against the gameplay manager, from the opening popups through ticks, collisions and
 * fill to the win or loss. A scene fixture builds board, dispatcher, clock and manager from level
 * data, and Start opens the level. Time then moves in two separate ways: stepping the loop runs
 * popups and countdowns, while OnGameTick or the clock's tick moves mechanics. Many results are
 * read from a journal shared by the listeners and test controllers, so tests clear it once the
 * setup entries no longer matter.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Log/LogCapture.h"
#include "Engine/Runtime/TestLoop.h"
#include "Game/Interface/Quillon/CellMechanicProperty.h"
#include "Game/Interface/Quillon/Direction.h"
#include "Game/Interface/Quillon/HighlightType.h"
#include "Game/Quillon/Events/BoardClickEvent.h"
#include "Game/Quillon/Events/CoreGameplayEvent.h"
#include "Game/Quillon/Events/FillEvent.h"
#include "Game/Quillon/Goals/GoalEvent.h"
#include "Game/Quillon/Manager/ITimeModifier.h"
#include "Game/Quillon/Manager/LevelControllers.h"
#include "Game/Quillon/Mechanics/AdFieldSlower/AdFieldSlowerEvent.h"
#include "Game/Quillon/Mechanics/Bot/BotKilledEvent.h"
#include "Game/Quillon/Mechanics/ControllerBinding.h"
#include "Game/Quillon/Mechanics/IMechanicClickController.h"
#include "Game/Quillon/Mechanics/Player/PlayerMechanic.h"
#include "Game/Quillon/Mechanics/Player/PlayerMechanicController.h"
#include "Game/Quillon/Mechanics/Tank/TankBot.h"
#include "Game/Quillon/Mechanics/Tank/TankBotData.h"
#include "Game/Quillon/Model/EarlyWinFullFillRule.h"
#include "Game/Quillon/Model/WaitStartGameRestriction.h"
#include "Game/Quillon/Tests/GameplayFixtures.h"
#include "Game/Quillon/Tests/StepLoop.h"

using namespace Game::Quillon;
using namespace Game::Quillon::Testing;
using Engine::Scene::Vec2Int;
using Game::Interface::Levels::Difficulty;
using Game::Interface::Quillon::CellMechanicProperty;
using Game::Interface::Quillon::Direction;
using Game::Interface::Quillon::HighlightType;
using Strings = std::vector<std::string>;

namespace {

// Notes the level's phases and taps in the journal.
class PhaseListener : public Core::Events::HandlesEvents<PhaseListener> {
public:
    // One handler serves all these events: "type" picks the event's own name as the argument, so
    // the journal shows which event came and in which order.
    static void DeclareHandlers(Core::Events::HandlerTable<PhaseListener>& t) {
        t.On(CoreGameplayEvent::START_GAME_PREPARE, &PhaseListener::Note, 0, "type")
            .On(CoreGameplayEvent::START_GAME_COUNTDOWN, &PhaseListener::Note, 0, "type")
            .On(CoreGameplayEvent::START_GAME, &PhaseListener::Note, 0, "type")
            .On(CoreGameplayEvent::END_GAME, &PhaseListener::Note, 0, "type")
            .On(CoreGameplayEvent::CONTINUE_GAME, &PhaseListener::Note, 0, "type")
            .On(BoardClickEvent::CLICK, &PhaseListener::Note, 0, "type")
            .On(FillEvent::FILL, &PhaseListener::Note, 0, "type");
    }
    void Note(const std::string& type) { GameplayJournal().push_back(type); }
};

class KillListener : public Core::Events::HandlesEvents<KillListener> {
public:
    static void DeclareHandlers(Core::Events::HandlerTable<KillListener>& t) {
        // The names in the string are the event fields passed to Note, in the order of its
        // parameters.
        t.On(BotKilledEvent::KILLED, &KillListener::Note, 0, "BotType, CellPosition");
    }
    void Note(const std::type_info* type, Vec2Int cell) {
        killed.push_back(type);
        cells.push_back(cell);
    }
    // Both lists grow together, so the same index in each describes the same kill.
    std::vector<const std::type_info*> killed;
    std::vector<Vec2Int> cells;
};

// Shows whether a tap on a FlagMechanic gets through to its controller. A tap on cell (1, 1) is
// noted as "clicked 1,1".
class ClickController final : public JournalController<FlagMechanic>, public IMechanicClickController {
public:
    ClickController() : JournalController<FlagMechanic>("click") {}
    void OnClick(const CellMechanicPtr&, Vec2Int position) override {
        GameplayJournal().push_back("clicked " + std::to_string(position.x) + "," +
                                    std::to_string(position.y));
    }
};

// The corners (0, 0) and (3, 2) are both included, which makes 4 by 3, or 12 cells; the fill test
// divides by that number. A level time of 0 makes the level untimed, and the default of 30 gives
// it a time limit.
std::shared_ptr<LevelData> LevelWith(std::vector<std::shared_ptr<MechanicData>> extra,
                                     float levelTime = 30.f) {
    auto level = RectangleLevel(0, 0, 3, 2);
    for (auto& data : extra) level->Mechanics.push_back(std::move(data));
    level->LevelTime = levelTime;
    return level;
}

// The kind decides which mechanic is made from the data: 0 gives a FlagMechanic and 1 the
// OtherMechanic that the lookup test needs. CellLock among the properties takes the cell out of
// the playable count.
std::shared_ptr<TestMechanicData> StoredMechanic(
    Vec2Int position, int kind = 0, CellMechanicProperty properties = CellMechanicProperty::Visible) {
    auto data = std::make_shared<TestMechanicData>();
    data->Position = position;
    data->Kind = kind;
    data->Properties = properties;
    return data;
}

// Applies to whatever mechanic it is asked about, so the result depends on the scales alone.
class Scale final : public ITimeModifier {
public:
    explicit Scale(float scale) : _scale(scale) {}
    bool CanApply(const Game::Interface::Quillon::ICellMechanic&) const override { return true; }
    float TimeScale() const override { return _scale; }

private:
    float _scale;
};

TEST(GameplayStart, RunsPrepareControllersPopupsThenStartsAndHoldsTapsMeanwhile) {
    Engine::Runtime::TestLoop loop;
    GameplayScene level(LevelWith({StoredMechanic({1, 1})}),
                        [](MechanicControllers& controllers, const std::shared_ptr<MechanicBoard>&) {
                            controllers.Add(std::make_shared<ClickController>());
                        });
    auto listener = std::make_shared<PhaseListener>();
    RegisterHandlers(level.dispatcher, listener);

    level.Start();
    // No frame has been stepped yet, so this much happens within Start itself: controllers are set
    // up before the prepare event and initialized after it, and the countdown phase is announced
    // before any popup has finished.
    EXPECT_EQ(GameplayJournal(), (Strings{"click setup", "CoreGameplayEvent.START_GAME_PREPARE", "click init",
                                          "CoreGameplayEvent.START_GAME_COUNTDOWN"}));
    GameplayJournal().clear();
    // While the level waits to start, a tap is still announced as an event but is not passed on to
    // the controller of the mechanic in that cell.
    level.manager->CellClick({1, 1});
    EXPECT_EQ(GameplayJournal(), (Strings{"BoardClickEvent.CLICK"}));

    auto& notices = static_cast<Testing::TimedLevelNotices&>(*level.notices);
    // The limit of 600 steps turns a start that never comes into a failed test instead of an
    // endless loop.
    ASSERT_TRUE(loop.StepUntil([&] { return level.manager->IsStarted(); }, 600));
    // The popups follow one another: the goals are hidden before the countdown is shown, and the
    // level starts after the last text.
    EXPECT_EQ(notices.Shown(), (Strings{"goals shown", "goals hidden", "countdown shown", "3", "2", "1", "Go",
                                        "countdown hidden"}));
    EXPECT_FALSE(level.scene.context->IsRestricted<WaitStartGameRestriction>());
    GameplayJournal().clear();
    level.manager->CellClick({1, 1});
    EXPECT_EQ(GameplayJournal(), (Strings{"BoardClickEvent.CLICK", "clicked 1,1"}));
    // One subscriber only: a second one would tick the level twice for each beat of the clock.
    EXPECT_EQ(level.clock->tick.Count(), 1u);
}

class LevelInfo final : public Game::Interface::Levels::ILevelInfo {
public:
    explicit LevelInfo(Difficulty difficulty) : _difficulty(difficulty) {}
    Difficulty GetDifficulty() const override { return _difficulty; }

private:
    Difficulty _difficulty;
};

// Knows level 7 of "main" when given a difficulty for it.
class Progression final : public Game::Interface::Progression::IProgressionManager {
public:
    explicit Progression(std::optional<Difficulty> level7) : _level7(level7) {}
    int GlobalLevelID() const override { return 6; }
    bool TryGetLevel(const std::string& group, int id,
                     std::shared_ptr<Game::Interface::Levels::ILevelInfo>& info) const override {
        // Answers for one exact pair, so the difficulty gets through only if the manager asks for
        // group "main" and id 7. The global id of 6 would miss.
        if (!_level7 || group != "main" || id != 7) return false;
        info = std::make_shared<LevelInfo>(*_level7);
        return true;
    }
    std::string ActiveGroupID() const override { return "main"; }
    std::shared_ptr<Game::Interface::Levels::ILevelInfo> GetCurrentLevel() const override { return nullptr; }
    int ActiveGroupLoop() const override { return 0; }
    int GroupLevelID() const override { return 7; }
    int WinStreak() const override { return 0; }
    int LoseStreak() const override { return 0; }
    bool DeferredLose() const override { return false; }
    std::shared_ptr<Game::Interface::Levels::ILevelInfo> GetProgressionLevel(int) const override {
        return nullptr;
    }
    void LevelWin(bool) override {}
    void LevelStart() override {}
    void LevelLose() override {}
    void ResetStats() override {}
    void Deferred(int, bool) override {}

private:
    std::optional<Difficulty> _level7;
};

// An empty "known" means that progression cannot tell anything about the level, and Normal is then
// expected.
struct DifficultyCase {
    const char* name;
    std::optional<Difficulty> known;
    Difficulty expected;
    bool earlyWin;
};

class GameplayDifficulty : public ::testing::TestWithParam<DifficultyCase> {};

TEST_P(GameplayDifficulty, OnlyBonusLevelsGetTheFullFillEarlyWin) {
    Engine::Runtime::TestLoop loop;
    GameplayScene level(LevelWith({}), {}, nullptr, std::make_shared<Progression>(GetParam().known));
    level.Start();
    EXPECT_EQ(level.manager->LevelDifficulty(), GetParam().expected);
    // The same level data gives no such rule for Hard, so the rule must come from the difficulty.
    // It is in place when Start returns, before the level is running.
    EXPECT_EQ(level.scene.context->HasRule<EarlyWinFullFillRule>(), GetParam().earlyWin);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GameplayDifficulty,
    ::testing::Values(DifficultyCase{"NoLevelInformation", std::nullopt, Difficulty::Normal, false},
                      DifficultyCase{"Hard", Difficulty::Hard, Difficulty::Hard, false},
                      DifficultyCase{"Bonus", Difficulty::Bonus, Difficulty::Bonus, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GameplayStart, FailingStartPopupEndsTheLevelWithAClearError) {
    Engine::Runtime::TestLoop loop;
    auto notices = std::make_shared<FailingNotices>();
    notices->failGoals = true;
    GameplayScene level(LevelWith({}), {}, notices);
    Engine::Log::LogCapture log;
    level.Start();
    // The popup's failure comes to light while frames are stepped and not inside Start, so the end
    // has to be waited for.
    ASSERT_TRUE(loop.StepUntil([&] { return level.manager->IsGameEnd(); }, 60));
    EXPECT_FALSE(level.manager->IsStarted());
    ASSERT_TRUE(level.manager->Error().has_value());
    EXPECT_NE(level.manager->Error()->find("the popup template is missing"), std::string::npos);
    // The entry holds the result and then the reason, here "error"; an ordinary end leaves the
    // reason empty and reads "lose " or "win ".
    EXPECT_EQ(level.winLose->calls, (Strings{"lose error"}));
    // The failed start has to lift the restriction as well, or the board and the tricks would stay
    // blocked although nothing is left to wait for.
    EXPECT_FALSE(level.scene.context->IsRestricted<WaitStartGameRestriction>());
}

TEST(GameplayStart, GoalsThatFailedToLoadNeverCountAsAWin) {
    Engine::Runtime::TestLoop loop;
    GameplayScene level(LevelWith({}));
    // Both signals are set at once, completed goals and a load error, and the error must take
    // precedence. Otherwise a level whose goals could not be loaded would be won without being
    // played.
    level.goals->allCompleted = true;  // what an empty list of registered goals answers
    level.goals->loadError = "[GoalControllerFactory.Create] No matching config found for goal: [X(1)]";
    level.Start();
    loop.StepFrames(300);
    EXPECT_FALSE(level.manager->IsStarted());
    EXPECT_EQ(level.manager->Outcome(), std::optional<bool>(false));
    ASSERT_TRUE(level.manager->Error().has_value());
    EXPECT_NE(level.manager->Error()->find("[X(1)]"), std::string::npos);
    EXPECT_EQ(level.winLose->calls, (Strings{"lose error"}));
}

TEST(MechanicControllerLookup, ExactTypeOnlyAndTheFirstOfTwoGetsTheMechanics) {
    Engine::Runtime::TestLoop loop;
    GameplayScene level(LevelWith({StoredMechanic({1, 1}, 0), StoredMechanic({2, 1}, 1)}),
                        [](MechanicControllers& controllers, const std::shared_ptr<MechanicBoard>&) {
                            controllers.Add(std::make_shared<JournalController<FlagMechanic>>("first"));
                            controllers.Add(std::make_shared<JournalController<FlagMechanic>>("second"));
                        });
    // Setup is noted for a controller that is given a mechanic, init for both of them. "second" is
    // initialized without ever having anything to control.
    level.Start();
    // The OtherMechanic (a FlagMechanic subclass) gets nothing.
    EXPECT_EQ(GameplayJournal(), (Strings{"first setup", "first init", "second init"}));
    GameplayJournal().clear();
    level.manager->OnGameTick(1.f / 60.f);
    // The same split holds in a tick: "tick" needs a mechanic, while "tick all" reaches a
    // controller that has none.
    EXPECT_EQ(GameplayJournal(), (Strings{"first tick", "first tick all", "second tick all"}));
}

struct TimeFactorCase {
    const char* name;
    std::vector<float> scales;
    float expected;
};

class GameplayTimeFactor : public ::testing::TestWithParam<TimeFactorCase> {};

TEST_P(GameplayTimeFactor, MultipliesTheModifiersThatApply) {
    Engine::Runtime::TestLoop loop;
    GameplayScene level(LevelWith({}));
    level.Start();
    // Remembers the previous modifier, so that {0.5, 0.5} registers one object twice. The expected
    // 0.25 shows that a duplicate counts again; dropping it would give 0.5.
    std::shared_ptr<Scale> last;
    for (float scale : GetParam().scales) {
        // A repeated scale is the same modifier registered again.
        if (!last || last->TimeScale() != scale) last = std::make_shared<Scale>(scale);
        level.manager->AddTimeModifier(last);
    }
    FlagMechanic mechanic(CellMechanicProperty::Visible);
    EXPECT_FLOAT_EQ(level.manager->GetTimeScale(mechanic), GetParam().expected);
}

// The factors are multiplied: 0.3 times 0.5 is 0.15, and a single 0 stops the mechanic whatever
// else applies. Without modifiers the product is the neutral 1.
INSTANTIATE_TEST_SUITE_P(Cases, GameplayTimeFactor,
                         ::testing::Values(TimeFactorCase{"SlowerAndTrick", {0.3f, 0.5f}, 0.15f},
                                           TimeFactorCase{"StopBot", {0.5f, 0.f}, 0.f},
                                           TimeFactorCase{"DuplicateCountsTwice", {0.5f, 0.5f}, 0.25f},
                                           TimeFactorCase{"None", {}, 1.f}),
                         [](const auto& info) { return std::string(info.param.name); });

// A scene with the piece at (0, 0) and a bot placed on the board by hand.
struct CollisionScene {
    CollisionScene()
        : level(LevelWith({}), [](MechanicControllers& controllers, const std::shared_ptr<MechanicBoard>&) {
              controllers.Add(std::make_shared<JournalMovingController<TestBot>>("bot"));
          }) {
        // The opening popups are not waited for. The tests call OnGameTick themselves, and that
        // moves the board and checks collisions even before the level has started.
        level.Start();
    }
    // Progress runs from 0 at the current cell to 1 at the next one. A bot going from (1, 0) to
    // (0, 0) with progress 0.2 therefore stands at x = 0.8.
    std::shared_ptr<TestBot> AddBot(Vec2Int at, Vec2Int next, float progress, BotCollisionType collision) {
        auto bot = std::make_shared<TestBot>();
        bot->StartMove(*level.scene.context->Grid());
        BotConfig config;
        config.CollisionType = collision;
        config.Speed = 20.f;
        bot->SetConfig(config);
        bot->SetPosition(at);
        bot->SetNextPosition(next);
        bot->SetMoveProgress(progress);
        // The bot's own position and the cell that holds it have to agree, which is why both come
        // from the same argument.
        level.scene.context->Grid()->RequireCell(at)->AddMechanic(bot);
        return bot;
    }
    // Declared before the level, so the loop exists when the level is built and is destroyed after
    // it.
    Engine::Runtime::TestLoop loop;
    GameplayScene level;
};

struct ProximityCase {
    const char* name;
    float progress;
    BotCollisionType collision;
    bool dies;
};

class GameplayProximity : public ::testing::TestWithParam<ProximityCase> {};

TEST_P(GameplayProximity, KillsSuicideBotsNearerThanTheRadius) {
    CollisionScene scene;
    // Standing (no direction), so the tick does not move it: the point is 1 - progress away.
    auto bot = scene.AddBot({1, 0}, {0, 0}, GetParam().progress, GetParam().collision);
    // No time passes in this tick, so the distance is judged at exactly the given progress.
    scene.level.manager->OnGameTick(0.f);
    EXPECT_EQ(!bot->IsAlive(), GetParam().dies);
}

// Progress 0.1 leaves a distance of 0.9, which is the radius itself and not yet a hit; 0.2 leaves
// 0.8 and kills. The solid bot stands right on the piece, at distance 0, and lives because its
// type does not die in collisions.
INSTANTIATE_TEST_SUITE_P(
    Cases, GameplayProximity,
    ::testing::Values(ProximityCase{"ExactlyTheRadiusSurvives", 0.1f, BotCollisionType::Suicide, false},
                      ProximityCase{"NearerDies", 0.2f, BotCollisionType::Suicide, true},
                      ProximityCase{"SolidNeverDies", 1.f, BotCollisionType::Solid, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GameplayTick, KilledBotGetsNoHighlightAndNoStepEnd) {
    CollisionScene scene;
    // Progress 1 together with the direction below means that the step would be completed in this
    // very tick. The kill has to come first, or the dead bot would still mark the cell and have
    // its step end noted.
    auto bot = scene.AddBot({1, 0}, {0, 0}, 1.f, BotCollisionType::Suicide);
    bot->SetDirection(Direction::Left);
    GameplayJournal().clear();
    scene.level.manager->OnGameTick(1.f / 60.f);
    EXPECT_FALSE(bot->IsAlive());
    EXPECT_EQ(scene.level.scene.context->Grid()->Item({0, 0})->HighlightType(), HighlightType::None);
    EXPECT_EQ(GameplayJournal(), Strings{});
}

// With the proximity collisions off, the arrival on the piece's cell is the collision.
TEST(GameplayTick, WithCellCollisionsABotArrivingOnThePieceDiesUnmarkedAndGetsNoStepEnd) {
    const bool saved = QuillonGameContext::AlternativeCollisions;
    // Switched off before the scene is built, so the level lives under one collision mode from the
    // start.
    QuillonGameContext::AlternativeCollisions = false;
    {
        CollisionScene scene;
        auto bot = scene.AddBot({1, 0}, {0, 0}, 1.f, BotCollisionType::Suicide);
        bot->SetDirection(Direction::Left);
        auto kills = std::make_shared<KillListener>();
        RegisterHandlers(scene.level.dispatcher, kills);
        GameplayJournal().clear();
        scene.level.manager->OnGameTick(1.f / 60.f);
        EXPECT_FALSE(bot->IsAlive());
        EXPECT_EQ(scene.level.scene.context->Grid()->Item({0, 0})->HighlightType(), HighlightType::None);
        EXPECT_EQ(GameplayJournal(), Strings{}) << "no step end for the killed bot";
        ASSERT_EQ(kills->cells.size(), 1u);
        // The kill is reported on the cell the bot arrived on. With proximity collisions a bot can
        // die on its way, while it still belongs to the cell it is leaving.
        EXPECT_EQ(kills->cells[0], (Vec2Int{0, 0}));
    }
    QuillonGameContext::AlternativeCollisions = saved;
}

TEST(GameplayTick, LevelWithoutAPieceOnTheBoardTicksWithoutCollisions) {
    CollisionScene scene;
    auto grid = scene.level.scene.context->Grid();
    const auto piece = grid->Item({0, 0})->GetMechanic<PlayerMechanic>();
    ASSERT_NE(piece, nullptr);
    // Leaves the tick with nothing to measure distances to. With the piece in place this bot would
    // die, as 0.5 is well inside the radius.
    grid->Item({0, 0})->RemoveMechanic(piece);
    auto bot = scene.AddBot({1, 0}, {0, 0}, 0.5f, BotCollisionType::Suicide);
    scene.level.manager->OnGameTick(1.f / 60.f);
    EXPECT_TRUE(bot->IsAlive());
}

TEST(GameplayTick, ReviveFreezesReviveFreezeMechanicsAndControllersForFiveSeconds) {
    Engine::Runtime::TestLoop loop;
    KnobGuard knobs;
    QuillonGameContext::ReviveBotFreezeTime = 5;
    // The flag is what subjects a controller to the freeze. The test keeps the pointer to read the
    // time step that the controller was last given.
    auto frozenController =
        std::make_shared<JournalController<FlagMechanic>>("frozen", MechanicControllerFlags::ReviveFreeze);
    GameplayScene level(LevelWith({}),
                        [&](MechanicControllers& controllers, const std::shared_ptr<MechanicBoard>&) {
                            controllers.Add(frozenController);
                        });
    auto listener = std::make_shared<PhaseListener>();
    RegisterHandlers(level.dispatcher, listener);
    level.Start();
    // A revive continues a level that has ended, so this one has to be lost first.
    level.manager->GameEnd(false, "");
    GameplayJournal().clear();
    level.dispatcher->Dispatch(CoreGameplayEvent(CoreGameplayEvent::REVIVE));
    EXPECT_FALSE(level.manager->IsGameEnd());
    EXPECT_EQ(GameplayJournal(), (Strings{"CoreGameplayEvent.CONTINUE_GAME"}));
    EXPECT_EQ(level.scene.context->ReviveCounter(), 1);

    // Neither mechanic is on the board, so the scale must follow from the mechanic itself: the bot
    // is held at 0 while the piece, marked by its Player property, goes on at full speed.
    TestBot bot;
    FlagMechanic piece(CellMechanicProperty::Player);
    EXPECT_EQ(level.manager->GetTimeScale(bot), 0.f);
    EXPECT_EQ(level.manager->GetTimeScale(piece), 1.f);
    // Five seconds at 60 ticks a second are 300 ticks, so after 299 the freeze still holds.
    for (int tick = 0; tick < 299; ++tick) level.manager->OnGameTick(1.f / 60.f);
    EXPECT_EQ(frozenController->lastControllerDelta, 0.f);
    EXPECT_EQ(level.manager->GetTimeScale(bot), 0.f);
    // The 300th tick brings the sum to about 5 seconds, but 1/60 has no exact float and the sum
    // may fall just short. One more tick gets past that, and it is also the one that hands the
    // controller a full time step again.
    level.manager->OnGameTick(1.f / 60.f);
    level.manager->OnGameTick(1.f / 60.f);
    EXPECT_EQ(level.manager->GetTimeScale(bot), 1.f);
    EXPECT_FLOAT_EQ(frozenController->lastControllerDelta, 1.f / 60.f);
}

TEST(GameplayTick, BoardOfNoPlayableCellsIsNeverFilled) {
    Engine::Runtime::TestLoop loop;
    auto level = std::make_shared<LevelData>();
    level->Cells.push_back({{0, 0}});
    level->Cells.push_back({{1, 0}});
    auto piece = std::make_shared<PlayerMechanicData>();
    piece->Position = {0, 0};
    level->Mechanics.push_back(piece);
    // With a lock on both cells nothing is left to fill, although the piece stands on one of them.
    level->Mechanics.push_back(StoredMechanic({0, 0}, 0, CellMechanicProperty::CellLock));
    level->Mechanics.push_back(StoredMechanic({1, 0}, 0, CellMechanicProperty::CellLock));
    GameplayScene scene(level);
    scene.Start();
    ASSERT_EQ(scene.manager->LevelCellsCount(), 0);
    // A highlight change makes the fill be worked out again, here with a count of 0 playable
    // cells. Dividing by that count would give NaN or infinity, so the result has to be a plain 0.
    scene.scene.context->Grid()->Item({0, 0})->SetHighlight(HighlightType::Player);
    EXPECT_FALSE(std::isnan(scene.scene.context->CurrentFillPercent()));
    EXPECT_EQ(scene.scene.context->CurrentFillPercent(), 0.f);
}

TEST(GameplayTick, FillFollowsEveryHighlightChange) {
    Engine::Runtime::TestLoop loop;
    GameplayScene level(LevelWith({}));
    auto listener = std::make_shared<PhaseListener>();
    RegisterHandlers(level.dispatcher, listener);
    level.Start();
    GameplayJournal().clear();
    level.scene.context->Grid()->Item({1, 1})->SetHighlight(HighlightType::Player);
    level.scene.context->Grid()->Item({2, 1})->SetHighlight(HighlightType::Player);
    // Two cells out of the 4 by 3 board. No tick was run, so the fill must follow from the
    // highlight change itself.
    EXPECT_FLOAT_EQ(level.scene.context->CurrentFillPercent(), 2.f / 12.f);
    // One event for each changed cell; the changes are not gathered into a single event.
    EXPECT_EQ(GameplayJournal(), (Strings{"FillEvent.FILL", "FillEvent.FILL"}));
}

TEST(GameplayTick, FailedAdSlowerCountdownReleasesTheClock) {
    Engine::Runtime::TestLoop loop;
    auto notices = std::make_shared<FailingNotices>();
    notices->failCountdown = true;
    GameplayScene level(LevelWith({}), {}, notices);
    level.Start();
    level.dispatcher->Dispatch(AdFieldSlowerEvent(AdFieldSlowerEvent::ACTIVATE_AD_SLOWER));
    // The clock is held while the countdown popup runs. When the popup fails, the hold must still
    // be released, or the level would stand still for good.
    EXPECT_TRUE(level.clock->waiting);
    ASSERT_TRUE(loop.StepUntil([&] { return !level.clock->waiting; }, 60));
    // An activation that fails from the start takes another path and tells the player with an
    // error text.
    level.dispatcher->Dispatch(AdFieldSlowerEvent(AdFieldSlowerEvent::FAILED_ACTIVATE));
    EXPECT_EQ(notices->texts, (Strings{"ads.rewarded.error"}));
}

// A level time of 0 stands for an untimed level, and endsOnGoal says whether completing the goals
// is enough to end it.
struct EndCase {
    const char* name;
    float levelTime;
    bool earlyWinRule;
    bool endsOnGoal;
};

class GameplayEnd : public ::testing::TestWithParam<EndCase> {};

TEST_P(GameplayEnd, GoalCompletionEndsOnlyUntimedOrEarlyWinLevels) {
    Engine::Runtime::TestLoop loop;
    GameplayScene level(LevelWith({}, GetParam().levelTime));
    level.Start();
    // Added after Start, so the rule has to be looked up when the goals are completed and not once
    // at the beginning.
    if (GetParam().earlyWinRule) level.scene.context->AddRule<EarlyWinFullFillRule>();
    // Set before the event goes out, so that the goals already answer as completed when the
    // manager handles it.
    level.goals->allCompleted = true;
    level.dispatcher->Dispatch(GoalEvent(GoalEvent::COMPLETED, nullptr));
    EXPECT_EQ(level.manager->IsGameEnd(), GetParam().endsOnGoal);
    // The time-out then decides by the goals: won.
    level.dispatcher->Dispatch(CoreGameplayEvent(CoreGameplayEvent::END_GAME));
    // A single entry in each case: where the goal has already ended the level, the time-out sent
    // afterwards must not report the win again.
    EXPECT_EQ(level.winLose->calls, (Strings{"win "}));
}

INSTANTIATE_TEST_SUITE_P(Cases, GameplayEnd,
                         ::testing::Values(EndCase{"Untimed", 0.f, false, true},
                                           EndCase{"TimedWithoutRule", 30.f, false, false},
                                           EndCase{"TimedWithEarlyWin", 30.f, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GameplayEnd, TimeOutWithAGoalOpenLosesAndTriggersInOneTickEndOnce) {
    Engine::Runtime::TestLoop loop;
    GameplayScene level(LevelWith({}, 0.f));
    level.Start();
    Engine::Log::LogCapture log;
    level.dispatcher->Dispatch(CoreGameplayEvent(CoreGameplayEvent::END_GAME));
    // The goal is completed only after the time ran out. The first outcome stands, so neither this
    // event nor the second time-out may turn the loss into a win or report it again.
    level.goals->allCompleted = true;
    level.dispatcher->Dispatch(GoalEvent(GoalEvent::COMPLETED, nullptr));
    level.dispatcher->Dispatch(CoreGameplayEvent(CoreGameplayEvent::END_GAME));
    EXPECT_EQ(level.winLose->calls, (Strings{"lose "}));
    EXPECT_EQ(log.Count("Game lose!"), 1);
    EXPECT_EQ(log.Count("Game win!"), 0);
}

}  // namespace

namespace {

TEST(GameplayLevel, SteeredPieceCleansTheRowAndStopsAtTheWall) {
    Engine::Runtime::TestLoop loop;
    auto joystick = std::make_shared<TestJoystick>();
    std::shared_ptr<Core::Events::EventDispatcher> dispatcher;
    std::shared_ptr<PlayerMechanicController> piece;
    GameplayScene level(RectangleLevel(0, 0, 3, 0), [&](MechanicControllers& controllers,
                                                        const std::shared_ptr<MechanicBoard>& board) {
        piece = std::make_shared<PlayerMechanicController>(board, joystick);
        // The manager works with the binding, while the test keeps the controller inside it to ask
        // for the piece later on.
        auto binding =
            std::make_shared<MovingControllerBinding<PlayerMechanic, PlayerMechanicController>>(piece);
        RegisterHandlers(*dispatcher, binding);
        controllers.Add(binding);
    });
    // Must be set before Start: the callback above captures this variable by reference and
    // dereferences it when it runs. While the scene is being constructed the pointer is still
    // null.
    dispatcher = level.dispatcher;
    level.Start();
    ASSERT_TRUE(loop.StepUntil([&] { return level.manager->IsStarted(); }, 600));

    joystick->SetInput({1.f, 0.f}, true);
    // 120 ticks are two seconds, which is enough to cross the three steps to the last cell and
    // come up against the wall. They go through the clock, so they reach the manager only because
    // the level has started.
    for (int tick = 0; tick < 120; ++tick) level.clock->tick.Invoke(1.f / 60.f);
    EXPECT_EQ(piece->Player()->Position(), (Vec2Int{3, 0}));
    // The joystick still points to the right, yet the piece has no direction once the wall stops
    // it.
    EXPECT_EQ(piece->Player()->Direction(), Direction::None);
    EXPECT_FLOAT_EQ(level.scene.context->CurrentFillPercent(), 1.f);
    piece->Dispose();
}

}  // namespace

namespace {

// Takes every other FlagMechanic off the board on its first tick.
class Remover final : public MechanicController<FlagMechanic> {
public:
    explicit Remover(std::shared_ptr<MechanicBoard> board) : _board(std::move(board)) {}
    void Initialize() override {}
    int ticked = 0;

protected:
    void TickMechanic(const std::shared_ptr<FlagMechanic>& mechanic, float) override {
        ++ticked;
        // ToVector makes a list of its own, so taking mechanics off the board does not disturb the
        // loop that runs over it.
        for (const auto& spot : _board->Grid()->GetMechanicSpots<FlagMechanic>().ToVector()) {
            if (spot.Mechanic != mechanic) _board->RemoveMechanic(spot.Mechanic, spot.Position);
        }
    }

private:
    std::shared_ptr<MechanicBoard> _board;
};

TEST(GameplayTick, MechanicTakenOffTheBoardByAnEarlierTickStaysValidForTheRestOfTheTick) {
    Engine::Runtime::TestLoop loop;
    std::shared_ptr<Remover> remover;
    GameplayScene level(LevelWith({StoredMechanic({1, 1}), StoredMechanic({2, 1})}),
                        [&](MechanicControllers& controllers, const std::shared_ptr<MechanicBoard>& board) {
                            remover = std::make_shared<Remover>(board);
                            controllers.Add(remover);
                        });
    level.Start();
    // The cells were the only owners of the mechanics; the tick's snapshot keeps the removed
    // one alive until the tick is over.
    level.manager->OnGameTick(1.f / 60.f);
    // Both are ticked: the first takes the second off the board, and the second, ticked all the
    // same, takes off the first. That is why none is left at the end.
    EXPECT_EQ(remover->ticked, 2);
    EXPECT_EQ(level.scene.context->Grid()->GetMechanicSpots<FlagMechanic>().ToVector().size(), 0u);
}

TEST(GameplayStart, SceneTornDownDuringThePopupsNeverStartsAndDoesNotCrash) {
    Engine::Runtime::TestLoop loop;
    auto level = std::make_unique<GameplayScene>(LevelWith({}));
    level->Start();
    // The clock is kept alive so that its subscribers can be counted after the scene is gone. The
    // manager is held weakly, as a strong pointer would keep it alive and spoil the check.
    auto clock = level->clock;
    std::weak_ptr<QuillonGameplayManager> manager = level->manager;
    level->dispatcher->Clear();
    level.reset();
    // The opening popups are still unfinished at this point, so whatever waits for them must not
    // own the manager.
    EXPECT_TRUE(manager.expired());
    // The same 600 frames are the limit given elsewhere for a complete start, so a leftover step
    // of the opening would have had time to run.
    loop.StepFrames(600);
    EXPECT_EQ(clock->tick.Count(), 0u);
}

TEST(GameplayTick, KilledBotIsAnnouncedWithItsOwnClass) {
    CollisionScene scene;
    auto listener = std::make_shared<KillListener>();
    RegisterHandlers(scene.level.dispatcher, listener);
    scene.AddBot({1, 0}, {0, 0}, 0.5f, BotCollisionType::Suicide);
    scene.level.manager->OnGameTick(0.f);
    ASSERT_EQ(listener->killed.size(), 1u);
    // Compares the type_info objects and not their addresses, as one type is not guaranteed to
    // have a single such object.
    EXPECT_TRUE(*listener->killed[0] == typeid(TestBot));
    // Halfway through its step the bot still belongs to the cell it started from, and the kill is
    // reported there.
    EXPECT_EQ(listener->cells[0], (Vec2Int{1, 0}));
}

}  // namespace

namespace {

TEST(MechanicControllerLookup, RemembersAnswersOnlyUntilAControllerIsAdded) {
    MechanicControllers controllers;
    FlagMechanic flag(CellMechanicProperty::Visible);
    OtherMechanic other(CellMechanicProperty::Visible);
    // This miss must be forgotten when a controller is added, or the same question would go on
    // finding nothing.
    EXPECT_EQ(controllers.Find(&flag), nullptr);
    auto first = std::make_shared<JournalController<FlagMechanic>>("first");
    controllers.Add(first);
    EXPECT_EQ(controllers.Find(&flag), first.get());
    // The controller for the base class does not answer for the subclass. That miss too has to
    // give way once a controller for exactly this class is added.
    EXPECT_EQ(controllers.Find(&other), nullptr);
    auto forOther = std::make_shared<JournalController<OtherMechanic>>("other");
    controllers.Add(forOther);
    EXPECT_EQ(controllers.Find(&other), forOther.get());
    EXPECT_EQ(controllers.Find(&flag), first.get());
    // A null mechanic is answered with null, so callers may pass on a pointer without testing it
    // first.
    EXPECT_EQ(controllers.Find(nullptr), nullptr);
}

}  // namespace

namespace {

TEST(GameplayLevel, LevelControllersSetUpStartAndFreezeTheBots) {
    Engine::Runtime::TestLoop loop;
    auto tank = std::make_shared<TankBotData>();
    // The corner farthest from the piece at (0, 0).
    tank->Position = {3, 2};
    std::shared_ptr<Core::Events::EventDispatcher> dispatcher;
    GameplayScene level(LevelWith({tank}),
                        [&](MechanicControllers& controllers, const std::shared_ptr<MechanicBoard>& board) {
                            LevelControllerSettings settings;
                            // The config names the bot's class as text. It must have reached the
                            // TankBot on the board by the time the level has started, which the
                            // check on Config() below confirms.
                            settings.botConfigs = {BotConfig{"TankBot", 30.f}};
                            AddLevelControllers(controllers, board, dispatcher, settings);
                        });
    // As in the steered piece test, the callback reads this variable during Start and not earlier.
    dispatcher = level.dispatcher;
    level.Start();
    ASSERT_TRUE(loop.StepUntil([&] { return level.manager->IsStarted(); }, 600));

    const auto& all = level.manager->Controllers().All();
    ASSERT_EQ(all.size(), 10u);
    // Controllers are ticked in the order they were added, so being first means that the piece's
    // controller has its turn before those of the bots.
    EXPECT_TRUE(all.front()->MechanicType() == typeid(PlayerMechanic));
    const auto tanks = level.scene.context->Grid()->GetMechanicSpots<TankBot>().ToVector();
    ASSERT_EQ(tanks.size(), 1u);
    const auto& bot = tanks[0].Mechanic;
    ASSERT_TRUE(bot->Config().has_value());
    EXPECT_TRUE(bot->IsAlive());
    auto* controller = level.manager->GetMechanicController(bot.get());
    ASSERT_NE(controller, nullptr);
    // With this flag a revive holds the tank's controller along with the tank itself.
    EXPECT_EQ(controller->Flags(), MechanicControllerFlags::ReviveFreeze);
    // Nothing is compared afterwards: the point is that two seconds of play with the real
    // controllers run through without an exception or a crash.
    for (int tick = 0; tick < 120; ++tick) level.clock->tick.Invoke(1.f / 60.f);
}

}  // namespace
