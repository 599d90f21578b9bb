/*
 * Tests the goal views of the level HUD: single views spawned from their templates, the wording of
 * goals, and the panel that sorts goals into a fill list and a list for the others. A view is
 * initialised with a goal controller and follows its progress, while the tests step the loop to
 * let bars and animators move. Controllers of level goals are fetched after Prepare. Animation
 * checks rely on a StateLog that is attached to a view before the action it should record.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "Core/UI/Layout/AnchorManager.h"
#include "Core/UI/Lists/ListView.h"
#include "Core/UI/Lists/ProgressBar.h"
#include "Core/UI/StateViews/StateViewContainer.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Scene/TemplateRegistry.h"
#include "Engine/Tasks/CancellationTokenSource.h"
#include "Engine/UI/Text.h"
#include "Game/Quillon/Goals/EnemiesKilledGoal.h"
#include "Game/Quillon/Goals/FillGoal.h"
#include "Game/Quillon/Goals/FillGoalController.h"
#include "Game/Quillon/Goals/GoalDescription.h"
#include "Game/Quillon/Goals/ICountableGoalController.h"
#include "Game/Quillon/Goals/KillGoalControllers.h"
#include "Game/Quillon/Tests/LevelHudFixture.h"
#include "Game/Quillon/UI/Hud/BarGoalProgressView.h"
#include "Game/Quillon/UI/Hud/FillGoalView.h"
#include "Game/Quillon/UI/Hud/GoalFillItemView.h"
#include "Game/Quillon/UI/Hud/GoalItemView.h"
#include "Game/Quillon/UI/Hud/GoalLooks.h"
#include "Game/Quillon/UI/Hud/GoalViewTemplates.h"
#include "Game/Quillon/UI/Hud/GoalsPanel.h"
#include "Game/Quillon/UI/Hud/SimpleGoalProgressView.h"

namespace {

using namespace Game::Quillon;
using LevelHudTesting::Goal;
using LevelHudTesting::LevelHudFixture;

// A countable goal whose counter the test sets, past its target too.
class SetCounter final : public TypedGoalController<EnemiesKilledGoal>, public ICountableGoalController {
public:
    // The goal gets its config from the default looks, found by the goal itself, so the counter
    // can be shown by the real templates without a level behind it.
    explicit SetCounter(int target) {
        auto goal = std::make_shared<EnemiesKilledGoal>();
        goal->Count = target;
        Initialize(goal, *GoalLooks::DefaultConfig()->GetConfig(*goal));
    }
    int Counter() const override { return counter; }
    int Target() const override { return _goal->Count; }
    // Not clamped at zero: with a target of 10 and a counter of 12 it gives -2, which the simple
    // view is expected to show as it is.
    int Remaining() const override { return Target() - counter; }
    bool IsCompleted() const override { return counter >= Target(); }
    // Stores the value first and notifies after, so listeners that read Counter see the new
    // number.
    void Set(int value) {
        counter = value;
        OnProgressChanged();
    }
    // Public so that a test can change it without a notification, which Set always sends.
    int counter = 0;
};

// The states a view's animator entered, in order.
struct StateLog {
    // The listener keeps the address of this log and is not removed here. The log must therefore
    // stay where it was built, without being copied or moved, and the animator must not enter a
    // state after the log is gone. States entered before it was built are missing from it.
    explicit StateLog(const std::shared_ptr<Engine::Scene::Component>& view)
        : animator(view->GetComponent<Engine::Animation::Animator>()) {
        animator->StateEntered.Add([this](int, const Engine::Animation::AnimatorStateInfo& state) {
            // "Idle" is left out, so the list holds the animations that were played and not the
            // rest between them.
            if (state.name != "Idle") states.push_back(state.name);
        });
    }
    int Count(const std::string& name) const {
        return static_cast<int>(std::count(states.begin(), states.end(), name));
    }
    std::shared_ptr<Engine::Animation::Animator> animator;
    std::vector<std::string> states;
};

class GoalViewsTest : public ::testing::Test {
protected:
    // One element from its template, injected and initialised with the controller.
    template <class TView>
    std::shared_ptr<TView> Spawn(const char* address, const std::shared_ptr<GoalController>& controller) {
        // The object is placed under the level's canvas, then injected, then initialised.
        // Injection has to come before Initialize so that the view can use its services there, and
        // it covers inactive children as well.
        auto object =
            Engine::Scene::TemplateRegistry::Instance().Instantiate(address, level.canvas->GetGameObject());
        for (auto& component : object->GetComponentsInChildren<Engine::Scene::Component>(true))
            level.scene.container->Inject(component);
        auto view = object->GetComponent<TView>();
        // std::any gives its value back only under the exact type it was stored with. The
        // parameter is a GoalController pointer, so controllers of derived types are converted at
        // the call and always arrive here as the base pointer.
        EXPECT_TRUE(level.Finish(view->Initialize(std::any(controller), {})));
        return view;
    }
    static std::string TextOf(const std::shared_ptr<Engine::Scene::Component>& view,
                              const char* child = "Progress") {
        for (const auto& text : view->GetComponentsInChildren<Engine::UI::Text>(true))
            if (text->Name() == child) return text->GetText();
        return "<none>";
    }
    static std::string StateOf(const std::shared_ptr<Engine::Scene::Component>& view) {
        return view->GetComponent<Core::UI::StateViewContainer>()->State();
    }
    // Reads the first bar found below the view and needs at least one. In a fill goal view this is
    // the moving bar; the one at index 1 is the target marker.
    static float BarOf(const std::shared_ptr<Engine::Scene::Component>& view) {
        return view->GetComponentsInChildren<Core::UI::ProgressBar>(true).front()->Value();
    }

    LevelHudFixture level{{Goal<FillGoal>(80)}};
};

TEST(FillGoalViewPercentTest, TheWholePercentIsRoundedToThreeDecimalsThenCut) {
    // The first two cases show the order of the steps: 49.99 keeps its three decimals and is cut
    // to 49, while 49.9999 is rounded to 50.000 first and gives 50. Likewise 1.51 is cut to 1, not
    // rounded to 2.
    const std::vector<std::pair<float, int>> cases{{0.4999f, 49}, {0.499999f, 50}, {0.8f, 80},
                                                   {0.f, 0},      {1.f, 100},      {0.0151f, 1}};
    for (const auto& [fraction, percent] : cases)
        EXPECT_EQ(FillGoalView::WholePercent(fraction), percent) << fraction;
}

TEST_F(GoalViewsTest, AFillGoalReachedPlaysWinEachTimeItClimbsBackOverItsTarget) {
    level.Prepare();
    auto fill = level.Controller<FillGoalController>(0);
    auto view = Spawn<FillGoalView>(GoalViewTemplates::FillGoalView, fill);
    StateLog log(view);
    EXPECT_EQ(TextOf(view), "0%");
    EXPECT_EQ(StateOf(view), "NotReached");
    EXPECT_FLOAT_EQ(view->GetComponentsInChildren<Core::UI::ProgressBar>(true).at(1)->Value(), 0.8f)
        << "the target marker stands at once";

    level.Fill(0.8f);
    // 40 frames of 0.05 s are two seconds, which gives the bar time to arrive at the fill.
    level.loop.StepFrames(40, 0.05f);
    EXPECT_EQ(TextOf(view), "80%");
    EXPECT_EQ(StateOf(view), "Reached");
    EXPECT_FLOAT_EQ(BarOf(view), 0.8f) << "the bar has moved to the fill";
    EXPECT_EQ(log.Count("Win"), 1);

    // Just one percent below the target is enough to leave "Reached", which lets the next rise
    // count as a second win.
    level.Fill(0.79f);
    level.loop.StepFrames(5, 0.05f);
    EXPECT_EQ(StateOf(view), "NotReached");
    level.Fill(0.8f);
    level.loop.StepFrames(20, 0.05f);
    EXPECT_EQ(StateOf(view), "Reached");
    EXPECT_EQ(log.Count("Win"), 2);
}

TEST_F(GoalViewsTest, AFillGoalWithoutTargetShowsItsShareButNeitherMovesNorChangesState) {
    // Spawn works on the fixture's own level, so this test instantiates the view under the canvas
    // of its second level.
    LevelHudFixture zero({Goal<FillGoal>(0)});
    zero.Prepare();
    auto fill = zero.Controller<FillGoalController>(0);
    auto object = Engine::Scene::TemplateRegistry::Instance().Instantiate(GoalViewTemplates::FillGoalView,
                                                                          zero.canvas->GetGameObject());
    auto view = object->GetComponent<FillGoalView>();
    // The cast to the base pointer is needed here, because std::any would otherwise hold a
    // FillGoalController pointer, which is another type to std::any.
    ASSERT_TRUE(zero.Finish(view->Initialize(std::any(std::static_pointer_cast<GoalController>(fill)), {})));
    zero.Fill(0.5f);
    zero.loop.StepFrames(20, 0.05f);
    EXPECT_EQ(TextOf(view), "50%");
    // After a second of frames the bar is still at 0 although the text says 50%, so this is not a
    // bar that has yet to move.
    EXPECT_FLOAT_EQ(BarOf(view), 0.f);
    EXPECT_EQ(StateOf(view), "NotReached");
}

TEST_F(GoalViewsTest, ACounterPastItsTargetShowsWhatIsLeftOrTheCountOverAFullBar) {
    auto goal = std::make_shared<SetCounter>(10);
    auto simple = Spawn<SimpleGoalProgressView>(GoalViewTemplates::SimpleGoalView, goal);
    auto bar = Spawn<BarGoalProgressView>(GoalViewTemplates::BarGoalView, goal);
    EXPECT_EQ(TextOf(simple), "10");
    EXPECT_EQ(TextOf(bar), "0/10");
    EXPECT_EQ(simple->State(), CountableGoalProgressView::GoalState::NotReached);

    // Twelve of ten: the simple view shows 10 - 12 = -2, the bar view shows both numbers, and the
    // bar itself stops at 1.
    goal->Set(12);
    level.loop.StepFrames(20, 0.05f);
    EXPECT_EQ(TextOf(simple), "-2");
    EXPECT_EQ(TextOf(bar), "12/10");
    EXPECT_FLOAT_EQ(BarOf(bar), 1.f);
    EXPECT_EQ(StateOf(simple), "Reached");

    // Written past Set, so no view is notified and the simple one is updated by hand. The text
    // follows the counter down to 10 - 3 = 7, while the state stays as it was.
    goal->counter = 3;
    simple->UpdateProgress();
    EXPECT_EQ(TextOf(simple), "7");
    EXPECT_EQ(simple->State(), CountableGoalProgressView::GoalState::Reached) << "a view never goes back";
}

TEST_F(GoalViewsTest, ASimpleViewIsTheLandingAnchorOfItsGoal) {
    auto goal = std::make_shared<SetCounter>(3);
    auto view = Spawn<SimpleGoalProgressView>(GoalViewTemplates::SimpleGoalView, goal);
    // The id is the name of the goal's type, not of the view or its object. Spawning the view is
    // enough to have it registered.
    EXPECT_EQ(SimpleGoalProgressView::AnchorId(*goal->GetGoal()), "EnemiesKilledGoal");
    EXPECT_TRUE(Core::UI::AnchorManager::Contains("EnemiesKilledGoal"));
}

TEST_F(GoalViewsTest, TheGoalsPopupElementsShowWhatIsLeftAndTheTargetShare) {
    level.Prepare();
    auto item = Spawn<GoalItemView>(GoalViewTemplates::GoalItemView, std::make_shared<SetCounter>(5));
    EXPECT_EQ(TextOf(item), "5");
    auto fillItem =
        Spawn<GoalItemView>(GoalViewTemplates::GoalItemView, level.Controller<FillGoalController>(0));
    EXPECT_EQ(TextOf(fillItem), "") << "no count for a goal that is not countable";
    auto share =
        Spawn<GoalFillItemView>(GoalViewTemplates::GoalFillItemView, level.Controller<FillGoalController>(0));
    EXPECT_EQ(TextOf(share), "80%");
    EXPECT_FLOAT_EQ(BarOf(share), 0.8f);
}

// Each goal's line in words: its kind's key with what there is to reach, the ".one" form for
// a single one; the fill goal in whole percent.
TEST_F(GoalViewsTest, EachGoalIsWordedByItsKindWithItsTarget) {
    level.Prepare();
    using Core::Interface::Localization::LocalizationText;
    // The fill goal's argument is the 80 of the fixture's level, its target in percent. The two
    // counters differ only in the target, 5 and 1, which selects the plain or the ".one" key.
    const std::vector<std::pair<std::shared_ptr<GoalController>, LocalizationText>> cases{
        {level.Controller<FillGoalController>(0), LocalizationText("core.goal.FillGoal", {80})},
        {std::make_shared<SetCounter>(5), LocalizationText("core.goal.EnemiesKilledGoal", {5})},
        {std::make_shared<SetCounter>(1), LocalizationText("core.goal.EnemiesKilledGoal.one", {1})},
    };
    for (const auto& [controller, words] : cases)
        EXPECT_EQ(GoalDescription::Of(*controller), std::optional(words)) << controller->ToString();
    // Every shipped kind names its line.
    const auto kinds = GoalLooks::DefaultConfig();
    // rfind with start position 0 can match nowhere but at the beginning, so a result of 0 means
    // that the key starts with the prefix.
    for (const auto& descriptor : kinds->Goals())
        EXPECT_EQ(descriptor.Config->Description().rfind("core.goal.", 0), 0u) << descriptor.Name;
}

// The goals of a level by kind, and which of the panel's two lists should be active for them.
struct PanelCase {
    std::vector<int> kinds;  // 0 fill, 1 kill
    bool fillsShown;
    bool othersShown;
};

class GoalsPanelListsTest : public ::testing::TestWithParam<PanelCase> {};

TEST_P(GoalsPanelListsTest, EachListShowsOnlyWhenItHasGoals) {
    std::vector<std::shared_ptr<GoalData>> goals;
    for (int kind : GetParam().kinds)
        goals.push_back(kind == 0 ? Goal<FillGoal>(50) : Goal<EnemiesKilledGoal>(3));
    LevelHudFixture level(std::move(goals));
    level.Prepare();
    auto views = level.AddHud();
    level.loop.StepFrames(2, 0.05f);
    auto fills = views.goalsPanel->ProgressGoalsList();
    auto others = views.goalsPanel->CommonGoalsList();
    EXPECT_EQ(fills->Owner().ActiveSelf(), GetParam().fillsShown);
    EXPECT_EQ(others->Owner().ActiveSelf(), GetParam().othersShown);
    int fillCount = 0;
    // The comparison adds 1 for a fill goal and 0 otherwise. For kinds {1, 0, 1} this gives one
    // fill view and 3 - 1 = 2 simple views.
    for (int kind : GetParam().kinds) fillCount += kind == 0;
    EXPECT_EQ(static_cast<int>(fills->ActiveInstances<FillGoalView>().size()), fillCount);
    EXPECT_EQ(static_cast<int>(others->ActiveInstances<SimpleGoalProgressView>().size()),
              static_cast<int>(GetParam().kinds.size()) - fillCount);
    EXPECT_TRUE(level.log.Texts(Engine::Log::Level::Error).empty());
}

// Covers fill goals alone, other goals alone, and both mixed, with the fill goal between the
// others so that sorting by kind matters.
INSTANTIATE_TEST_SUITE_P(Goals, GoalsPanelListsTest,
                         ::testing::Values(PanelCase{{0}, true, false}, PanelCase{{1, 1}, false, true},
                                           PanelCase{{1, 0, 1}, true, true}));

TEST(GoalsPanelTest, APanelInjectedBeforeTheGoalsExistFillsWhenTheLevelIsPrepared) {
    LevelHudFixture level({Goal<FillGoal>(50), Goal<EnemiesKilledGoal>(2)});
    // The HUD is added before Prepare here, the reverse of the other panel tests, so the panel has
    // no goals to show when it is injected.
    auto views = level.AddHud();
    EXPECT_FALSE(views.goalsPanel->IsFilled());
    level.Prepare();
    level.loop.StepFrames(2, 0.05f);
    EXPECT_TRUE(views.goalsPanel->IsFilled());
    EXPECT_EQ(views.goalsPanel->ProgressGoalsList()->ActiveInstances().size(), 1u);
    EXPECT_EQ(views.goalsPanel->CommonGoalsList()->ActiveInstances().size(), 1u);
}

TEST(GoalsPanelTest, LosePlaysOnlyOnTheGoalsNotCompletedAndACancelJumpsToTheFinishedLook) {
    LevelHudFixture level({Goal<FillGoal>(50), Goal<EnemiesKilledGoal>(2)});
    level.Prepare();
    auto views = level.AddHud();
    level.loop.StepFrames(2, 0.05f);
    // 0.6 is over the fill goal's target of 50%, so it is completed, while the kill goal stays at
    // none of two. The frames before the logs are built keep the fill goal's own win animation out
    // of them.
    level.Fill(0.6f);
    auto fillView = views.goalsPanel->ProgressGoalsList()->ActiveInstances<FillGoalView>().at(0);
    auto killView = views.goalsPanel->CommonGoalsList()->ActiveInstances<SimpleGoalProgressView>().at(0);
    level.loop.StepFrames(20, 0.05f);
    StateLog fillLog(fillView);
    StateLog killLog(killView);

    auto lose = views.goalsPanel->PlayAnimation(GoalAnimationState::Lose, {});
    ASSERT_TRUE(level.Finish(lose));
    EXPECT_TRUE(lose.IsCompletedSuccessfully());
    EXPECT_EQ(fillLog.Count("Lose"), 0) << "a completed goal never plays Lose";
    EXPECT_EQ(killLog.Count("Lose"), 1);

    Engine::Tasks::CancellationTokenSource cancel;
    // The cancel comes after three frames, 0.15 s into the animation. The task must end as
    // cancelled, yet both views still have to enter "Completed", so that an interrupted animation
    // does not leave them halfway.
    auto win = views.goalsPanel->PlayAnimation(GoalAnimationState::WinX2, cancel.Token());
    level.loop.StepFrames(3, 0.05f);
    cancel.Cancel();
    ASSERT_TRUE(level.Finish(win));
    EXPECT_TRUE(win.IsCanceled());
    level.loop.StepFrames(3, 0.05f);
    EXPECT_EQ(fillLog.Count("WinX2"), 1);
    EXPECT_EQ(fillLog.Count("Completed"), 1);
    EXPECT_EQ(killLog.Count("Completed"), 1);
}

TEST(GoalsPanelTest, AProgressThatDestroysThePanelLeavesNoViewTicking) {
    LevelHudFixture level({Goal<FillGoal>(50)});
    level.Prepare();
    auto fill = level.Controller<FillGoalController>(0);
    // Subscribed before the views: it runs first and takes the whole HUD away.
    fill->ProgressChangedEvent.Add([&] { Engine::Scene::DestroyImmediate(level.hud); });
    std::weak_ptr<FillGoalView> watched;
    {
        // The scope ends what the test itself holds of the HUD, so that its references do not keep
        // the views alive when the panel is destroyed.
        auto views = level.AddHud();
        level.loop.StepFrames(2, 0.05f);
        watched = views.goalsPanel->ProgressGoalsList()->ActiveInstances<FillGoalView>().at(0);
    }
    level.Fill(0.6f);
    level.loop.StepFrames(20, 0.05f);
    // The one listener left is the test's own, added above. A higher count would mean that a view
    // was still subscribed after its destruction.
    EXPECT_EQ(fill->ProgressChangedEvent.Count(), 1u) << "the destroyed view let go of its goal";
    EXPECT_TRUE(level.log.Texts(Engine::Log::Level::Error).empty());
}

}  // namespace
