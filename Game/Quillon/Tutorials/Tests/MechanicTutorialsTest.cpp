/*
 * Checks the tutorials tied to single mechanics and to a loss: the box and carpet hints, the freed
 * ad lock, the freed field slowers and the pointer at the revive on the lose screen. A test
 * describes a tutorial, enters a level and sends gameplay events, then reads the sent ids, the
 * panel, the hint and the stored completion. The goal, slower and loss tests run from tables that
 * pair cases where the tutorial acts with one where it holds back. The loss tests also bind fakes
 * for the lives, the screens and the progression, which the win and lose manager works with.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "Core/Rewards/RewardManager.h"
#include "Engine/Tasks/CompletionSource.h"
#include "Game/Interface/GameFlow/IGameStateGateway.h"
#include "Game/Interface/GameFlow/Testing/RecordingGateway.h"
#include "Game/Interface/Lives/ILivesManager.h"
#include "Game/Interface/Progression/IProgressionManager.h"
#include "Game/Interface/Progression/Testing/ProgressionStub.h"
#include "Game/Interface/Quillon/ICountableGoal.h"
#include "Game/Quillon/Board/MechanicBoard.h"
#include "Game/Quillon/Config/BalanceConfig.h"
#include "Game/Quillon/Goals/FillGoal.h"
#include "Game/Quillon/Goals/GoalController.h"
#include "Game/Quillon/Goals/GoalProgressEvent.h"
#include "Game/Quillon/Mechanics/AdFieldSlower/AdFieldSlowerMechanic.h"
#include "Game/Quillon/Mechanics/AdPlaceLock/AdPlaceLockMechanic.h"
#include "Game/Quillon/Mechanics/AdPlaceLock/AdPlaceLockMechanicController.h"
#include "Game/Quillon/Mechanics/Box/BoxGoal.h"
#include "Game/Quillon/Mechanics/Carpet/CarpetGoal.h"
#include "Game/Quillon/Tutorials/AdPlaceLockTutorial.h"
#include "Game/Quillon/Tutorials/BoxTutorial.h"
#include "Game/Quillon/Tutorials/CarpetTutorial.h"
#include "Game/Quillon/Tutorials/FirstAdSlowerTutorial.h"
#include "Game/Quillon/Tutorials/FirstLevelFailTutorial.h"
#include "Game/Quillon/Tutorials/Tests/InLevelTutorialFixture.h"
#include "Game/Quillon/UI/WinLose/IWinLoseScreens.h"
#include "Game/Quillon/UI/WinLose/LoseScreenModel.h"
#include "Game/Quillon/UI/WinLose/QuillonWinLoseManager.h"
#include "Game/Quillon/View/Board/BoardCellView.h"
#include "Game/Quillon/View/Board/QuillonBoardView.h"
#include "Game/Tutorial/TutorialRecord.h"

namespace {

using namespace Game::Quillon;
using namespace Game::Quillon::Tutorials;
using namespace Game::Quillon::Tutorials::Testing;
using Engine::Scene::Vec2Int;
using Strings = std::vector<std::string>;

// A running goal whose stored goal is a T.
template <class T>
class Goal final : public GoalController, public Game::Interface::Quillon::ICountableGoal {
public:
    // These answers don't change, so progress reaches a script through the event a test sends and
    // not through the goal's own state.
    bool IsCompleted() const override { return false; }
    std::shared_ptr<GoalData> GetGoal() const override { return _goal; }
    int Count() const override { return 3; }

private:
    std::shared_ptr<T> _goal = std::make_shared<T>();
};

// Returns the interface so that MakeGoal of each goal type fits the same std::function in the
// table. Each call makes a new controller, so two progress events in a test carry different
// objects of the same kind.
template <class T>
std::shared_ptr<Game::Interface::Quillon::ICountableGoal> MakeGoal() {
    return std::make_shared<Goal<T>>();
}

// ---- box and carpet ---------------------------------------------------------------------

struct GoalTutorialCase {
    const char* name;
    // The config and the goals are factories, so the table shares no objects between tests.
    std::function<std::shared_ptr<Game::Tutorial::TutorialScriptConfig>()> config;
    int level;
    std::function<std::shared_ptr<Game::Interface::Quillon::ICountableGoal>()> goal;
    // A goal whose progress must leave the script where it is.
    std::function<std::shared_ptr<Game::Interface::Quillon::ICountableGoal>()> otherGoal;
    // Ids expected after the start. An empty list also marks a level that isn't the tutorial's
    // own: the test derives from it that the panel stays visible and no hint shows.
    Strings atStart;
    // The whole list after the goal's progress, with the start ids repeated, not just the new id.
    Strings atProgress;
    bool completedByWin;
};
// gtest finds this overload through the parameter's namespace and prints the name in messages
// instead of the struct's raw bytes.
void PrintTo(const GoalTutorialCase& param, std::ostream* out) {
    *out << param.name;
}

// Works for config types that have SetHint and SetHintType. Its instantiations share one return
// type and so fit the `config` factory.
template <class TConfig>
std::shared_ptr<Game::Tutorial::TutorialScriptConfig> BottomHint() {
    auto config = std::make_shared<TConfig>();
    config->SetHint("hint.mechanic");
    config->SetHintType(TutorialHintType::Bottom);
    return config;
}

class GoalTutorialTest : public InLevelTutorialTest, public ::testing::WithParamInterface<GoalTutorialCase> {
protected:
    void Progress(const std::shared_ptr<Game::Interface::Quillon::ICountableGoal>& goal) {
        dispatcher->Dispatch(GoalProgressEvent(GoalProgressEvent::PROGRESS_CHANGED, goal));
    }
};

TEST_P(GoalTutorialTest, TheHintStaysUntilTheFirstProgressOfItsGoal) {
    const auto& param = GetParam();
    auto panel = AddTricksPanel();
    auto tutorial = Tutorial("Mechanic", param.config());
    Enter(param.level, {tutorial});
    StartGame();
    Frames(3);
    EXPECT_EQ(Steps(), param.atStart);
    const bool runs = !param.atStart.empty();
    EXPECT_EQ(panel->ActiveSelf(), !runs);
    EXPECT_EQ(ShownHint() != nullptr, runs);

    Progress(param.otherGoal());
    // Checked right after the dispatch: the other goal's progress must neither send an id nor use
    // up the one reaction the script has.
    EXPECT_EQ(Steps(), param.atStart);
    Progress(param.goal());
    Progress(param.goal());  // once per script
    Frames(2);
    EXPECT_EQ(Steps(), param.atProgress);
    EXPECT_TRUE(panel->ActiveSelf());
    EXPECT_FALSE(hints->Current());

    Dispatch(CoreGameplayEvent::WIN);
    // Decided by the level, not by the progress: BoxOnAnotherLevel sends its progress id too, yet
    // the win leaves it uncompleted.
    EXPECT_EQ(IsCompleted(tutorial), param.completedByWin);
    EXPECT_EQ(Steps(), param.atProgress);  // no end id
}

// Box and Carpet serve as each other's other goal, so a script that reacted to just any progress
// would fail in both cases.
INSTANTIATE_TEST_SUITE_P(
    Mechanics, GoalTutorialTest,
    ::testing::Values(GoalTutorialCase{"Box", BottomHint<BoxTutorialConfig>, 6, MakeGoal<BoxGoal>,
                                       MakeGoal<CarpetGoal>, Strings{"soft_box_01"},
                                       Strings{"soft_box_01", "soft_box_02"}, true},
                      GoalTutorialCase{"Carpet", BottomHint<CarpetTutorialConfig>, 16, MakeGoal<CarpetGoal>,
                                       MakeGoal<BoxGoal>, Strings{"soft_carpet_01"},
                                       Strings{"soft_carpet_01", "soft_carpet_02"}, true},
                      // Alive on another level: the milestone id goes all the same.
                      GoalTutorialCase{"BoxOnAnotherLevel", BottomHint<BoxTutorialConfig>, 7,
                                       MakeGoal<BoxGoal>, MakeGoal<FillGoal>, Strings{},
                                       Strings{"soft_box_02"}, false}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- the ad-locked area -----------------------------------------------------------------

class AdPlaceLockTutorialTest : public InLevelTutorialTest {
protected:
    static constexpr Vec2Int Target{2, 1};

    // `target` goes into the config alone; the lock is put on Target regardless. Enter({7, 7})
    // thus gives a script whose target isn't the lock's cell.
    void Enter(Vec2Int target = Target) {
        auto config = std::make_shared<AdPlaceLockTutorialScriptConfig>();
        config->SetTargetCell(target);
        config->SetHint("hint.adslot");
        config->SetHintType(TutorialHintType::Top);
        tutorial = Tutorial("AdPlaceLock", config);
        panel = AddTricksPanel();
        InLevelTutorialTest::Enter(10, {tutorial});
        // The lock is on the grid before the controller is built and before the game starts, as
        // the running script frees the lock it finds on its target cell.
        context->Grid()->Item(Target)->AddMechanic(lock);
        // Shares the fixture's dispatcher, so that what a tap on the lock sends out reaches the
        // running script.
        locks = std::make_shared<AdPlaceLockMechanicController>(
            std::make_shared<MechanicBoard>(context->Grid()), dispatcher);
        StartGame();
    }

    Descriptor tutorial;
    std::shared_ptr<Engine::Scene::GameObject> panel;
    std::shared_ptr<AdPlaceLockMechanic> lock = std::make_shared<AdPlaceLockMechanic>(Target, Vec2Int{2, 2});
    std::shared_ptr<AdPlaceLockMechanicController> locks;
};

TEST_F(AdPlaceLockTutorialTest, FreesTheLockPointsAtItAndEndsWhenTheAreaOpens) {
    Enter();
    Frames(2);
    EXPECT_EQ(Steps(), (Strings{"soft_adslot_01"}));
    EXPECT_FALSE(panel->ActiveSelf());  // whatever the hint type
    EXPECT_TRUE(lock->IsFree());
    auto script = Script<AdPlaceLockTutorial>(tutorial);
    EXPECT_FALSE(script->Advisor());  // a tenth of a second first
    // Ten frames in all since the start: two were too few for the pointer, ten are past its delay.
    Frames(8);
    // Kept in a local because the script lets go of its pointer when the area opens. The model
    // held here can still show that hiding has begun.
    auto pointer = script->Advisor();
    ASSERT_TRUE(pointer);
    // The pointer aims at a cell of the board, not at the interface, which is why IsUI is false
    // and it carries a sorting layer and order of its own.
    EXPECT_EQ(pointer->Anchor(), board->BoardView()->GetCellView(Target)->GetTransform());
    EXPECT_FALSE(pointer->IsUI());
    EXPECT_EQ(pointer->SortingLayerName(), "Gameplay");
    EXPECT_EQ(pointer->Order(), 200);
    EXPECT_TRUE(ShownHint());

    // The player taps the freed lock: the area opens without an ad and says so.
    locks->OnClick(lock, Target);
    // The id, the panel and the pointer change within the tap itself; the hint gets two more
    // frames to go.
    EXPECT_EQ(Steps(), (Strings{"soft_adslot_01", "soft_adslot_02"}));
    EXPECT_TRUE(panel->ActiveSelf());
    EXPECT_FALSE(script->Advisor());
    EXPECT_TRUE(pointer->HideInitiation().IsCompleted());
    Frames(2);
    EXPECT_FALSE(hints->Current());
    // Opening the area ends what the tutorial shows but doesn't complete it. Completion comes with
    // the win below.
    EXPECT_FALSE(IsCompleted(tutorial));

    Dispatch(CoreGameplayEvent::WIN);
    EXPECT_TRUE(IsCompleted(tutorial));
}

TEST_F(AdPlaceLockTutorialTest, LeavingTheLevelBeforeTheAreaOpensUndoesWhatItShows) {
    Enter();
    // Long enough for the pointer to be up, so that leaving has a panel, a pointer and a hint to
    // undo.
    Frames(10);
    auto pointer = Script<AdPlaceLockTutorial>(tutorial)->Advisor();
    ASSERT_TRUE(pointer);
    manager->TerminateAll();
    Frames(2);
    EXPECT_TRUE(panel->ActiveSelf());
    EXPECT_TRUE(pointer->HideInitiation().IsCompleted());
    EXPECT_FALSE(hints->Current());
    EXPECT_FALSE(IsCompleted(tutorial));
    // The stored step stays: the next play of level 10 runs it again.
    std::shared_ptr<Game::Tutorial::TutorialRecord> record;
    // Asserted, not merely expected, because `record` is dereferenced on the next line.
    ASSERT_TRUE(profile->Get<Game::Tutorial::TutorialProfile>()->TryGetRecord(tutorial->Reference(), record));
    EXPECT_EQ(record->Step(), "Step1");
}

TEST_F(AdPlaceLockTutorialTest, ATargetOffTheBoardAbortsAndUndoesThePanelAndTheHint) {
    Enter({7, 7});
    Frames(10);
    // The abort is the one event seen, so the script neither completed nor aborted twice.
    EXPECT_EQ(events->seen, (Strings{"TutorialEvent.ABORTED AdPlaceLock"}));
    EXPECT_TRUE(panel->ActiveSelf());
    EXPECT_FALSE(hints->Current());
    // The lock stands on (2, 1), not on the configured (7, 7), so it has to stay locked.
    EXPECT_FALSE(lock->IsFree());
    EXPECT_FALSE(IsCompleted(tutorial));
}

// ---- the first field slower -------------------------------------------------------------

struct SlowerCase {
    const char* name;
    // How many slowers are put on the board; 0 stands for a level that has none.
    int slowers;
    bool completed;
};
void PrintTo(const SlowerCase& param, std::ostream* out) {
    *out << param.name;
}

class FirstAdSlowerTest : public InLevelTutorialTest, public ::testing::WithParamInterface<SlowerCase> {};

TEST_P(FirstAdSlowerTest, FreesEveryFieldSlowerOfTheFirstLevelThatHasOne) {
    const auto& param = GetParam();
    auto tutorial = Tutorial("FirstAdSlower", std::make_shared<FirstAdSlowerTutorialConfig>(), true);
    Enter(12, {tutorial});
    std::vector<std::shared_ptr<AdFieldSlowerMechanic>> slowers;
    for (int i = 0; i < param.slowers; ++i) {
        slowers.push_back(std::make_shared<AdFieldSlowerMechanic>(5.f, 10.f));
        // Two slowers land on (1, 2) and (2, 2), each on a cell of its own, so a script that
        // stopped at the first one would leave the second locked.
        context->Grid()->Item({i + 1, 2})->AddMechanic(slowers.back());
    }
    // Sent after the slowers are on the grid, since this event is what makes the script look for
    // them. The checks follow at once, with no frames and no StartGame.
    Dispatch(CoreGameplayEvent::START_GAME_PREPARE);
    // With no slowers this loop checks nothing, and the case rests on the completion and on the
    // script still being there.
    for (const auto& slower : slowers) EXPECT_TRUE(slower->IsFree());
    EXPECT_EQ(IsCompleted(tutorial), param.completed);
    // Without a slower the tutorial waits for a later level.
    EXPECT_EQ(manager->GetScript(tutorial) != nullptr, !param.completed);
    EXPECT_TRUE(Steps().empty());
}

INSTANTIATE_TEST_SUITE_P(Mechanics, FirstAdSlowerTest,
                         ::testing::Values(SlowerCase{"TwoSlowers", 2, true},
                                           SlowerCase{"NoSlower", 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- the first loss ---------------------------------------------------------------------

class Lives final : public Game::Interface::Lives::ILivesManager {
public:
    // The numbers agree with each other, 3 of 5 lives with 2 missing, and they stay that way
    // because the three actions below do nothing. A loss therefore can't run into having no lives.
    int CurrentLives() const override { return 3; }
    int MaximumLives() const override { return 5; }
    int MissingLives() const override { return 2; }
    bool HasLives() const override { return true; }
    bool HasTransientLives() const override { return false; }
    bool HasUnlimitedLives() const override { return false; }
    void ConsumeLives() override {}
    void RecoverLives() override {}
    void ForfeitLives() override {}
};

// Keeps every lose screen open.
class Screens final : public IWinLoseScreens {
public:
    Engine::Tasks::Task<> ShowWin(std::shared_ptr<WinScreenModel>) override {
        return Engine::Tasks::CompletedTask();
    }
    Engine::Tasks::Task<std::optional<LoseWindowResult>> ShowLose(
        std::shared_ptr<LoseScreenModel> model) override {
        // The model is stored before the wait, so a test can read it while the caller is still
        // held up by the open screen.
        loses.push_back(std::move(model));
        return open.Task();
    }
    Engine::Tasks::Task<Core::UI::AlertResult> ShowAlert(
        std::shared_ptr<Core::UI::AlertWindowModel>) override {
        // Answers at once, so an alert can't hold up the flow under test.
        return Engine::Tasks::FromResult(Core::UI::AlertResult::Cancel);
    }
    std::vector<std::shared_ptr<LoseScreenModel>> loses;
    // One source serves every ShowLose call: until a result is set they wait, and setting it ends
    // the wait for each of them.
    Engine::Tasks::CompletionSource<std::optional<LoseWindowResult>> open;
};

struct LossCase {
    const char* name;
    int level;
    // Whether the tutorial acts: the test expects the revive flag, the completion and the id to
    // follow this one value.
    bool pointer;
};
void PrintTo(const LossCase& param, std::ostream* out) {
    *out << param.name;
}

class FirstLevelFailTest : public InLevelTutorialTest, public ::testing::WithParamInterface<LossCase> {
protected:
    void BindServices(Engine::Container::Container& c) override {
        c.Bind<Game::Interface::GameFlow::IGameStateGateway>().FromInstance(
            std::make_shared<Game::Interface::GameFlow::Testing::RecordingGateway>());
        c.Bind<Game::Interface::Lives::ILivesManager>().FromInstance(std::make_shared<Lives>());
        c.Bind<IWinLoseScreens>().FromInstance(screens);
        c.Bind<Game::Interface::Progression::IProgressionManager>().FromInstance(progression);
        // The rewards get the profile and are initialized before they are bound, so whoever
        // resolves them receives a ready object.
        rewards->Set(profile, nullptr, nullptr);
        rewards->Initialize();
        c.Bind<Core::Rewards::RewardManager>().FromInstance(rewards);
        c.Bind<BalanceConfig>().FromInstance(std::make_shared<BalanceConfig>());
        // The container creates the manager. The test resolves it after the game has started, when
        // the bindings above are in place and the progression has its level.
        c.Bind<QuillonWinLoseManager>().AsSingle();
    }

    // The fakes are created with the fixture, so they exist before BindServices runs, and the test
    // reaches the same objects that were bound.
    std::shared_ptr<Screens> screens = std::make_shared<Screens>();
    std::shared_ptr<Game::Interface::Progression::Testing::ProgressionStub> progression =
        std::make_shared<Game::Interface::Progression::Testing::ProgressionStub>();
    std::shared_ptr<Core::Rewards::RewardManager> rewards = std::make_shared<Core::Rewards::RewardManager>();
};

TEST_P(FirstLevelFailTest, ALossBelowLevel36PointsAtThePaidRevive) {
    const auto& param = GetParam();
    // The progression holds one less than the level entered: 0 for level 1, 34 for level 35 and 35
    // for level 36. It is set before entering, so the script sees it from the start.
    progression->Level = param.level - 1;
    auto tutorial = Tutorial("FirstLevelFail", std::make_shared<FirstLevelFailTutorialConfig>(), true);
    Enter(param.level, {tutorial});
    StartGame();
    auto winLose = container->Resolve<QuillonWinLoseManager>();
    // Lose can't finish while the fake keeps its screen open, so its task isn't awaited. It runs
    // as far as ShowLose within this call, which is why the model is there without a frame.
    winLose->Lose("").Forget();
    ASSERT_EQ(screens->loses.size(), 1u);
    EXPECT_EQ(screens->loses[0]->Revive().IsTutorialActive, param.pointer);
    EXPECT_EQ(IsCompleted(tutorial), param.pointer);
    EXPECT_EQ(Steps(), param.pointer ? Strings{"soft_lose_01_01"} : Strings{});
    // Closes the screen so that the task left running can go on to its end and isn't left waiting
    // when the test finishes.
    screens->open.TrySetResult(LoseWindowResult::Exit);
}

// Levels 35 and 36 sit on either side of the limit, and level 1 is the lowest level.
INSTANTIATE_TEST_SUITE_P(Mechanics, FirstLevelFailTest,
                         ::testing::Values(LossCase{"Level1", 1, true}, LossCase{"Level35", 35, true},
                                           LossCase{"Level36", 36, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
