/*
 * Drives the notification manager end to end against a scripted platform: the permission flow,
 * planning passes, cancelling on resume, reports of opened notifications and the admin cheats. A
 * test calls Start to set a permission status and run Setup, then sends application events with
 * Signal and lets time pass with Tick or LateTick. Results are read back from the platform's
 * schedule, the save count, the analytics events and the captured log. The clock moves by hand, so
 * expected fire times are exact to the second.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Core/Admin/CheatList.h"
#include "Core/Analytics/QAN.h"
#include "Core/Analytics/Testing/LoggedEvents.h"
#include "Core/Events/ApplicationEventSignal.h"
#include "Core/Events/EventDispatcher.h"
#include "Core/Events/EventHandler.h"
#include "Core/Events/HandlerClass.h"
#include "Core/Events/SignalEvent.h"
#include "Core/Notifications/LocalNotificationScheduler.h"
#include "Core/Notifications/NotificationAdmin.h"
#include "Core/Notifications/NotificationManager.h"
#include "Core/Notifications/NotificationProfile.h"
#include "Core/Notifications/NotificationRequestAction.h"
#include "Core/Notifications/NotificationTracker.h"
#include "Core/Notifications/Tests/NotificationTestClock.h"
#include "Core/Testing/MemoryProfile.h"
#include "Engine/Log/LogCapture.h"
#include "Engine/Runtime/TestLoop.h"
#include "Engine/Sdk/LocalNotifications.h"
#include "Engine/Testing/ScratchFolder.h"

namespace {

using Core::Events::ApplicationEventSignal;
using Core::Interface::Notifications::Notification;
using Core::Notifications::LocalNotificationScheduler;
using Core::Notifications::NotificationManager;
using Core::Notifications::NotificationProfile;
using Engine::Sdk::NotificationPermission;
using NotificationTesting::Utc;
using NotificationTesting::ZoneClock;

// The player's zone is UTC+3, which is why 11:00 local shows up as 08:00Z in the expected log
// lines.
constexpr std::int64_t Offset = 3 * 3600;

std::int64_t Local(unsigned day, int hour, int minute = 0) {
    return Utc(2026, 3, day, hour, minute) - Offset;
}

class SavingProfile final : public Core::Testing::MemoryProfile {
public:
    // Counts instead of storing. The tests use the count as proof that a planning pass ran, even
    // when it scheduled nothing.
    void Save() override { ++saves; }
    int saves = 0;
};

// Offers what the test puts in, an hour on, or throws.
class Producer final : public Core::Interface::Notifications::INotificationProducer {
public:
    std::vector<std::string> NotificationKeys() const override { return {"lives"}; }
    std::vector<Notification> ProduceNotification() override {
        ++calls;
        if (fail) throw std::runtime_error("broken feature");
        std::vector<Notification> result;
        for (const auto& id : ids) {
            Notification n;
            n.ID = id;
            const auto now = Core::Common::TimeMachine::NowUnixSeconds(true);
            // Starts are a minute apart because the planner refuses two launches at the same
            // second. At 10:00:00 the first candidate starts at 11:00:00, the second at 11:01:00,
            // and both windows end at 12:00:00.
            n.Schedule = Core::Common::RangeLong(now + 3600 + 60 * static_cast<std::int64_t>(result.size()),
                                                 now + 7200);
            n.Title = "title." + id;
            n.Text = "text." + id;
            result.push_back(n);
        }
        return result;
    }
    std::vector<Notification> ProduceNotification(const std::string&) override { return {}; }

    std::vector<std::string> ids{"lives"};
    bool fail = false;
    int calls = 0;
};

// The clock, the loop and the log of one test.
struct LoopBase {
    // Members are built in this order and destroyed in reverse: the clock has to exist before the
    // scope that takes it, and the loop outlives the rest.
    Engine::Runtime::TestLoop loop;
    std::shared_ptr<ZoneClock> clock = std::make_shared<ZoneClock>(Local(10, 10), Offset);
    NotificationTesting::ClockScope scope{clock};
    Engine::Log::LogCapture log;
};

// A manager over the real platform scheduler and the platform stand-in in a folder of its
// own, listening on its own dispatcher.
struct Rig {
    Rig(std::shared_ptr<ZoneClock> zoneClock, const std::string& name) : rigClock(std::move(zoneClock)) {
        // The test's name plus a suffix keeps several rigs within one test from sharing a folder.
        const auto folder = Engine::Testing::ScratchFolder() /
                            (::testing::UnitTest::GetInstance()->current_test_info()->name() + name);
        // Clears what an earlier run left behind, so no old schedule or permission status leaks
        // in.
        std::filesystem::remove_all(folder);
        platform = std::make_shared<Engine::Sdk::LocalNotifications>(folder);
        logged.Watch(qan);
        tracker->SetAnalytics(qan);
        scheduler->Set(platform, "cleaner", tracker, nullptr);
        manager->Set(profile, nullptr, tracker, {producer});
        manager->SetSchedulerForTests(scheduler);
        // The handler list is reached through the owner interface. Each method the manager
        // declares is registered one by one, and the handler is kept so that the destructor can
        // remove exactly what was added.
        std::shared_ptr<Core::Events::IEventHandlerOwner> owner = manager;
        owner->EventHandlerClass().ForEachTopDown([&](const Core::Events::HandleMethodInfo& method) {
            handlers.emplace_back(owner, "Project", method);
            dispatcher->AddListener(handlers.back());
        });
    }
    ~Rig() {
        for (const auto& handler : handlers) dispatcher->RemoveListener(handler);
    }
    // A copy would remove the same listeners a second time when destroyed.
    Rig(const Rig&) = delete;
    Rig& operator=(const Rig&) = delete;

    static void Step() { Engine::Runtime::MainLoop::Instance().RunFrame(1.f / 60.f); }

    // Brings the platform to `status`, scripts `answer` for the next dialog and runs Setup for at
    // most ten frames. False means that Setup did not finish in that time or finished with false.
    bool Start(NotificationPermission status,
               NotificationPermission answer = NotificationPermission::Allowed) {
        if (status != NotificationPermission::NotRequested) {
            // The stand-in reaches any status through one scripted answer.
            platform->ScriptPermissionAnswer(status);
            platform->RequestPermission({});
            Step();
        }
        // Has to follow the request above, which uses up the first scripted answer.
        platform->ScriptPermissionAnswer(answer);
        // Read after the preparing request, so that the difference a test takes later covers just
        // the dialogs Setup caused.
        dialogsBefore = platform->PermissionDialogsShown();
        auto setup = manager->Setup();
        for (int i = 0; i < 10 && !setup.IsCompleted(); ++i) Step();
        // The result is read only once the task has completed; the short circuit guards a task
        // that is still running.
        return setup.IsCompleted() && setup.Result();
    }
    void Signal(const char* type) { dispatcher->Dispatch(Core::Events::SignalEvent(type)); }
    // Late ticks over `seconds` of the clock, one a second.
    void Tick(int seconds) {
        // The clock moves before the tick, so after Tick(60) the last late tick sees the full 60
        // seconds. No loop frame runs here.
        for (int i = 0; i < seconds; ++i) {
            rigClock->Advance(1);
            manager->LateTick();
        }
    }
    std::vector<std::string> EventNames() const {
        std::vector<std::string> names;
        for (const auto& event : logged.Events()) names.push_back(event.name);
        return names;
    }

    std::shared_ptr<ZoneClock> rigClock;
    std::shared_ptr<Engine::Sdk::LocalNotifications> platform;
    std::shared_ptr<SavingProfile> profile = std::make_shared<SavingProfile>();
    Core::Analytics::Testing::LoggedEvents logged;
    std::shared_ptr<Core::Analytics::QAN> qan = std::make_shared<Core::Analytics::QAN>();
    std::shared_ptr<Core::Notifications::NotificationTracker> tracker =
        std::make_shared<Core::Notifications::NotificationTracker>();
    std::shared_ptr<LocalNotificationScheduler> scheduler = std::make_shared<LocalNotificationScheduler>();
    std::shared_ptr<Producer> producer = std::make_shared<Producer>();
    std::shared_ptr<NotificationManager> manager = std::make_shared<NotificationManager>();
    std::shared_ptr<Core::Events::EventDispatcher> dispatcher =
        std::make_shared<Core::Events::EventDispatcher>();
    std::vector<Core::Events::EventHandler> handlers;
    int dialogsBefore = 0;
};

class NotificationManagerTest : public ::testing::Test, protected LoopBase, protected Rig {
protected:
    // The loop base is listed first among the bases, so its clock already exists when the rig is
    // built from it, and it is destroyed after the rig.
    NotificationManagerTest() : Rig(LoopBase::clock, "") {}
};

// Walks through the permission statuses. An empty event list in a case also means that no dialog
// is expected, and the dialog count below is derived from it.
TEST_F(NotificationManagerTest, ThePermissionDialogRunsOnlyForNotRequestedOrDeniedAndOnlyOnce) {
    struct Case {
        NotificationPermission status;
        NotificationPermission answer;
        std::vector<std::string> events;
    };
    const Case cases[] = {
        {NotificationPermission::NotRequested,
         NotificationPermission::Allowed,
         {"notification_popup_show", "notification_allow"}},
        {NotificationPermission::Denied,
         NotificationPermission::Denied,
         {"notification_popup_show", "notification_disallow"}},
        {NotificationPermission::NotRequested,
         NotificationPermission::DeniedDontAskAgain,
         {"notification_popup_show", "notification_disallow"}},
        {NotificationPermission::Allowed, NotificationPermission::Allowed, {}},
        {NotificationPermission::DeniedDontAskAgain, NotificationPermission::Allowed, {}},
        {NotificationPermission::NotificationsBlockedForApp, NotificationPermission::Allowed, {}},
        {NotificationPermission::RequestPending, NotificationPermission::Allowed, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Engine::Sdk::ToString(c.status));
        // Status and answer both go into the folder name, because NotRequested appears twice with
        // different answers.
        Rig fixture(clock, std::to_string(static_cast<int>(c.status)) + Engine::Sdk::ToString(c.answer));
        ASSERT_TRUE(fixture.Start(c.status, c.answer));
        EXPECT_EQ(fixture.EventNames(), c.events);
        EXPECT_EQ(fixture.platform->PermissionDialogsShown() - fixture.dialogsBefore,
                  c.events.empty() ? 0 : 1);
        // Registration counts as complete after a refusal too, and also when no dialog was needed.
        EXPECT_TRUE(fixture.profile->Get<NotificationProfile>()->RegistrationComplete());
        EXPECT_TRUE(fixture.manager->Active());
        // Whatever the answer, a later run does not ask again.
        fixture.logged.ClearEvents();
        auto again = fixture.manager->Register();
        // The task is complete straight away, with no frame run, so nothing was waiting for an
        // answer.
        EXPECT_TRUE(again.IsCompleted());
        EXPECT_TRUE(fixture.logged.Events().empty());
    }
    // The channels: a sounding one and a silent one, named after the product.
    ASSERT_TRUE(Start(NotificationPermission::Allowed));
    ASSERT_EQ(platform->Channels().size(), 2u);
    EXPECT_EQ(platform->Channels()[0].id, "cleaner.default");
    EXPECT_EQ(platform->Channels()[0].importance, Engine::Sdk::NotificationImportance::High);
    EXPECT_EQ(platform->Channels()[1].id, "cleaner.silent");
    EXPECT_EQ(platform->Channels()[1].importance, Engine::Sdk::NotificationImportance::Low);
}

TEST_F(NotificationManagerTest, PlanningStartsOnceRegisteredAndStartedInEitherOrder) {
    // Started before the registration has ended.
    Signal(ApplicationEventSignal::STARTED);
    // With the start signal received but no registration, five ticks plan nothing. They leave the
    // clock at 10:00:05.
    Tick(5);
    EXPECT_TRUE(platform->Scheduled().empty());
    ASSERT_TRUE(Start(NotificationPermission::NotRequested));
    manager->LateTick();
    ASSERT_EQ(platform->Scheduled().size(), 1u);
    const auto& sent = platform->Scheduled()[0];
    EXPECT_EQ(sent.channelId, "cleaner.default");
    EXPECT_EQ(sent.notification.intentData, "lives");
    EXPECT_EQ(sent.notification.title, "title.lives");
    // The pass runs at 10:00:05 and the producer asks for one hour on, which gives 11:00:05 local.
    // That is well past the silent morning hour, hence the sounding channel above.
    EXPECT_EQ(sent.notification.fireTime, Local(10, 11) + 5);
    EXPECT_EQ(profile->saves, 1);
    EXPECT_EQ(profile->Get<NotificationProfile>()->Notifications().size(), 1u);
    EXPECT_TRUE(log.Contains("[Notification] Schedule: lives - 2026-03-10 08:00:05Z estimate: 1 h"));

    // Every 60 seconds of local clock it plans again, replacing what the platform holds.
    Tick(59);
    // 59 seconds after the first pass the producer has not been asked again; the 60th second
    // brings the second call.
    EXPECT_EQ(producer->calls, 1);
    Tick(1);
    EXPECT_EQ(producer->calls, 2);
    EXPECT_EQ(platform->Scheduled().size(), 1u);
    // Still one entry: the pass dropped the unshown entry of the earlier plan before adding the
    // new one.
    EXPECT_EQ(profile->Get<NotificationProfile>()->Notifications().size(), 1u);
}

// Resuming empties the platform's schedule but does not restart the minute. The first pass is at
// second 0, the resume at second 30, nothing is planned up to second 59, and second 60 plans
// again.
TEST_F(NotificationManagerTest, ResumeCancelsAndTheNextDueTickPlansAgain) {
    ASSERT_TRUE(Start(NotificationPermission::Allowed));
    Signal(ApplicationEventSignal::STARTED);
    manager->LateTick();
    ASSERT_EQ(platform->Scheduled().size(), 1u);

    Tick(30);
    Signal(ApplicationEventSignal::RESUME);
    EXPECT_TRUE(platform->Scheduled().empty());
    EXPECT_TRUE(
        log.Contains("[Notification] OnApplicationResume. Scheduler: set, _active=true, _isTimerActive=true, "
                     "_scheduled=true"));
    Tick(29);
    EXPECT_TRUE(platform->Scheduled().empty());
    Tick(1);
    EXPECT_EQ(platform->Scheduled().size(), 1u);

    // A request three seconds on plans within about three seconds.
    manager->Schedule(3);
    // The request is made at second 60 for three seconds later, so second 62 is still quiet and
    // second 63 brings the third pass.
    Tick(2);
    EXPECT_EQ(producer->calls, 2);
    Tick(1);
    EXPECT_EQ(producer->calls, 3);

    // The clock set back an hour plans at the next tick instead of waiting for the hour.
    clock->Advance(-3600);
    // A single tick without further waiting is enough, so the due time left in the future does not
    // hold planning up.
    manager->LateTick();
    EXPECT_EQ(producer->calls, 4);
}

TEST_F(NotificationManagerTest, AFailingProducerIsSkippedAndWithoutOneAPassStillFlushesAndSaves) {
    auto broken = std::make_shared<Producer>();
    broken->fail = true;
    // The failing producer comes first, so the one scheduled notification proves that the pass
    // went on to the next producer.
    manager->Set(profile, nullptr, tracker, {broken, producer});
    ASSERT_TRUE(Start(NotificationPermission::Allowed));
    Signal(ApplicationEventSignal::STARTED);
    manager->LateTick();
    EXPECT_EQ(platform->Scheduled().size(), 1u);
    EXPECT_TRUE(log.Contains("broken feature"));

    // No producers: nothing planned, the plan still flushed from the profile and saved.
    manager->Set(profile, nullptr, tracker, {});
    // Taken as a baseline after the first pass. The 60 ticks that follow contain exactly one due
    // pass, hence one more save.
    const int saves = profile->saves;
    Tick(60);
    EXPECT_TRUE(platform->Scheduled().empty());
    EXPECT_TRUE(profile->Get<NotificationProfile>()->Notifications().empty());
    EXPECT_EQ(profile->saves, saves + 1);
}

TEST_F(NotificationManagerTest, WithoutThePermissionNothingIsScheduledAndQuietHoursGoSilent) {
    ASSERT_TRUE(Start(NotificationPermission::NotRequested, NotificationPermission::Denied));
    Signal(ApplicationEventSignal::STARTED);
    manager->LateTick();
    EXPECT_TRUE(platform->Scheduled().empty());
    // The save shows that a pass did run, so the empty schedule comes from the missing permission
    // and not from a tick that was not yet due.
    EXPECT_EQ(profile->saves, 1);

    Rig allowed(clock, "allowed");
    // Both rigs share this clock. From 20:00 local the producer's hour leads to 21:00, the first
    // second of the silent evening, so the silent channel is expected.
    clock->SetNow(Local(10, 20));
    ASSERT_TRUE(allowed.Start(NotificationPermission::Allowed));
    allowed.Signal(ApplicationEventSignal::STARTED);
    allowed.manager->LateTick();
    ASSERT_EQ(allowed.platform->Scheduled().size(), 1u);
    EXPECT_EQ(allowed.platform->Scheduled()[0].channelId, "cleaner.silent");
}

// Fails the permission request instead of answering.
class FailingScheduler final : public Core::Notifications::INotificationScheduler {
public:
    void AttachReceived(Core::Interface::Notifications::OnNotificationReceived) override {}
    void DetachReceived() override {}
    void Initialize() override {}
    // Sends the manager into its permission flow, where the request below fails.
    bool NeedShowRegisterPopup() const override { return true; }
    bool IsRegistered() const override { return false; }
    Engine::Tasks::Task<bool> Register() override {
        // Returns a task that has already failed instead of throwing from the call, so the error
        // surfaces where the manager awaits it.
        return Engine::Tasks::FromException<bool>(std::make_exception_ptr(std::runtime_error("no activity")));
    }
    void Schedule(int, const Notification&) override {}
    // Counted because this scheduler records no schedule; a cleanup is the sign that a pass
    // reached it.
    void Cleanup() override { ++cleanups; }
    int cleanups = 0;
};

// A failure in the permission request must not stop the manager: Setup still succeeds and a later
// pass still cleans up and saves.
TEST_F(NotificationManagerTest, AFailedPermissionRequestIsLoggedAsNotGrantedAndTheManagerRuns) {
    auto failing = std::make_shared<FailingScheduler>();
    manager->SetSchedulerForTests(failing);
    ASSERT_TRUE(Start(NotificationPermission::NotRequested));
    EXPECT_TRUE(manager->Active());
    EXPECT_TRUE(log.Contains("no activity"));
    // Unlike a refusal, a failed request leaves the registration open, so the flow can run again.
    EXPECT_FALSE(profile->Get<NotificationProfile>()->RegistrationComplete());
    Signal(ApplicationEventSignal::STARTED);
    manager->LateTick();
    EXPECT_EQ(failing->cleanups, 1);
    EXPECT_EQ(profile->saves, 1);

    // The queued request runs the flow again and ends whatever it meets.
    auto action = std::make_shared<Core::Notifications::NotificationRequestAction>();
    action->SetManager(manager);
    auto run = action->Execute({});
    // The scheduler still fails here. The action swallows that error after logging it, and since
    // the failed task needs no frame, the run is already complete.
    EXPECT_TRUE(run.IsCompletedSuccessfully());
}

TEST_F(NotificationManagerTest, AnOpeningNotificationIsReportedOncePerIdAndProcess) {
    // Scripted before Start, as the manager picks up the notification that launched the
    // application during its own start.
    platform->ScriptLaunchIntent("lives");
    ASSERT_TRUE(Start(NotificationPermission::Allowed));
    Signal(ApplicationEventSignal::STARTED);
    manager->LateTick();
    Signal(ApplicationEventSignal::RESUME);
    // Four ids reach the manager in all, counting the launch one: "lives", "gift", an empty one
    // and "gift" again. The repeat is dropped and the empty id is reported under a fallback name,
    // which leaves three events.
    platform->OnNotificationReceived.Invoke("gift");
    platform->OnNotificationReceived.Invoke("");
    platform->OnNotificationReceived.Invoke("gift");
    const auto opened = logged.EventsNamed("notification_app_open");
    ASSERT_EQ(opened.size(), 3u);
    std::vector<std::string> names;
    for (const auto& event : opened) names.push_back(event.parameters.at(0).value);
    EXPECT_EQ(names, (std::vector<std::string>{"lives", "gift", "notification_received"}));

    // The platform outlives the manager: a late notification reaches nobody.
    std::weak_ptr<NotificationManager> watch = manager;
    // The handlers were made with the manager as their owner, so they go before it. Clearing the
    // list also leaves the rig's destructor nothing to remove twice.
    for (const auto& handler : handlers) dispatcher->RemoveListener(handler);
    handlers.clear();
    manager.reset();
    scheduler.reset();
    // Proves that neither the platform's callback nor the dispatcher keeps the manager alive.
    EXPECT_TRUE(watch.expired());
    platform->OnNotificationReceived.Invoke("late");
    // The tracker and its analytics still exist at this point, so an unchanged count means that
    // the callback was detached, not that the report had nowhere to go.
    EXPECT_EQ(logged.EventsNamed("notification_app_open").size(), 3u);
}

}  // namespace

namespace {

// Works through the cheat list by position: index 2 plans and index 3 cancels, so reordering the
// cheats breaks this test.
TEST_F(NotificationManagerTest, TheCheatsPlanOneKindAtItsStartAndInspectWhatIsPending) {
    ASSERT_TRUE(Start(NotificationPermission::Allowed));
    auto admin = std::make_shared<Core::Notifications::NotificationAdmin>();
    admin->Set(manager, dispatcher);
    auto lists = admin->Cheats();
    ASSERT_EQ(lists.size(), 1u);
    EXPECT_EQ(lists[0].Header(), "Notification");
    EXPECT_EQ(lists[0].Priority(), 1100);
    ASSERT_EQ(lists[0].Cheats().size(), 5u);
    EXPECT_EQ(Core::Notifications::NotificationAdmin::Inspect(manager.get()), "List is empty");

    // "Schedule All" plans without waiting for the start signal.
    EXPECT_EQ(lists[0].Cheats()[2]->Execute({}), Core::Admin::CheatAction::None);
    // Neither a start signal nor a late tick has been sent; the cheat alone caused this pass. The
    // candidate starts an hour after 10:00 local, which the list shows as 08:00Z.
    ASSERT_EQ(platform->Scheduled().size(), 1u);
    EXPECT_EQ(Core::Notifications::NotificationAdmin::Inspect(manager.get()),
              "ID: lives |\t2026-03-10 08:00:00Z");
    // "Reset push" cancels it.
    lists[0].Cheats()[3]->Execute({});
    EXPECT_TRUE(platform->Scheduled().empty());

    // With no producer the list says so; with the manager gone the controls do nothing.
    manager->Set(profile, nullptr, tracker, {});
    // Asked for anew because the list depends on the producers present at the call: five controls
    // with one producer, a single text without any.
    auto empty = admin->Cheats();
    ASSERT_EQ(empty[0].Cheats().size(), 1u);
    EXPECT_EQ(empty[0].Cheats()[0]->Template(), "Text");
}

}  // namespace
