/*
 * Tests what a level tells the player while it starts and runs: the timer with its last-seconds
 * warning, the countdown, the hard level notice and the encouraging messages. Each test builds a
 * LevelHudFixture and drives it by hand, advancing the level clock for the timer and stepping the
 * engine loop for notices. Notices appear through a shared controller, whose current model the
 * tests inspect. The countdown is run both directly and through the action queue, and its task
 * must complete even when the notice is dropped, because the level start waits for it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Core/ActionQueue/ActionQueue.h"
#include "Core/Events/ContainerContext.h"
#include "Core/UI/Notices/NoticeActionPriorities.h"
#include "Core/UI/Notices/NoticeController.h"
#include "Core/UI/StateViews/StateViewContainer.h"
#include "Core/UI/Testing/QueueTesting.h"
#include "Engine/Runtime/Time.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/UI/Text.h"
#include "Game/Interface/Quillon/IHandSlotRestriction.h"
#include "Game/Quillon/Events/CoreGameplayEvent.h"
#include "Game/Quillon/Goals/FillGoal.h"
#include "Game/Quillon/Goals/GoalProgressEvent.h"
#include "Game/Quillon/Tests/LevelHudFixture.h"
#include "Game/Quillon/UI/Hud/LevelTimerView.h"
#include "Game/Quillon/UI/Notices/CoreTextNoticeModel.h"
#include "Game/Quillon/UI/Notices/CountdownNotice.h"
#include "Game/Quillon/UI/Notices/EncouragingMessageManager.h"
#include "Game/Quillon/UI/Notices/EncouragingMessageModel.h"
#include "Game/Quillon/UI/Notices/EncouragingMessagesConfig.h"
#include "Game/Quillon/UI/Notices/EncouragingNoticeController.h"
#include "Game/Quillon/UI/Notices/HardLevelNoticeModel.h"
#include "Game/Quillon/UI/Notices/LevelNoticeTemplates.h"
#include "Game/Quillon/UI/Notices/LevelStartNotices.h"
#include "Game/Quillon/UI/Notices/ShowHardLevelNoticeAction.h"

namespace {

using namespace Game::Quillon;
using LevelHudTesting::Goal;
using LevelHudTesting::LevelHudFixture;

std::string TimeText(const std::shared_ptr<Engine::Scene::GameObject>& hud) {
    for (const auto& text : hud->GetComponentsInChildren<Engine::UI::Text>(true))
        if (text->Name() == "TimeLeft") return text->GetText();
    return "<none>";
}

// Finds the timer's root even when it is inactive, and returns null if the HUD has none.
std::shared_ptr<Engine::Scene::GameObject> TimerRoot(const std::shared_ptr<Engine::Scene::GameObject>& hud) {
    for (const auto& child : hud->GetComponentsInChildren<Engine::Scene::Transform>(true))
        if (child->Name() == "LevelTimer") return child->GetGameObject();
    return nullptr;
}

TEST(LevelTimerViewTest, ThirtySecondsCountDownAndWarnOnceAtTenSecondsUntilARevive) {
    LevelHudFixture level({Goal<FillGoal>(50)}, 30);
    level.Prepare();
    auto views = level.AddHud();
    level.Start();
    EXPECT_EQ(TimeText(level.hud), "0:30");
    EXPECT_TRUE(TimerRoot(level.hud)->ActiveSelf());
    auto notices = level.scene.container->Resolve<Core::UI::NoticeController>();

    std::string shownAtWarning;
    int warnings = 0;
    // Half-second steps need forty turns to go from 30 s to 10 s and sixty to reach zero. The
    // bound of a hundred only guards against a clock that never stops.
    for (int i = 0; i < 100 && level.clock->IsStarted(); ++i) {
        // Comparing the flag before and after each step catches the moment it turns on, so a
        // second warning would be counted as well.
        const bool before = views.timer->IsWarning();
        level.clock->Advance(0.5f);
        if (!before && views.timer->IsWarning()) {
            ++warnings;
            shownAtWarning = TimeText(level.hud);
            auto notice = std::dynamic_pointer_cast<CoreTextNoticeModel>(notices->Current());
            ASSERT_NE(notice, nullptr);
            EXPECT_EQ(notice->Text().Key(), "core.timer.finish");
            ASSERT_EQ(notice->Text().Parameters().size(), 1u);
            // The number is stored as a double; std::get throws if the parameter holds another
            // type.
            EXPECT_EQ(std::get<double>(notice->Text().Parameters()[0].Get()), 10.0);
        }
    }
    EXPECT_EQ(warnings, 1);
    EXPECT_EQ(shownAtWarning, "0:10");
    EXPECT_EQ(TimeText(level.hud), "0:00") << "never below zero";
    auto states = TimerRoot(level.hud)->GetComponentInChildren<Core::UI::StateViewContainer>(true);
    EXPECT_EQ(states->State(), "Warning");

    // No time is added here. The revive clears the warning, and continuing judges the remaining
    // time afresh, so the warning comes back.
    level.dispatcher->Dispatch(CoreGameplayEvent(CoreGameplayEvent::REVIVE));
    EXPECT_FALSE(views.timer->IsWarning());
    EXPECT_EQ(states->State(), "Normal");
    level.dispatcher->Dispatch(CoreGameplayEvent(CoreGameplayEvent::CONTINUE_GAME));
    EXPECT_TRUE(views.timer->IsWarning()) << "the revived time is still within the last ten seconds";
    EXPECT_EQ(states->State(), "Warning");
}

TEST(LevelTimerViewTest, ALevelWithoutTimeHidesTheTimerAndNeverWritesIt) {
    LevelHudFixture level({Goal<FillGoal>(50)}, 0);
    level.Prepare();
    level.AddHud();
    level.Start();
    for (int i = 0; i < 5; ++i) level.clock->Advance(1.f);
    // The root is hidden, yet the next check can still read the text because TimeText() looks
    // through inactive children.
    EXPECT_FALSE(TimerRoot(level.hud)->ActiveSelf());
    EXPECT_EQ(TimeText(level.hud), "0:00");
}

TEST(LevelTimerViewTest, ItIsTickedThroughOneSubscriptionAndNotAtAllOnceDestroyed) {
    LevelHudFixture level({Goal<FillGoal>(50)}, 30);
    level.Prepare();
    // Injected while its HUD is hidden, enabled when the HUD shows.
    auto views = level.AddHud(false);
    // Held by reference, so each Count() below reads the current number of subscribers.
    auto& ticks = level.clock->OnGameTick();
    // Injection alone subscribes the timer, even in a hidden HUD. Showing the HUD must not add a
    // second subscription, or every tick would be handled twice.
    EXPECT_EQ(ticks.Count(), 1u);
    level.hud->SetActive(true);
    EXPECT_EQ(ticks.Count(), 1u) << "enabled after its injection";
    // Repeated switching would reveal a subscription that is left behind on disable or doubled on
    // enable.
    for (int i = 0; i < 3; ++i) {
        views.timer->SetEnabled(false);
        EXPECT_EQ(ticks.Count(), 0u);
        views.timer->SetEnabled(true);
        EXPECT_EQ(ticks.Count(), 1u) << "enabled again after its injection";
    }
    Engine::Scene::DestroyImmediate(level.hud);
    // Drops the fixture's own reference too. The clock then ticks once more with the view gone,
    // and that tick must reach nothing.
    level.hud.reset();
    EXPECT_EQ(ticks.Count(), 0u);
    level.Start();
    level.clock->Advance(1.f);
}

// The texts the countdown showed and the time of each change.
struct Shown {
    std::vector<std::string> texts;
    // Runs parallel to texts: entry i is the engine time at which text i was first seen.
    std::vector<double> times;
};

// Steps the loop in 0.02 s frames until the task completes, at most 400 frames or 8 s. Only
// changes are recorded, so a text that stays for many frames gives one entry.
Shown RunCountdown(LevelHudFixture& level, const Engine::Tasks::Task<>& done) {
    Shown shown;
    for (int i = 0; i < 400 && !done.IsCompleted(); ++i) {
        level.loop.Step(0.02f);
        auto notices = level.canvas->GetGameObject()->GetComponentsInChildren<CountdownNotice>(true);
        // The notice may not exist yet or may be hidden; such frames are stepped but not recorded.
        if (notices.empty() || !notices.front()->Owner().ActiveInHierarchy()) continue;
        for (const auto& text : notices.front()->GetComponentsInChildren<Engine::UI::Text>(true)) {
            if (text->Name() != "Number") continue;
            if (shown.texts.empty() || shown.texts.back() != text->GetText()) {
                shown.texts.push_back(text->GetText());
                shown.times.push_back(Engine::Runtime::Time::TimeSinceStart());
            }
        }
    }
    return shown;
}

// One setting of the two countdown knobs, with the texts expected in order and the seconds between
// them.
struct CountdownCase {
    bool showGo;
    bool fast;
    std::vector<std::string> texts;
    double step;
};

class CountdownNoticeTest : public ::testing::TestWithParam<CountdownCase> {
protected:
    // Both knobs are static and would leak into later tests, so the values read at construction
    // are restored here.
    ~CountdownNoticeTest() override {
        QuillonGameContext::ShowGo = showGo;
        QuillonGameContext::FastCountdown = fast;
    }
    bool showGo = QuillonGameContext::ShowGo;
    bool fast = QuillonGameContext::FastCountdown;
};

TEST_P(CountdownNoticeTest, TheStepsStandApartAndTheLevelStartTextComesOnlyWithShowGo) {
    QuillonGameContext::ShowGo = GetParam().showGo;
    QuillonGameContext::FastCountdown = GetParam().fast;
    LevelHudFixture level({Goal<FillGoal>(50)});
    // Binds the class and its interface to one shared instance, so resolving either gives the same
    // object.
    level.scene.container->Bind<LevelStartNotices, ILevelNotices>().To<LevelStartNotices>().AsSingle();
    auto notices = level.scene.container->Resolve<ILevelNotices>();
    auto done = notices->ShowCountdown();
    Shown shown = RunCountdown(level, done);
    ASSERT_TRUE(done.IsCompletedSuccessfully()) << "it ends once the notice has hidden";
    EXPECT_EQ(shown.texts, GetParam().texts);
    // Starts at 1 because the first text has no predecessor. The tolerance of 0.05 s covers
    // changes being seen only at 0.02 s frames.
    for (std::size_t i = 1; i < shown.times.size(); ++i)
        EXPECT_NEAR(shown.times[i] - shown.times[i - 1], GetParam().step, 0.05) << shown.texts[i];
    EXPECT_TRUE(level.log.Texts(Engine::Log::Level::Error).empty());
}

// The fast countdown spaces its texts 0.2 s apart, the normal one 0.5 s. ShowGo adds a fourth text
// without changing the spacing.
INSTANTIATE_TEST_SUITE_P(Knobs, CountdownNoticeTest,
                         ::testing::Values(CountdownCase{true, true, {"3", "2", "1", "Go!"}, 0.2},
                                           CountdownCase{false, true, {"3", "2", "1"}, 0.2},
                                           CountdownCase{true, false, {"3", "2", "1", "Go!"}, 0.5}));

TEST(LevelStartNoticesTest, ACountdownDroppedForAnotherNoticeLetsTheLevelGoOn) {
    LevelHudFixture level({Goal<FillGoal>(50)});
    level.scene.container->Bind<LevelStartNotices, ILevelNotices>().To<LevelStartNotices>().AsSingle();
    auto notices = level.scene.container->Resolve<ILevelNotices>();
    // Occupies the notice controller first, so the countdown that follows finds another notice on
    // display.
    notices->ShowTextNotice("core.timer.finish");
    auto current = level.scene.container->Resolve<Core::UI::NoticeController>()->Current();
    ASSERT_NE(std::dynamic_pointer_cast<CoreTextNoticeModel>(current), nullptr);
    auto countdown = notices->ShowCountdown();
    ASSERT_TRUE(level.Finish(countdown, 20));
    // Dropping the countdown must count as success, not as cancellation or failure.
    EXPECT_TRUE(countdown.IsCompletedSuccessfully());
}

// In the game the countdown waits its turn in the action queue.
class QueuedCountdownTest : public ::testing::Test {
protected:
    // The queue is installed before the roots are resolved, and only then are the queue and the
    // notices taken from the container.
    QueuedCountdownTest() {
        auto& c = *level.scene.container;
        UITesting::InstallActionQueue(c, {"Notices", true}, 10,
                                      Core::UI::NoticeActionPriorities::NoticeRuntimeDisplay);
        c.Bind<LevelStartNotices, ILevelNotices>().To<LevelStartNotices>().AsSingle();
        c.ResolveRoots();
        queue = c.Resolve<Core::ActionQueue::ActionQueue>();
        notices = c.Resolve<ILevelNotices>();
        // The test loop knows nothing of the container, so its late tick is passed on by hand.
        lateTick = level.loop.Loop().Subscribe(Engine::Runtime::Phase::LateTick, [&c] { c.LateTick(); });
        Core::Events::ContainerContext::Instance().Setup(c);
    }

    LevelHudFixture level{{Goal<FillGoal>(50)}};
    std::shared_ptr<Core::ActionQueue::ActionQueue> queue;
    std::shared_ptr<ILevelNotices> notices;
    // Declared after level and so destroyed first, which ends the callback's life before the
    // container it refers to.
    Engine::Runtime::Subscription lateTick;
};

TEST_F(QueuedCountdownTest, TheQueuedCountdownRunsAndEndsWhenItHasHidden) {
    queue->Prepare();
    auto done = notices->ShowCountdown();
    // The countdown was only enqueued between Prepare() and this call; executing the queue is what
    // lets it run.
    queue->Execute();
    Shown shown = RunCountdown(level, done);
    ASSERT_TRUE(done.IsCompletedSuccessfully());
    EXPECT_EQ(shown.texts, (std::vector<std::string>{"3", "2", "1", "Go!"}));
    EXPECT_EQ(queue->Count(), 0u);
}

TEST_F(QueuedCountdownTest, ACountdownTheQueueDropsLetsTheLevelGoOn) {
    queue->Prepare();
    auto done = notices->ShowCountdown();
    // Ends the queue without executing it, so the countdown never shows, yet its task still has to
    // complete successfully.
    queue->Terminate();
    ASSERT_TRUE(level.Finish(done, 10));
    EXPECT_TRUE(done.IsCompletedSuccessfully());
}

TEST(ShowHardLevelNoticeActionTest, EveryHandSlotIsRestrictedWhileTheNoticeShows) {
    LevelHudFixture level({Goal<FillGoal>(50)});
    auto action = std::make_shared<ShowHardLevelNoticeAction>();
    level.scene.container->Inject(action);
    // Asks the level context whether a hand slot restriction holds for index 2, which stands in
    // for the other slots.
    auto restricted = [&] {
        return level.scene.context->IsRestricted<Game::Interface::Quillon::IHandSlotRestriction>(
            [](const auto& restriction) { return restriction.IsRestricted(2); });
    };
    auto run = action->Execute({});
    // One frame is enough for the notice to be current and the restriction to be in place.
    level.loop.Step(0.02f);
    EXPECT_TRUE(restricted());
    auto shown = level.scene.container->Resolve<Core::UI::NoticeController>()->Current();
    EXPECT_NE(std::dynamic_pointer_cast<HardLevelNoticeModel>(shown), nullptr);
    ASSERT_TRUE(level.Finish(run));
    EXPECT_TRUE(run.IsCompletedSuccessfully());
    // The restriction must be gone when the action's task ends, or the player's slots would stay
    // locked.
    EXPECT_FALSE(restricted());
}

// Shares one config object between the test and the container, so each test fills in its triggers
// and messages before it creates a manager.
class EncouragingMessagesTest : public ::testing::Test {
protected:
    EncouragingMessagesTest() {
        config->NoticeTemplate = Core::Common::TemplateReference(LevelNoticeTemplates::EncouragingMessage);
        level.scene.container->Bind<EncouragingMessagesConfig>().FromInstance(config);
        level.scene.container->Bind<EncouragingNoticeController>().AsSingle();
        controller = level.scene.container->Resolve<EncouragingNoticeController>();
    }
    std::shared_ptr<EncouragingMessageManager> Manager() {
        return level.scene.container->Instantiate<EncouragingMessageManager>();
    }
    void Progress() {
        level.dispatcher->Dispatch(GoalProgressEvent(GoalProgressEvent::PROGRESS_CHANGED, nullptr));
    }
    // Gives an empty string both when nothing is shown and when the current notice is of another
    // kind.
    std::string ShownKey() const {
        auto model = std::dynamic_pointer_cast<EncouragingMessageModel>(controller->Current());
        return model ? model->Message().Key() : std::string();
    }

    LevelHudFixture level{{Goal<FillGoal>(50)}};
    std::shared_ptr<EncouragingMessagesConfig> config = std::make_shared<EncouragingMessagesConfig>();
    std::shared_ptr<EncouragingNoticeController> controller;
};

TEST_F(EncouragingMessagesTest, TheThirdProgressShowsOneMessageAndNoMoreFollow) {
    config->Messages = {"core.encourage.great"};
    // Set out of reach, so only the count of three progress events can trigger the message.
    config->TriggerGoods = 100;
    config->TriggerGoals = 3;
    auto manager = Manager();
    Progress();
    Progress();
    EXPECT_EQ(ShownKey(), "");
    Progress();
    EXPECT_EQ(ShownKey(), "core.encourage.great");
    EXPECT_TRUE(manager->NoticeShown());
    ASSERT_TRUE(level.loop.StepUntil([&] { return controller->Current() == nullptr; }, 400))
        << "it hides by itself";
    // Five more events would pass the trigger of three again; nothing shows, because this manager
    // has already given its message.
    for (int i = 0; i < 5; ++i) Progress();
    EXPECT_EQ(ShownKey(), "");
    EXPECT_EQ(manager->LastMessages().size(), 1u);
}

TEST_F(EncouragingMessagesTest, AGoodsTriggerOfZeroShowsOnTheFirstProgress) {
    config->Messages = {"core.encourage.great"};
    // The reverse of the test above: the goals trigger is out of reach, and a goods trigger of
    // zero is met by the first event.
    config->TriggerGoods = 0;
    config->TriggerGoals = 100;
    Manager();
    Progress();
    EXPECT_EQ(ShownKey(), "core.encourage.great");
}

TEST_F(EncouragingMessagesTest, APickIsNeverOneOfTheLastTwoAndARepeatedKeyCountsOnce) {
    // Four entries but three distinct keys. With the last two picks barred just one key is left,
    // so the picks repeat in a cycle of three, such as a, c, b, a, c, b.
    config->Messages = {"a", "b", "b", "c"};
    auto manager = Manager();
    std::vector<std::string> picks;
    for (int i = 0; i < 9; ++i) {
        manager->ShowNotice();
        picks.push_back(manager->LastMessages().back());
    }
    for (std::size_t i = 2; i < picks.size(); ++i) {
        EXPECT_NE(picks[i], picks[i - 1]);
        EXPECT_NE(picks[i], picks[i - 2]);
    }
    // Nine picks were made, but only the two needed to bar repeats are remembered.
    EXPECT_EQ(manager->LastMessages().size(), 2u);
}

}  // namespace
