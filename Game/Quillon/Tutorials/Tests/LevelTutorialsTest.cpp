/*
 * Plays the first five levels' tutorials in a test scene and checks, move by move, which swipe
 * hint, tap pointer, text and step ids they give. A test registers the anchors, describes a
 * tutorial, enters a level and starts the game, in that order, then sends moves, goal events or a
 * win. Ids are often checked straight after an event, while hints and pointers first get a few
 * frames to appear or go. The list of sent ids grows through a test, so later expectations repeat
 * the earlier ids.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/UI/Layout/AnchorManager.h"
#include "Engine/Scene/GameObject.h"
#include "Game/Quillon/Board/MechanicBoard.h"
#include "Game/Quillon/Events/MechanicMoveEvent.h"
#include "Game/Quillon/Goals/FillGoal.h"
#include "Game/Quillon/Goals/GoalController.h"
#include "Game/Quillon/Goals/GoalEvent.h"
#include "Game/Quillon/Goals/GoalProgressEvent.h"
#include "Game/Quillon/Hints/TutorialTextHintController.h"
#include "Game/Quillon/Mechanics/Competitor/CompetitorBotGoal.h"
#include "Game/Quillon/Mechanics/Player/PlayerMechanic.h"
#include "Game/Quillon/Mechanics/Player/PlayerMechanicController.h"
#include "Game/Quillon/Model/EarlyWinRule.h"
#include "Game/Quillon/Tutorials/Tests/InLevelTutorialFixture.h"
#include "Game/Quillon/Tutorials/Tutorial1.h"
#include "Game/Quillon/Tutorials/Tutorial2.h"
#include "Game/Quillon/Tutorials/TutorialLevel1.h"
#include "Game/Quillon/Tutorials/TutorialLevel2.h"
#include "Game/Quillon/Tutorials/TutorialLevel3.h"
#include "Game/Quillon/Tutorials/TutorialLevel4.h"
#include "Game/Quillon/Tutorials/TutorialLevel5.h"

namespace {

using namespace Game::Quillon;
using namespace Game::Quillon::Tutorials;
using Engine::Scene::Vec2Int;
using Game::Interface::Quillon::Direction;

// A running goal whose stored goal is a T.
template <class T>
class Goal final : public GoalController, public Game::Interface::Quillon::ICountableGoal {
public:
    // Completion and count stay constant, so two instances of this template differ just in the
    // type T behind GetGoal, which is what the level 5 tests rely on.
    bool IsCompleted() const override { return false; }
    std::shared_ptr<GoalData> GetGoal() const override { return _goal; }
    int Count() const override { return 3; }

private:
    // Made once per controller: repeated GetGoal calls return the same object, typed as GoalData
    // but still a T underneath.
    std::shared_ptr<T> _goal = std::make_shared<T>();
};

// The in-level scene with the level's player piece (at (0, 0)) under its controller, a bot
// beside it and the HUD's anchors the first levels point at.
class LevelTutorialsTest : public Testing::InLevelTutorialTest {
protected:
    void BindServices(Engine::Container::Container& c) override {
        // The board is built over the context's grid. Without a context nothing is bound and
        // `player` stays null.
        if (!context) return;
        auto mechanics = std::make_shared<MechanicBoard>(context->Grid());
        // The piece is put on the board before the controller is created, so it already stands at
        // (0, 0) when Initialize runs. The bot is never placed here.
        mechanics->PlaceRuntimeMechanic(piece, {0, 0});
        player = std::make_shared<PlayerMechanicController>(mechanics, nullptr);
        player->Initialize();
        c.Bind<PlayerMechanicController>().FromInstance(player);
    }

    // Registers the object's transform under the id and returns that same transform, so a test can
    // compare it by identity with what a pointer aims at. `anchors` holds the object for the
    // fixture's lifetime, so it isn't released when this method returns.
    std::shared_ptr<Engine::Scene::Transform> AddAnchor(const char* id) {
        auto object = Engine::Scene::GameObject::CreateUI(id);
        Core::UI::AnchorManager::Register(id, object->GetTransform());
        anchors.push_back(object);
        return object->GetTransform();
    }

    // A finished step into `to`, of the piece or of the bot.
    void Step(const std::shared_ptr<PlayerMechanic>& mover, Vec2Int to, Direction direction) {
        // Both cells are set before the event goes out, so a listener finds the mover at rest in
        // `to`. Neither the distance nor the direction is compared with the cell it came from: the
        // level 3 test jumps from (3, 0) to (0, 3), and the level 1 test steps twice into (1, 1)
        // with different directions.
        mover->SetPosition(to);
        mover->SetNextPosition(to);
        dispatcher->Dispatch(MechanicMoveEvent(MechanicMoveEvent::FINISHED_MOVE, mover, direction));
    }
    // The event carries a null goal, so it says that some goal was completed but not which one.
    void GoalCompleted() { dispatcher->Dispatch(GoalEvent(GoalEvent::COMPLETED, nullptr)); }
    void Won() { Dispatch(CoreGameplayEvent::WIN); }

    // The anchor of the tap pointer shown now, if any.
    std::shared_ptr<Engine::Scene::Transform> PointedAt() const {
        // A view can still be in the canvas after its pointer has ended, so ended models are
        // skipped and the first live one gives the anchor. With no live pointer the result is
        // null, which tests compare directly with an expected null target.
        for (const auto& view :
             canvas->GetGameObject()
                 ->GetComponentsInChildren<Testing::PointerView<Game::Advisor::QuillonTapAdvisorModel>>(
                     true)) {
            auto model = view->Model();
            if (model && !TutorialModels::HasEnded(*model)) return model->Anchor();
        }
        return nullptr;
    }
    // Empty both when no hint is shown and when the shown hint isn't a swipe, so comparing the
    // result with a direction fails in either case without a null access.
    std::optional<Direction> SwipeShown() const {
        auto swipe = std::dynamic_pointer_cast<TutorialSwipeHintModel>(ShownHint());
        return swipe ? std::optional<Direction>(swipe->Direction()) : std::nullopt;
    }

    // The piece and the bot have the same type. What sets the piece apart is that BindServices
    // puts it on the board under the controller, so a script can't tell them apart by type alone.
    std::shared_ptr<PlayerMechanic> piece = std::make_shared<PlayerMechanic>();
    std::shared_ptr<PlayerMechanic> bot = std::make_shared<PlayerMechanic>();
    std::shared_ptr<PlayerMechanicController> player;
    std::vector<std::shared_ptr<Engine::Scene::GameObject>> anchors;
};

// ---- level 1 ----

struct TurnCase {
    const char* name;
    // The row the piece ends its left step in, which decides the turn hinted next: row 0 leads to
    // Up, row 2 to Down.
    int rowAfterLeft;
    Direction turn;
};

class TutorialLevel1Test : public LevelTutorialsTest, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(TutorialLevel1Test, HintsLeftThenTheTurnThenPointsAtTheMainGoalUntilAGoalIsCompleted) {
    const auto goal = AddAnchor("level_main_goal");
    const auto tutorial = Tutorial("TutorialLevel1", std::make_shared<TutorialLevel1Config>());
    Enter(1, {tutorial});
    StartGame();
    Frames(3);
    EXPECT_EQ(SwipeShown(), Direction::Left);
    EXPECT_EQ(Steps(), std::vector<std::string>{"hard_core_01_01"});

    // Another direction, and the bot's step to the left, change nothing.
    Step(piece, {1, 0}, Direction::Right);
    // The right direction from the wrong mover. Together with the step before, the right mover in
    // a wrong direction, it shows that both must match.
    Step(bot, {0, 1}, Direction::Left);
    Frames(3);
    EXPECT_EQ(SwipeShown(), Direction::Left);
    EXPECT_EQ(Steps(), std::vector<std::string>{"hard_core_01_01"});

    // With 0 the piece ends on (0, 0) and the next hint is Up; with 2 it ends on (0, 2) and the
    // next hint is Down.
    Step(piece, {0, GetParam().rowAfterLeft}, Direction::Left);
    // The id is sent during the dispatch, so it is checked before a frame passes. The turned hint
    // below gets three frames first.
    EXPECT_EQ(Steps(), (std::vector<std::string>{"hard_core_01_01", "hard_core_02_01"}));
    Frames(3);
    EXPECT_EQ(SwipeShown(), GetParam().turn) << "the shown hint turns";

    // A goal completed before the pointer shows does not end the tutorial.
    GoalCompleted();
    // The opposite vertical direction, so the piece makes a turn that isn't the one hinted.
    const Direction other = GetParam().turn == Direction::Up ? Direction::Down : Direction::Up;
    // Two near misses: the bot makes the hinted turn and the piece makes the opposite one. Neither
    // may move the script on.
    Step(bot, {1, 1}, GetParam().turn);
    Step(piece, {1, 1}, other);
    Frames(3);
    EXPECT_EQ(SwipeShown(), GetParam().turn);
    EXPECT_FALSE(IsCompleted(tutorial));

    // The cell is the same as in the piece's last step and just the direction changes, so it is
    // the direction of the move that counts as the turn.
    Step(piece, {1, 1}, GetParam().turn);
    Frames(3);
    EXPECT_EQ(ShownHint(), nullptr) << "the swipe hint goes";
    auto script = Script<TutorialLevel1>(tutorial);
    // Stops the test on a null script or pointer, since the next lines dereference both.
    ASSERT_TRUE(script && script->Advisor());
    EXPECT_EQ(script->Advisor()->Anchor(), goal);
    EXPECT_TRUE(script->Advisor()->IsUI());
    EXPECT_EQ(Steps(), (std::vector<std::string>{"hard_core_01_01", "hard_core_02_01", "hard_core_03_01"}));
    EXPECT_FALSE(IsCompleted(tutorial));

    // The same event was ignored earlier, while the swipe lesson still ran. Now that the pointer
    // is up, it ends the tutorial and sends the last id within the dispatch.
    GoalCompleted();
    EXPECT_TRUE(IsCompleted(tutorial));
    EXPECT_EQ(Steps(), (std::vector<std::string>{"hard_core_01_01", "hard_core_02_01", "hard_core_03_01",
                                                 "hard_core_03_02"}));
    // The whole list is compared, so a second completion or an abort would fail as well.
    EXPECT_EQ(events->seen, std::vector<std::string>{"TutorialEvent.COMPLETED TutorialLevel1"});
}

// The lambda's names become part of the test names, so they must be unique and hold just letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Turns, TutorialLevel1Test,
                         ::testing::Values(TurnCase{"OnRowZeroUp", 0, Direction::Up},
                                           TurnCase{"ElsewhereDown", 2, Direction::Down}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- levels 2 to 5 ----

using ConfigPtr = std::shared_ptr<Game::Tutorial::TutorialScriptConfig>;

struct EarlyWinCase {
    const char* name;
    int level;
    // A plain function pointer, filled with Make<T>, so the table holds no config objects and each
    // test builds a fresh one.
    ConfigPtr (*config)();
    const char* anchor;  // the pointer's target; none: no pointer
    // The full list of ids expected once the level has started, not a subset; empty means that
    // none may be sent.
    std::vector<std::string> steps;
    // False for level 5, whose tutorial still waits for a competitor goal's progress when the win
    // comes.
    bool endsAtTheWin;
};

class EarlyWinLevelTest : public LevelTutorialsTest, public ::testing::WithParamInterface<EarlyWinCase> {};

TEST_P(EarlyWinLevelTest, OnItsLevelTheGoalsAloneWinAndItsPointerStaysUntilTheWin) {
    const auto& param = GetParam();
    std::shared_ptr<Engine::Scene::Transform> target;
    // The three anchors exist in every case, so a script that picks the wrong one is caught
    // instead of finding nothing to point at.
    for (const char* id : {"level_main_goal", "level_timer", "tutorial_goals"}) {
        auto anchor = AddAnchor(id);
        // Without an anchor in the case `target` stays null, and the check of PointedAt below then
        // demands that there is no pointer.
        if (param.anchor && std::string(param.anchor) == id) target = anchor;
    }
    const auto tutorial = Tutorial(param.name, param.config());
    Enter(param.level, {tutorial});
    StartGame();
    Frames(3);
    EXPECT_TRUE(context->HasRule<EarlyWinRule>());
    EXPECT_EQ(Steps(), param.steps);
    EXPECT_EQ(ShownHint(), nullptr);
    EXPECT_EQ(PointedAt(), target);

    Won();
    Frames(3);
    EXPECT_EQ(IsCompleted(tutorial), param.endsAtTheWin);
    // For level 5 the pointer isn't checked after the win, as its tutorial is still running then.
    if (param.endsAtTheWin) {
        EXPECT_EQ(PointedAt(), nullptr) << "the pointer goes with the tutorial";
    }
}

TEST_P(EarlyWinLevelTest, OnAnotherLevelItDoesNothing) {
    const auto& param = GetParam();
    const auto tutorial = Tutorial(param.name, param.config());
    // One level too high for each case: TutorialLevel2 is entered on level 3, TutorialLevel5 on
    // level 6.
    Enter(param.level + 1, {tutorial});
    StartGame();
    Frames(3);
    EXPECT_FALSE(context->HasRule<EarlyWinRule>());
    EXPECT_TRUE(Steps().empty());
    EXPECT_NE(manager->GetScript(tutorial), nullptr) << "it waits for its own level";
}

// The return type is the base pointer, not shared_ptr<T>, so that each instantiation has the
// signature the `config` field of EarlyWinCase asks for.
template <class T>
ConfigPtr Make() {
    return std::make_shared<T>();
}

INSTANTIATE_TEST_SUITE_P(
    Levels, EarlyWinLevelTest,
    ::testing::Values(
        EarlyWinCase{
            "TutorialLevel2", 2, &Make<TutorialLevel2Config>, "level_timer", {"hard_core_04_01"}, true},
        // Without checkpoints it only adds the rule.
        EarlyWinCase{"TutorialLevel3", 3, &Make<TutorialLevel3Config>, nullptr, {}, true},
        EarlyWinCase{"TutorialLevel4", 4, &Make<TutorialLevel4Config>, nullptr, {}, true},
        // It waits for a competitor bot goal first.
        EarlyWinCase{
            "TutorialLevel5", 5, &Make<TutorialLevel5Config>, "tutorial_goals", {"hard_core_07_01"}, false}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- level 3 ----

// The board (0, 0) to (3, 3) without (1, 0): the way from the start to (2, 0) goes up first.
std::shared_ptr<LevelData> HoledBoard() {
    auto level = Testing::Board(3, 3);
    // The hole lies on the straight line from the start (0, 0) to the checkpoint (2, 0). A hint
    // that merely compared the two cells would say Right; one that follows a path around the hole
    // says Up.
    std::erase_if(level->Cells, [](const auto& cell) { return cell.Position == Vec2Int{1, 0}; });
    return level;
}

TEST_F(LevelTutorialsTest, TheThirdLevelLeadsToItsCheckpointsStrictlyInOrder) {
    auto config = std::make_shared<TutorialLevel3Config>();
    // The list order is the order in which they must be reached. (3, 0) lies beyond (2, 0), which
    // lets the test visit the second one too early. The third one has no step id of its own.
    config->SetCheckpoints({{2, 0}, {3, 0}, {0, 3}});
    const auto tutorial = Tutorial("TutorialLevel3", config);
    Enter(3, {tutorial}, HoledBoard());
    StartGame();
    Frames(3);
    EXPECT_EQ(ShownHint(), nullptr) << "no hint before the first move";

    // After any mechanic's move: toward the second cell of the way around the hole.
    Step(bot, {3, 3}, Direction::Up);
    Frames(3);
    // The bot moved but the route starts from the piece, still at (0, 0): up to (0, 1), along row
    // 1 to (2, 1), then down to (2, 0).
    EXPECT_EQ(SwipeShown(), Direction::Up);

    // The second checkpoint first does not count; next to the awaited one the hint points at it.
    Step(piece, {3, 0}, Direction::Right);
    Frames(3);
    EXPECT_TRUE(Steps().empty());
    // From (3, 0) the awaited (2, 0) is one cell to the left. Had the early visit counted, the
    // first id would have been sent.
    EXPECT_EQ(SwipeShown(), Direction::Left);

    Step(piece, {2, 0}, Direction::Left);
    EXPECT_EQ(Steps(), std::vector<std::string>{"hard_core_05_01"});
    Frames(3);
    EXPECT_EQ(SwipeShown(), Direction::Right) << "on toward (3, 0)";

    // The same cell as in the early visit; it counts this time because (2, 0) has been reached.
    Step(piece, {3, 0}, Direction::Right);
    Step(piece, {0, 3}, Direction::Up);
    Frames(3);
    EXPECT_EQ(Steps(), (std::vector<std::string>{"hard_core_05_01", "hard_core_06_01"}))
        << "none for a third";
    EXPECT_EQ(ShownHint(), nullptr);
    // Reaching the last checkpoint removes the hint but doesn't end the tutorial; the win does.
    EXPECT_FALSE(IsCompleted(tutorial));
    Won();
    EXPECT_TRUE(IsCompleted(tutorial));
}

// ---- level 5 and the level-3 hint ----

TEST_F(LevelTutorialsTest, TheFifthLevelPointsAtTheGoalsUntilACompetitorGoalMovesOn) {
    const auto goals = AddAnchor("tutorial_goals");
    const auto tutorial = Tutorial("TutorialLevel5", std::make_shared<TutorialLevel5Config>());
    Enter(5, {tutorial});
    StartGame();
    Frames(3);
    EXPECT_EQ(PointedAt(), goals);

    // The event type is the same as in the dispatch further down. The one difference is the type
    // of the goal stored in the controller.
    dispatcher->Dispatch(
        GoalProgressEvent(GoalProgressEvent::PROGRESS_CHANGED, std::make_shared<Goal<FillGoal>>()));
    Frames(3);
    EXPECT_EQ(PointedAt(), goals) << "another kind of goal does not count";
    EXPECT_EQ(Steps(), std::vector<std::string>{"hard_core_07_01"});

    dispatcher->Dispatch(
        GoalProgressEvent(GoalProgressEvent::PROGRESS_CHANGED, std::make_shared<Goal<CompetitorBotGoal>>()));
    Frames(3);
    EXPECT_EQ(PointedAt(), nullptr);
    // The competitor goal's progress takes the pointer away and sends the second id, yet
    // completion still waits for the win. A win without this progress doesn't complete it, as the
    // level 5 case of EarlyWinLevelTest shows.
    EXPECT_EQ(Steps(), (std::vector<std::string>{"hard_core_07_01", "hard_core_07_02"}));
    EXPECT_FALSE(IsCompleted(tutorial));
    Won();
    EXPECT_TRUE(IsCompleted(tutorial));
}

TEST_F(LevelTutorialsTest, TheLevelThreeHintShowsFromThePlayUntilTheWin) {
    auto config = std::make_shared<Tutorial2Config>();
    config->SetHint("tutorial.hint.level3");
    config->SetHintType(TutorialHintType::Top);
    const auto tutorial = Tutorial("Tutorial2", config);
    Enter(3, {tutorial});
    StartGame();
    Frames(3);
    auto hint = std::dynamic_pointer_cast<TutorialHintModel>(ShownHint());
    ASSERT_NE(hint, nullptr);
    // The key is compared, not the translated text, so the check doesn't depend on a language.
    EXPECT_EQ(hint->Text().Key(), "tutorial.hint.level3");
    EXPECT_EQ(Steps(), std::vector<std::string>{"hard_core_02_01"});
    Won();
    Frames(3);
    EXPECT_TRUE(IsCompleted(tutorial));
    EXPECT_EQ(Steps(), (std::vector<std::string>{"hard_core_02_01", "hard_core_02_02"}));
    EXPECT_EQ(ShownHint(), nullptr);
}

// ---- level 1's words ----

// Level 1 with its words beside the swipe lesson: the scene has the text hints' own
// controller, as the level scene does.
class Tutorial1Test : public LevelTutorialsTest {
protected:
    void BindServices(Engine::Container::Container& c) override {
        // The base binding comes first, so the piece and its controller are there for the swipe
        // lesson that runs beside the words.
        LevelTutorialsTest::BindServices(c);
        c.Bind<TutorialTextHintController, Core::Interface::GameState::IGameStateContainer>()
            .To<TutorialTextHintController>()
            .AsSingle();
        // Resolved right away and kept, so that TextShown can ask it for the current hint without
        // going through the container.
        textHints = c.Resolve<TutorialTextHintController>();
    }
    // This version without arguments hides the base class's Enter, so that one has to be called by
    // its qualified name, here and in the level 3 test below. The panel and the anchor are added
    // before the level is entered.
    void Enter() {
        panel = AddTricksPanel();
        AddAnchor("level_main_goal");
        auto config = std::make_shared<Tutorial1Config>();
        config->SetHint1("tutorial.hint.level1");
        config->SetHint2("tutorial.hint.level1.clean");
        words = Tutorial("Tutorial1", config, true);
        lesson = Tutorial("TutorialLevel1", std::make_shared<TutorialLevel1Config>());
        LevelTutorialsTest::Enter(1, {lesson, words});
        StartGame();
        Frames(10);  // the panel's lookup and the hint's short delay
    }
    // The key of the text hint shown now; empty when none is.
    std::string TextShown() const {
        auto current = std::dynamic_pointer_cast<TutorialHintModel>(textHints->Current());
        // A hint counts as shown once its show has completed successfully. One that is still
        // appearing gives an empty key, the same as no hint.
        return current && current->ShowCompletion().IsCompletedSuccessfully() ? current->Text().Key() : "";
    }

    std::shared_ptr<TutorialTextHintController> textHints;
    // Set by this class's Enter, as are the two descriptors below. The level 3 test calls the base
    // Enter instead and leaves them unset.
    std::shared_ptr<Engine::Scene::GameObject> panel;
    Descriptor words;
    Descriptor lesson;
};

TEST_F(Tutorial1Test, TheWordsShowBesideTheArrowAndTheSecondFollowsTwoTurnsOfThePiece) {
    Enter();
    EXPECT_EQ(SwipeShown(), Direction::Left);
    EXPECT_EQ(TextShown(), "tutorial.hint.level1");
    EXPECT_FALSE(panel->ActiveSelf());
    const auto started = Steps();
    EXPECT_EQ(std::count(started.begin(), started.end(), "hard_core_01_01"), 2) << "both scripts send it";

    // The piece drives on by itself; a bot's turns and the first turn leave the first words.
    Step(piece, {1, 0}, Direction::Right);
    Step(bot, {0, 1}, Direction::Left);
    Step(bot, {0, 2}, Direction::Up);
    Step(piece, {0, 0}, Direction::Left);
    Frames(3);
    EXPECT_EQ(TextShown(), "tutorial.hint.level1");
    // The piece has now gone Right, Left and Up, which makes two turns. The bot's own turn from
    // Left to Up in between isn't counted.
    Step(piece, {0, 1}, Direction::Up);
    Frames(3);
    EXPECT_EQ(TextShown(), "tutorial.hint.level1.clean");
    EXPECT_FALSE(panel->ActiveSelf());
    EXPECT_FALSE(IsCompleted(words));

    Won();
    Frames(3);
    EXPECT_TRUE(IsCompleted(words));
    EXPECT_TRUE(panel->ActiveSelf());
    EXPECT_EQ(TextShown(), "");
    const auto steps = Steps();
    // Two scripts write into one list, so this id is looked for at any position and only the final
    // id is tied to its place.
    EXPECT_NE(std::find(steps.begin(), steps.end(), "hard_core_01_02"), steps.end());
    EXPECT_EQ(steps.back(), "hard_core_01_03");
}

// Level 3's two tutorials: the hint's words stay while the checkpoints' arrows come and go.
TEST_F(Tutorial1Test, LevelThreesHintAndItsCheckpointArrowsShowTogether) {
    auto hint = std::make_shared<Tutorial2Config>();
    hint->SetHint("tutorial.hint.level3");
    hint->SetHintType(TutorialHintType::Top);
    auto route = std::make_shared<TutorialLevel3Config>();
    route->SetCheckpoints({{2, 0}});
    LevelTutorialsTest::Enter(3, {Tutorial("TutorialLevel3", route), Tutorial("Tutorial2", hint, true)},
                              HoledBoard());
    StartGame();
    Frames(3);
    EXPECT_EQ(TextShown(), "tutorial.hint.level3");
    Step(bot, {3, 3}, Direction::Up);
    Frames(3);
    // The arrow and the words are read from different places, ShownHint and textHints, so one can
    // change without replacing the other. The bot's move brings the arrow up, and the key stays
    // the same before and after.
    EXPECT_EQ(SwipeShown(), Direction::Up);
    EXPECT_EQ(TextShown(), "tutorial.hint.level3");
}

TEST_F(Tutorial1Test, LeavingTheLevelTakesTheWordsAwayAndShowsThePanelAgain) {
    Enter();
    // Without this starting point the empty text checked below would also pass if the words had
    // never been shown.
    ASSERT_EQ(TextShown(), "tutorial.hint.level1");
    manager->TerminateAll();
    Frames(3);
    EXPECT_EQ(TextShown(), "");
    // Checked besides the empty text because TextShown is also empty for a hint that is still
    // appearing; here no hint may be left at all.
    EXPECT_EQ(textHints->Current(), nullptr);
    EXPECT_TRUE(panel->ActiveSelf());
    EXPECT_FALSE(IsCompleted(words));
}

}  // namespace
