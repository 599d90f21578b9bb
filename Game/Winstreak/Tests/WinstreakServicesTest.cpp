/*
 * Exercises the parts around the winstreak model that work without a real screen: the queue action
 * that introduces a campaign, the reminders and the developer cheats. The tests build a model
 * through the shared fixture, change its record or the clock by hand, then look at what came out:
 * recorded windows, analytics events, schedules or record fields. A recorded window counts as open
 * until its HideCompletionSource completes, which is how a test plays the player's closing. The
 * notification and cheat fixtures extend the services fixture and so share its model factory,
 * clock and window list.
 */
#include <gtest/gtest.h>

#include "Core/Admin/Button.h"
#include "Core/Admin/CheatList.h"
#include "Core/Admin/Increment.h"
#include "Core/Interface/Content/ContentMutex.h"
#include "Engine/Tasks/CancellationTokenSource.h"
#include "Game/Winstreak/Tests/WinstreakFixture.h"
#include "Game/Winstreak/WinstreakCheatProvider.h"
#include "Game/Winstreak/WinstreakNotificationProducer.h"
#include "Game/Winstreak/WinstreakStartQueueAction.h"
#include "Game/Winstreak/WinstreakWindowModels.h"

namespace Game::Winstreak::Testing {
namespace {

class WinstreakServicesTest : public WinstreakFixture {
protected:
    // Starts the action without waiting for its end. After the two frames it may be finished or
    // still waiting on the window it opened, so the checks that follow can see it half way.
    void Run(const std::shared_ptr<Core::Interface::ActionQueue::QueueAction>& action) {
        action->Execute(cancellation.Token()).Forget();
        loop.StepFrames(2);
    }
    // Null stands both for no window at this index and for a window of another kind, so one
    // ASSERT_NE covers the two.
    std::shared_ptr<WinstreakWelcomeWindowModel> Welcome(std::size_t index = 0) const {
        return index < windows.size() ? std::dynamic_pointer_cast<WinstreakWelcomeWindowModel>(windows[index])
                                      : nullptr;
    }

    Engine::Tasks::CancellationTokenSource cancellation;
};

TEST_F(WinstreakServicesTest, TheStartActionIntroducesOnceAndStartsTheEventWhenThePlayerDoes) {
    auto model = Make(Config(Segment("a", {3})));
    model->Record()->SetIntroduced(true);
    auto repeated = std::make_shared<WinstreakStartQueueAction>(model);
    Run(repeated);
    EXPECT_TRUE(windows.empty());
    EXPECT_TRUE(repeated->IsListenerKilled()) << "an introduced record ends the action at once";

    // Clearing the flag by hand makes the campaign new again for the second action.
    model->Record()->SetIntroduced(false);
    auto closed = std::make_shared<WinstreakStartQueueAction>(model);
    Run(closed);
    ASSERT_NE(Welcome(), nullptr);
    EXPECT_TRUE(Welcome()->FromQueue);
    // Tested by bit, so other flags in the mutex do not disturb the check.
    EXPECT_NE(model->Mutex() & Core::Interface::Content::ContentMutex::UI, 0);
    CloseWindows();
    EXPECT_FALSE(model->Started()) << "closed without pressing start";
    EXPECT_EQ(model->Mutex() & Core::Interface::Content::ContentMutex::UI, 0);

    auto started = std::make_shared<WinstreakStartQueueAction>(model);
    Run(started);
    // Closed windows stay in the list: the first welcome window is still at 0, this one is at 1,
    // and the main screen is found at 2 later on.
    ASSERT_NE(Welcome(1), nullptr);
    // Set before the source completes: the waiting action goes on from the window's hiding and has
    // to find the flag already there.
    Welcome(1)->Started = true;
    Welcome(1)->HideCompletionSource->TrySetResult();
    loop.StepFrames(2);
    EXPECT_TRUE(model->Started());
    ASSERT_EQ(windows.size(), 3u);
    EXPECT_NE(std::dynamic_pointer_cast<WinstreakMainScreenModel>(windows[2]), nullptr);
    const auto displays = Events("winstreak_display");
    ASSERT_EQ(displays.size(), 1u);
    EXPECT_EQ(Param(displays[0], "source"), "auto");
    EXPECT_EQ(Events("winstreak_initiate").size(), 1u);
    CloseWindows();
    EXPECT_TRUE(started->IsListenerKilled());
    EXPECT_EQ(model->Mutex() & Core::Interface::Content::ContentMutex::UI, 0);
}

class WinstreakNotificationTest : public WinstreakServicesTest {
protected:
    std::vector<WinstreakNotificationProducer::Notification> Produce(
        const std::shared_ptr<WinstreakModel>& model) {
        // The getter holds the model by value, so the producer keeps it alive until the next Set.
        producer->Set(manager, [model] { return model; });
        return producer->ProduceNotification();
    }
    // The result points into the list, so the list must outlive it. Callers that read the
    // notification keep the list in a variable; a temporary will do where the pointer is just
    // compared with null.
    static const WinstreakNotificationProducer::Notification* Find(
        const std::vector<WinstreakNotificationProducer::Notification>& list, const std::string& id) {
        for (const auto& notification : list)
            if (notification.ID == id) return &notification;
        return nullptr;
    }
    void At(std::int64_t seconds) { clock->SetNow(Core::Common::UtcDateTime(std::chrono::seconds(seconds))); }

