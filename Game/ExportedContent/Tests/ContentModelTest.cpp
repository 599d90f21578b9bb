/*
 * These tests take a content model from initialisation through completion or cancellation to
 * disposal. The fixture's Make ties each model to a campaign, a record and the shared tracker, and
 * the checks then read the model's status, its Initiation and Completion tasks, the captured log
 * and the tracked events. Two clocks matter: stepping the loop lets pending work run, while the
 * TimeMachine timelapse moves the time that decides when the main phase is over. Work waiting on a
 * lock or a gate stays pending until the test releases it and, for disposal, steps the loop.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Core/Analytics/QAN.h"
#include "Core/Analytics/Testing/LoggedEvents.h"
#include "Core/Common/Time/TimeMachine.h"
#include "Core/Interface/Content/ContentMutex.h"
#include "Engine/Log/LogCapture.h"
#include "Engine/Runtime/TestLoop.h"
#include "Game/ExportedContent/Tests/ContentFixtures.h"

namespace Game::ExportedContent {
namespace {

using Core::Interface::Content::ContentMutex;
using Core::Quorrel::QuorrelStatus;
using Testing::MakeCampaign;
using Testing::TestConfig;
using Testing::TestModel;
using Testing::TestTracker;

class ContentModelTest : public ::testing::Test {
protected:
    // The tracker sends into the same analytics object that the event log watches, so what a model
    // tracks can be counted by Tracked.
    void SetUp() override {
        logged.Watch(qan);
        tracker->SetQAN(qan);
    }
    // The timelapse is set through a static call and would otherwise carry over into the next
    // test.
    void TearDown() override { Core::Common::TimeMachine::SetTimelapse(0); }

    // Without a record, the model gets a fresh one under the campaign's ID, or under an empty
    // string if the campaign has none. The tracker is assigned only after construction, so events
    // count from Initialize onwards. The campaign must not be null when no record is passed.
    std::shared_ptr<TestModel> Make(std::shared_ptr<Core::Quorrel::Campaign> campaign,
                                    std::shared_ptr<ContentRecord> record = nullptr) {
        if (!record) record = std::make_shared<ContentRecord>(campaign->ID().value_or(""));
        auto model = std::make_shared<TestModel>(campaign, std::make_shared<TestConfig>(), record);
        model->tracker = tracker;
        return model;
    }
    int Tracked(const std::string& name) const { return static_cast<int>(logged.EventsNamed(name).size()); }

    // Declared first and so destroyed last, after the tracker, the analytics object and the event
    // log.
    Engine::Runtime::TestLoop loop;
    Core::Analytics::Testing::LoggedEvents logged;
    std::shared_ptr<Core::Analytics::QAN> qan = std::make_shared<Core::Analytics::QAN>();
    std::shared_ptr<TestTracker> tracker = std::make_shared<TestTracker>();
};

TEST_F(ContentModelTest, InitialisesOnceActivatingANewRecordOnly) {
    Engine::Log::LogCapture log;
    auto model = Make(MakeCampaign("a"));
    auto initialized = model->Initialize();
    // No loop step comes before this check: with no gate set, the whole initialisation has to
    // finish inside the call.
    ASSERT_TRUE(initialized.IsCompleted());
    EXPECT_TRUE(initialized.Result());
    EXPECT_TRUE(model->Initiation().IsCompletedSuccessfully());
    EXPECT_EQ(model->Status(), ContentStatus::Initial);
    EXPECT_EQ(model->activations, 1);
    EXPECT_EQ(Tracked("t_activate"), 1);
    EXPECT_TRUE(log.Contains("[T] a (v1) - Initialization success!"));
    EXPECT_TRUE(model->IsListenerActive());

    // Activated in an earlier run: no second activation, the first time kept.
    auto record = std::make_shared<ContentRecord>("b");
    record->SetActivatedTimestamp(42);
    record->SetStatus(ContentStatus::Initial);
    auto again = Make(MakeCampaign("b"), record);
    EXPECT_TRUE(again->Initialize().Result());
    EXPECT_EQ(record->ActivatedTimestamp(), 42);
    EXPECT_EQ(again->activations, 0);
    // Still the one event of the first model, because both models report to the same tracker.
    EXPECT_EQ(Tracked("t_activate"), 1);
}

TEST_F(ContentModelTest, CompletesOnceAndEndsItsListening) {
    auto model = Make(MakeCampaign("a"));
    ASSERT_TRUE(model->Initialize().Result());
    model->Complete(ContentStatus::Success);
    // The second call must change nothing: the status stays Success and the completion count stays
    // at 1.
    model->Complete(ContentStatus::Failure);
    EXPECT_EQ(model->completions, 1);
    EXPECT_EQ(Tracked("t_complete"), 1);
    EXPECT_EQ(model->Status(), ContentStatus::Success);
    EXPECT_TRUE(model->Completion().IsCompletedSuccessfully());
    EXPECT_TRUE(model->IsListenerKilled());
    EXPECT_FALSE(model->IsListenerActive());
}

TEST_F(ContentModelTest, CountdownStopsAtZeroAndExpiryIsStrictlyAfterTheMainPhase) {
    // The third argument sets the end of the main phase in seconds from now. At 0 the countdown is
    // 0 but the model is not yet expired; at -100 the countdown is held at 0 instead of going
    // negative, and the model is expired.
    auto atEnd = Make(MakeCampaign("a", 1, 0));
    EXPECT_EQ(atEnd->Countdown(), 0);
    EXPECT_FALSE(atEnd->IsExpired());
    auto past = Make(MakeCampaign("b", 1, -100));
    EXPECT_EQ(past->Countdown(), 0);
    EXPECT_TRUE(past->IsExpired());
    auto running = Make(MakeCampaign("c", 1, 100));
    // The bound is 90 rather than 100 so that a few seconds passing during the test do no harm.
    EXPECT_GT(running->Countdown(), 90);
}

TEST_F(ContentModelTest, AnEndingMainPhaseCompletesWithTimeoutWithinASecond) {
    auto model = Make(MakeCampaign("a", 1, 100));
    ASSERT_TRUE(model->Initialize().Result());
    loop.StepSeconds(1.5);
    EXPECT_FALSE(model->IsCompleted());
    // Moves the clock 200 seconds on, about 100 past the end. The model notices by itself once the
    // loop has run for just over a second; nothing here calls Complete.
    Core::Common::TimeMachine::SetTimelapse(200);
    loop.StepSeconds(1.1);
    EXPECT_TRUE(model->IsCompleted());
    EXPECT_EQ(model->Status(), ContentStatus::Timeout);
}

TEST_F(ContentModelTest, ValidateFollowsTheManifest) {
    auto model = Make(MakeCampaign("a", 2));
    ASSERT_TRUE(model->Initialize().Result());

    // The same version with another end time is no update, so the answer is false, yet the model
    // takes over the new campaign object.
    auto same = MakeCampaign("a", 2, 50);
    EXPECT_FALSE(model->Validate(same));
    EXPECT_EQ(model->Campaign(), same);
    EXPECT_FALSE(model->IsArchaic());

    // Version 3 against the model's 2 gives true and marks the model archaic, but the model keeps
    // the version 2 campaign it was running with.
    auto newer = MakeCampaign("a", 3);
    EXPECT_TRUE(model->Validate(newer));
    EXPECT_TRUE(model->IsArchaic());
    EXPECT_EQ(model->Campaign(), same);

    // Deactivation ends the content as Failure, while the Completion task still succeeds: the task
    // tells that the content ended, the status tells how.
    EXPECT_FALSE(model->Validate(MakeCampaign("a", 2, 50, QuorrelStatus::DEACTIVATED)));
    EXPECT_EQ(model->Status(), ContentStatus::Failure);
    EXPECT_TRUE(model->Completion().IsCompletedSuccessfully());

    auto hidden = Make(MakeCampaign("b"));
    ASSERT_TRUE(hidden->Initialize().Result());
    // Hiding differs from deactivating: Completion is cancelled and the model does not count as
    // completed.
    EXPECT_FALSE(hidden->Validate(MakeCampaign("b", 1, 3600, QuorrelStatus::HIDDEN)));
    EXPECT_FALSE(hidden->IsCompleted());
    EXPECT_TRUE(hidden->Completion().IsCanceled());
}

TEST_F(ContentModelTest, DisposeWaitsForTheLockAndRunsOnce) {
    Engine::Log::LogCapture log;
    auto model = Make(MakeCampaign("a"));
    ASSERT_TRUE(model->Initialize().Result());
    // While this lock is held, disposal stays pending however many frames pass; it goes through
    // within two frames of the release.
    model->SetMutex(ContentMutex::CORE);
    auto disposed = model->Dispose();
    loop.StepFrames(5);
    EXPECT_FALSE(disposed.IsCompleted());
    EXPECT_FALSE(model->IsDispose());
    model->SetMutex(ContentMutex::None);
    loop.StepFrames(2);
    EXPECT_TRUE(disposed.IsCompletedSuccessfully());
    EXPECT_TRUE(model->IsDispose());
    EXPECT_TRUE(model->Completion().IsCanceled());
    // A repeated Dispose gives a finished task at once, and the single log line below shows that
    // the work was not done again.
    EXPECT_TRUE(model->Dispose().IsCompletedSuccessfully());
    EXPECT_EQ(log.Count("[T] a (v1) - Disposed!"), 1);
}

TEST_F(ContentModelTest, DestroyOrAFailedInitialisationEndsTheInitiationAsCancelled) {
    auto model = Make(MakeCampaign("a"));
    model->gate = std::make_shared<Engine::Tasks::CompletionSource<bool>>();
    auto initialized = model->Initialize();
    model->Destroy();
    EXPECT_TRUE(model->Initiation().IsCanceled());
    // Opening the gate after Destroy must still let the waiting initialisation finish, or its task
    // would hang for good.
    model->gate->TrySetResult(true);
    EXPECT_TRUE(initialized.IsCompleted());

    Engine::Log::LogCapture log;
    auto failing = Make(MakeCampaign("b"));
    // The failure comes back as a false result, not as an exception, and leaves the content
    // without activation.
    failing->ready = false;
    EXPECT_FALSE(failing->Initialize().Result());
    EXPECT_TRUE(failing->Initiation().IsCanceled());
    EXPECT_FALSE(failing->IsActivated());
    EXPECT_TRUE(log.Contains("[T] b (v1) - Initialization failure!"));
}

TEST_F(ContentModelTest, AModelOnlyItsTaskHoldsLivesUntilDisposed) {
    std::weak_ptr<TestModel> watch;
    Engine::Tasks::Task<> disposed;
    {
        auto model = Make(MakeCampaign("a"));
        ASSERT_TRUE(model->Initialize().Result());
        model->SetMutex(ContentMutex::Reward);
        disposed = model->Dispose();
        watch = model;
        // The lock is free, but no frame runs before the scope ends. The test's only strong
        // pointer is then gone, so the pending work alone keeps the model alive.
        model->SetMutex(0);
    }
    EXPECT_FALSE(watch.expired());
    loop.StepFrames(2);
    EXPECT_TRUE(disposed.IsCompletedSuccessfully());
    loop.StepSeconds(1.5);  // the expiry watch ended with the disposal
    EXPECT_TRUE(watch.expired());
}

}  // namespace
}  // namespace Game::ExportedContent
