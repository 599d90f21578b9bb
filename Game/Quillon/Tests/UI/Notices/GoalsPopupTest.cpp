/*
 * Opens the goals popup over a level with three goals and checks its time block, title number,
 * difficulty state, goal list and self-closing, then the notices object that shows it during a
 * level start. The fixture registers two item templates, binds what the window resolves and
 * dispatches the prepare event, so the goals manager has its controllers before a popup opens.
 * Open() keeps the popup's task, which completes once the popup has closed; tests wait on it or
 * look at it to judge timing. The display time is a static value shared by the whole process, so
 * the fixture puts it back.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Core/Localization/LocalizationModule.h"
#include "Core/UI/Lists/ListViewComponent.h"
#include "Core/UI/StateViews/StateViewContainer.h"
#include "Core/UI/Windows/WindowManager.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/TemplateRegistry.h"
#include "Engine/UI/Text.h"
#include "Game/Quillon/Events/CoreGameplayEvent.h"
#include "Game/Quillon/Goals/EnemiesKilledGoal.h"
#include "Game/Quillon/Goals/FillGoal.h"
#include "Game/Quillon/Goals/GoalController.h"
#include "Game/Quillon/Goals/GoalControllerFactory.h"
#include "Game/Quillon/Goals/GoalsManager.h"
#include "Game/Quillon/Manager/QuillonGameContext.h"
#include "Game/Quillon/Mechanics/Sprinkler/SprinklerBotGoal.h"
#include "Game/Quillon/Tests/TimedLevelNotices.h"
#include "Game/Quillon/Tests/WinLoseScreensFixture.h"
#include "Game/Quillon/UI/Hud/GoalLooks.h"
#include "Game/Quillon/UI/Notices/GoalsPopupNotices.h"
#include "Game/Quillon/UI/Notices/GoalsPopupTemplates.h"
#include "Game/Quillon/UI/Notices/GoalsPopupWindow.h"

namespace {

using Game::Interface::Levels::Difficulty;
using Game::Quillon::GoalController;
using Game::Quillon::GoalsPopupWindow;

// A goal item that keeps the controller it was given.
class GoalItem final : public Core::UI::ListViewComponent<std::shared_ptr<GoalController>> {
protected:
    // There is nothing to load, so the item is ready at once. The tests read the controller back
    // through Model().
    Engine::Tasks::Task<> OnInitialize(Engine::Tasks::CancellationToken) override {
        return Engine::Tasks::CompletedTask();
    }
};

// Returns the concrete goal as its base type, so goals of different classes fit in one level list.
template <class T>
std::shared_ptr<Game::Quillon::GoalData> Goal(int count) {
    auto goal = std::make_shared<T>();
    goal->Count = count;
    return goal;
}

// The order matters: the list test expects the fill goal first and the two others after it.
std::shared_ptr<Game::Quillon::LevelData> LevelWithGoals() {
    auto level = Game::Quillon::Testing::RectangleLevel(0, 0, 1, 1);
    level->Goals = {Goal<Game::Quillon::FillGoal>(80), Goal<Game::Quillon::EnemiesKilledGoal>(2),
                    Goal<Game::Quillon::SprinklerBotGoal>(1)};
    return level;
}

class GoalsPopupTest : public ::testing::Test, public WinLoseScreensTesting::ScreensFixture {
protected:
    GoalsPopupTest() : ScreensFixture(LevelWithGoals()) {
        auto& registry = Engine::Scene::TemplateRegistry::Instance();
        // Each factory captures its name pointer by value. It points at a string literal, so it
        // stays valid when the registry calls the factory after the loop has ended.
        for (const char* name : {"Test/FillItem", "Test/GoalItem"})
            registry.Register(name, [name] {
                auto object = Engine::Scene::GameObject::CreateUI(name);
                object->AddComponent<GoalItem>();
                return object;
            });
        Game::Quillon::GoalsPopupTemplates::Register(Core::Common::TemplateReference("Test/FillItem"),
                                                     Core::Common::TemplateReference("Test/GoalItem"));
        container->Bind<Game::Quillon::GoalsConfig>().FromInstance(Game::Quillon::GoalLooks::DefaultConfig());
        container->Bind<Game::Quillon::GoalControllerFactory>().AsSingle();
        level.context->Prepare(1);
        goals = container->Instantiate<Game::Quillon::GoalsManager>();
        // Binds the very instance kept in goals, so the window lists the same controllers the
        // tests compare against.
        container->Bind<Game::Quillon::GoalsManager>().FromInstance(goals);
        // Dispatched last, when the goals manager exists; sent earlier, the event would pass
        // before there was a manager to hear it.
        dispatcher->Dispatch(
            Game::Quillon::CoreGameplayEvent(Game::Quillon::CoreGameplayEvent::START_GAME_PREPARE));
    }
    ~GoalsPopupTest() override { Game::Quillon::QuillonGameContext::TimeToShowGoal = savedTime; }

    // Stores the task in popup for a later Finish() and returns the window now shown. Callers
    // check it for null before using it.
    std::shared_ptr<GoalsPopupWindow> Open(int levelTime, Difficulty difficulty = Difficulty::Normal) {
        popup = GoalsPopupWindow::Open(windows, levelTime, difficulty);
        return Shown<GoalsPopupWindow>();
    }

    std::shared_ptr<Game::Quillon::GoalsManager> goals;
    Engine::Tasks::Task<> popup;
    // Read while the fixture is constructed, before a test body can change the static value, and
    // written back by the destructor.
    float savedTime = Game::Quillon::QuillonGameContext::TimeToShowGoal;
};

// One level time in seconds with the expected time block; text is compared only when shown is
// true.
struct TimeCase {
    int levelTime;
    bool shown;
    const char* text;
};

class GoalsPopupTimeTest : public GoalsPopupTest, public ::testing::WithParamInterface<TimeCase> {};

TEST_P(GoalsPopupTimeTest, TheTimeBlockShowsTheLimitAsMinutesAndSeconds) {
    // Levels count from zero here while the title counts from one, so 11 must appear as 12.
    progression->Level = 11;
    auto window = Open(GetParam().levelTime, Difficulty::Hard);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Named<Engine::Scene::RectTransform>("TimerBlock")->GetGameObject()->ActiveSelf(),
              GetParam().shown);
    if (GetParam().shown) {
        EXPECT_EQ(Named<Engine::UI::Text>("Time")->GetText(), GetParam().text);
    }
    EXPECT_TRUE(Named<Core::Localization::LocalizationModule>("Title")->Parameters().at(0) ==
                Core::Interface::Localization::LocalizationParameter(12))
        << "the global level plus one";
    EXPECT_EQ(Named<Core::UI::StateViewContainer>("Difficulty")->State(), "Hard");
    ASSERT_TRUE(Finish(popup));
}

// Zero hides the block. Seconds are padded to two digits and minutes are not: 1 gives 0:01, 90 is
// 60 + 30 and gives 1:30, 600 gives 10:00.
INSTANTIATE_TEST_SUITE_P(Times, GoalsPopupTimeTest,
                         ::testing::Values(TimeCase{0, false, ""}, TimeCase{1, true, "0:01"},
                                           TimeCase{90, true, "1:30"}, TimeCase{600, true, "10:00"}),
                         [](const auto& info) { return "Seconds" + std::to_string(info.param.levelTime); });

TEST_F(GoalsPopupTest, ListsTheGoalsInOrderWithTheFillGoalsOwnItem) {
    auto window = Open(0);
    ASSERT_NE(window, nullptr);
    std::vector<std::string> names;
    std::vector<std::shared_ptr<GoalController>> controllers;
    for (auto& item : Views<GoalItem>()) {
        // The search can return items that are not on display; only active ones count as listed.
        if (!item->GetGameObject()->ActiveSelf()) continue;
        names.push_back(item->GetGameObject()->Name());
        controllers.push_back(item->Model());
    }
    // The first name shows that the fill goal took its own template, the other two that the
    // remaining goals share the general one.
    EXPECT_EQ(names, (std::vector<std::string>{"Test/FillItem", "Test/GoalItem", "Test/GoalItem"}));
    // Compares shared pointers, so the items must hold the manager's own controller objects in the
    // same order, not equal copies.
    EXPECT_EQ(controllers, goals->Controllers());
    // Without a controller to judge by, the window falls back to the general item template.
    EXPECT_EQ(window->GetAssetReference(nullptr).Guid(), "Test/GoalItem");
    ASSERT_TRUE(Finish(popup));
}

TEST_F(GoalsPopupTest, HidesItselfAfterTheTuningKnobsTimeOfGameTime) {
    // Set before the popup opens, so the shortened time applies to this showing.
    Game::Quillon::QuillonGameContext::TimeToShowGoal = 0.5f;
    ASSERT_NE(Open(30), nullptr);
    // At 0.4 s the half second is not over yet. The next step brings the total to 1.0 s, leaving
    // up to half a second for the close.
    loop.StepSeconds(0.4);
    EXPECT_FALSE(popup.IsCompleted());
    loop.StepSeconds(0.6);
    EXPECT_TRUE(popup.IsCompleted()) << "hidden after half a second and its close";
}

TEST_F(GoalsPopupTest, TheLevelsNoticesShowTheGoalsInTheirWindowAndLeaveTheRestToTheInnerOnes) {
    auto inner = std::make_shared<Game::Quillon::Testing::TimedLevelNotices>();
    Game::Quillon::GoalsPopupNotices notices(inner, windows);
    // A fraction of a second is not cut off: 89.6 s shows as 1:30, where truncation would give
    // 1:29.
    auto goalsShown = notices.ShowGoals(89.6f, Difficulty::Bonus);
    auto window = Shown<GoalsPopupWindow>();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Named<Engine::UI::Text>("Time")->GetText(), "1:30");
    EXPECT_EQ(Named<Core::UI::StateViewContainer>("Difficulty")->State(), "Bonus");
    ASSERT_TRUE(Finish(goalsShown));
    EXPECT_TRUE(inner->Shown().empty()) << "the inner notices show no goals of their own";
    // Text notices are not the popup's business and pass through to the inner object with their
    // key unchanged.
    notices.ShowTextNotice("ads.rewarded.error");
    EXPECT_EQ(inner->TextNotices(), (std::vector<std::string>{"ads.rewarded.error"}));

    // Without a window system the inner notices show the goals.
    Game::Quillon::GoalsPopupNotices headless(inner, nullptr);
    ASSERT_TRUE(Finish(headless.ShowGoals(0.f, Difficulty::Normal)));
    // The inner list was empty until now, so its first entry must come from the headless call.
    EXPECT_EQ(inner->Shown().front(), "goals shown");
}

}  // namespace