    std::shared_ptr<WinstreakNotificationProducer> producer =
        std::make_shared<WinstreakNotificationProducer>();
};

TEST_F(WinstreakNotificationTest, TheStartReminderComesEarlyAndOnlyUntilItIsDue) {
    auto model = Make(Config(Segment("a", {3})));
    // One hour in, the reminder is set two hours ahead: 3600 + 7200 = 10800 s after MainFrom. That
    // time also goes into the record, and one second past it the reminder is no longer produced.
    At(MainFrom + 3600);
    const auto first = Produce(model);
    const auto* start = Find(first, "winstreak_1");
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->Schedule.From(), MainFrom + 3600 + 7200);
    EXPECT_EQ(start->Schedule.To(), MainFrom + 26 * 3600);
    EXPECT_EQ(start->Title, "winstreak.notif1.header");
    EXPECT_EQ(start->Text, "winstreak.notif1.desc");
    EXPECT_EQ(start->Priority, 150);
    EXPECT_EQ(model->Record()->StartNotificationTime(), MainFrom + 3600 + 7200);

    At(MainFrom + 3600 + 7201);
    EXPECT_EQ(Find(Produce(model), "winstreak_1"), nullptr) << "the stored time has passed";

    auto late = Make(Config(Segment("a", {3})));
    // Two hours on from here would be hour 25, still before the end at hour 26 seen above, yet no
    // reminder is expected this late.
    At(MainFrom + 23 * 3600);
    EXPECT_EQ(Find(Produce(late), "winstreak_1"), nullptr);
}

TEST_F(WinstreakNotificationTest, TheMidpointAndEndingRemindersFollowTheCampaign) {
    auto model = Make(Config(Segment("a", {1, 1, 1})));
    model->Start("test", false);
    const std::int64_t mid = MainFrom + (MainTill - MainFrom) / 2;
    struct Case {
        std::int64_t now;
        int checkpoint;
        bool midpoint;
        bool ending;
    };
    // Both limits are strict. At exactly `mid` the midpoint reminder is gone, and at exactly three
    // hours before MainTill the ending one is gone, while one second earlier it is still produced.
    // The ending reminder also needs checkpoint 2, the last of the three.
    for (const auto& c : {Case{MainFrom + 7200, 1, true, false}, Case{MainFrom + 7200, 2, true, true},
                          Case{mid, 2, false, true}, Case{MainTill - 3 * 3600, 2, false, false},
                          Case{MainTill - 3 * 3600 - 1, 2, false, true}}) {
        model->Record()->SetCurrentCheckpoint(c.checkpoint);
        At(c.now);
        const auto produced = Produce(model);
        const auto* midpoint = Find(produced, "winstreak_2");
        const auto* ending = Find(produced, "winstreak_3");
        EXPECT_EQ(midpoint != nullptr, c.midpoint) << c.now - MainFrom << " " << c.checkpoint;
        EXPECT_EQ(ending != nullptr, c.ending) << c.now - MainFrom << " " << c.checkpoint;
        if (ending) {
            EXPECT_EQ(ending->Schedule.From(), MainTill - 3 * 3600);
            // The window is as long as the time left now. In the last case 10801 s remain, so it
            // runs from MainTill - 10800 to MainTill + 1.
            EXPECT_EQ(ending->Schedule.To(), MainTill - 3 * 3600 + (MainTill - c.now));
        }
        if (midpoint) EXPECT_EQ(midpoint->Schedule.From(), mid);
    }
    // The last case left the ending reminder due, so the empty list comes from the completion and
    // not from the clock.
    model->Complete(Game::ExportedContent::ContentStatus::Failure);
    EXPECT_TRUE(Produce(model).empty()) << "a completed campaign";
}

TEST_F(WinstreakNotificationTest, ADeveloperKeyGivesItsNotificationSoon) {
    const auto keys = producer->NotificationKeys();
    ASSERT_EQ(keys.size(), 3u);
    // The producer was given no manager or model in this test, so a developer key works without a
    // campaign.
    const auto produced = producer->ProduceNotification("notification.winstreak.finish01");
    ASSERT_EQ(produced.size(), 1u);
    EXPECT_EQ(produced[0].ID, "winstreak_2");
    EXPECT_EQ(produced[0].Title, "winstreak.notif2.header");
    EXPECT_EQ(produced[0].Schedule.From(), Start + 3600 + 10);
    // 172800 s is 48 hours, counted from the start ten seconds ahead.
    EXPECT_EQ(produced[0].Schedule.To(), Start + 3600 + 10 + 172800);
    EXPECT_TRUE(producer->ProduceNotification("notification.other").empty());
}

class WinstreakCheatTest : public WinstreakServicesTest {
protected:
    // Asks the provider for its list again on each call, so the control reflects the present
    // campaign. Null means that there is not exactly one list, that the index is past its end or
    // that the control has another type.
    template <class T>
    std::shared_ptr<T> Control(std::size_t index) {
        const auto lists = cheats->Cheats();
        if (lists.size() != 1 || index >= lists[0].Cheats().size()) return nullptr;
        return std::dynamic_pointer_cast<T>(lists[0].Cheats()[index]);
    }
    // Built by a lambda run at once, so the manager is set before a test body starts.
    std::shared_ptr<WinstreakCheatProvider> cheats = [this] {
        auto provider = std::make_shared<WinstreakCheatProvider>();
        provider->SetManager(manager);
        return provider;
    }();
};

TEST_F(WinstreakCheatTest, TheSteppersMoveTheLadder) {
    EXPECT_TRUE(cheats->Cheats().empty()) << "no campaign runs";
    auto model = Make(Config(Segment("a", {10, 10, 10, 10})));
    ASSERT_EQ(cheats->Cheats()[0].Header(), "Winstreak");
    for (int step = 1; step <= 2; ++step) {
        // Fetched anew in each pass, so the second step starts from the value shown after the
        // first.
        auto wins = Control<Core::Admin::IncrementInt>(1);
        ASSERT_NE(wins, nullptr);
        wins->Execute(wins->Value() + 1);
    }
    EXPECT_EQ(model->Record()->CurrentStreak(), 3);

    struct Case {
        int shown;
        int checkpoint;
    };
    // The stepper counts from 1 and the record from 0, so 3 shown is checkpoint 2. The current,
    // last and collected checkpoints move together, which leaves no difference between them to
    // climb or pay.
    for (const auto& c : {Case{3, 2}, Case{1, 0}}) {
        auto checkpoint = Control<Core::Admin::IncrementInt>(3);
        checkpoint->Execute(c.shown);
        EXPECT_EQ(model->Record()->CurrentCheckpoint(), c.checkpoint);
        EXPECT_EQ(model->Record()->LastCheckpoint(), c.checkpoint);
        EXPECT_EQ(model->Record()->CollectedCheckpoints(), c.checkpoint);
        EXPECT_EQ(Control<Core::Admin::IncrementInt>(3)->Value(), c.shown);
    }
    auto lose = Control<Core::Admin::Button>(8);
    ASSERT_NE(lose, nullptr);
    EXPECT_EQ(lose->Execute({}), Core::Admin::CheatAction::Hide);
    EXPECT_EQ(model->Record()->CurrentStreak(), 0);
}

// A disposed campaign stays while its window is open and goes once it has hidden; controls
// made for it change nothing afterwards.
TEST_F(WinstreakCheatTest, ADisposedCampaignWaitsForItsWindowAndOldControlsDoNothing) {
    auto model = Make(Config(Segment("a", {3})));
    // Both controls are made while the campaign runs and used again after it is gone.
    const auto lose = Control<Core::Admin::Button>(8);
    const auto wins = Control<Core::Admin::IncrementInt>(1);
    model->Show();
    ASSERT_EQ(windows.size(), 1u);
    const std::weak_ptr<WinstreakModel> watch = model;
    Core::Events::RemoveContainerHandlers(*dispatcher, *container);
    model->Dispose().Forget();
    loop.StepFrames(2);
    EXPECT_FALSE(model->IsDispose()) << "the open window holds the disposal";
    // Copied out first, since clearing the list drops the test's hold on the window while its
    // hiding still has to be completed.
    const auto hide = windows[0]->HideCompletionSource;
    windows.clear();
    model.reset();
    EXPECT_FALSE(watch.expired()) << "the open window's wait keeps the model";
    hide->TrySetResult();
    loop.StepFrames(2);
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(manager->WinstreakModel(), nullptr);
    EXPECT_EQ(lose->Execute({}), Core::Admin::CheatAction::Hide);
    wins->Execute(2);
    // The control keeps the number it was given although no campaign is left to take it.
    EXPECT_EQ(wins->Value(), 2);
}

}  // namespace
}  // namespace Game::Winstreak::Testing
