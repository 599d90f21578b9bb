/*
 * Exercises the pass model on its own, without a manager or controller: how a score becomes
 * levels, when a reward cell can be claimed, and what the end of the season pays. Score changes
 * and purchases come in through the fixture's helpers, and grants, log lines and queued actions
 * are read back from the services that it shares with the model. A model must be initialized,
 * which picks its segment, before it is activated, and completing it starts the result flow that
 * leads to Fulfill. Where that flow waits for an action, the test ends or runs the action itself.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Core/Admin/CheatData.h"
#include "Core/Admin/Increment.h"
#include "Core/Common/Time/ManualClockSource.h"
#include "Core/Events/SignalEvent.h"
#include "Core/Events/TimeSignalEvent.h"
#include "Core/Interface/Content/ContentMutex.h"
#include "Core/Rewards/RewardRecord.h"
#include "Core/Rewards/RewardScreenModel.h"
#include "Game/Battlepass/BattlepassDisplayAction.h"
#include "Game/Battlepass/BattlepassItemProvider.h"
#include "Game/Battlepass/BattlepassModelAdmin.h"
#include "Game/Battlepass/BattlepassResultAction.h"
#include "Game/Battlepass/Tests/BattlepassFixture.h"

using namespace BattlepassTesting;

namespace {

using BattlepassModelTest = BattlepassFixture;

std::vector<std::string> Names(const Core::Analytics::Testing::LoggedEvents& logged) {
    std::vector<std::string> names;
    for (const auto& event : logged.Events())
        if (event.name.rfind("battlepass_", 0) == 0) names.push_back(event.name);
    return names;
}

}  // namespace

TEST_F(BattlepassModelTest, TheScoreTurnsIntoLevelsOnTheThresholds) {
    auto model = Running();
    struct Case {
        int score;
        BattlepassProgress progress;
    };
    // The thresholds lie at 100, 250 and 450. A score of 300 is 50 past the second one, and the
    // gap from 250 to 450 is 200, hence {2, 50, 200}. At 450 there is no further level, so the
    // result is the end value 4 with a full bar of 200 out of 200.
    for (const Case& c :
         {Case{0, {0, 0, 100}}, Case{99, {0, 99, 100}}, Case{100, {1, 0, 150}}, Case{120, {1, 20, 150}},
          Case{300, {2, 50, 200}}, Case{449, {2, 199, 200}}, Case{450, {4, 200, 200}}}) {
        // GetProgress also looks at the stored level, so each case starts from 0.
        model->Record()->SetLevel(0);
        EXPECT_EQ(model->GetProgress(c.score), c.progress) << c.score;
    }
    SetScore(900);
    EXPECT_EQ(model->GetScore(), 450) << "the score stops at the last threshold";
    EXPECT_EQ(model->Record()->Level(), 4) << "the level follows the score";
    // By score alone 120 would give {1, 20, 150}; the stored level wins and is capped at 4.
    model->Record()->SetLevel(40);
    EXPECT_EQ(model->GetProgress(120), (BattlepassProgress{4, 200, 200}))
        << "a stored level past the list is its end";
}

TEST_F(BattlepassModelTest, ASegmentIsChosenOnceAndKeptByItsGuid) {
    auto config = Config();
    auto& segments = config->Balance().Segmentation();
    auto second = std::make_shared<BattlepassSegment>(*segments[0]);
    second->SetGUID("g2");
    second->SetID("second");
    segments.push_back(second);
    // A copy that keeps the GUID g1, placed behind the original so the lookup order decides which
    // one is found.
    auto twin = std::make_shared<BattlepassSegment>(*segments[0]);
    twin->SetID("twin");
    segments.push_back(twin);
    config->Balance().Link();

    auto record = std::make_shared<BattlepassRecord>(Season, 1, BattlepassRetention::KeepD30);
    record->SetSegmentGUID("gone");
    auto model = Make(record, config);
    ASSERT_TRUE(model->Initialize());
    EXPECT_EQ(record->SegmentGUID(), "g1") << "a stored GUID gone from the balance is chosen afresh";
    EXPECT_EQ(model->SegmentID(), "all") << "duplicate GUIDs resolve to the first";
    // g2 is a valid GUID here, so initializing keeps it, although a fresh choice would take g1.
    record->SetSegmentGUID("g2");
    ASSERT_TRUE(Make(record, config)->Initialize());
    EXPECT_EQ(record->SegmentGUID(), "g2") << "a stored segment stays";

    for (auto& segment : segments) segment->Requirements().push_back(std::make_shared<PassGate>());
    auto none = Make(std::make_shared<BattlepassRecord>(Season, 2, BattlepassRetention::KeepD30), config);
    EXPECT_FALSE(none->Initialize());
    EXPECT_TRUE(log.Contains("[Battlepass] Season_2 - Initialize - segment NOT determined!"));
    EXPECT_TRUE(none->Rewards().empty());
}

TEST_F(BattlepassModelTest, CellsReadTheirStatusFromScoreLineAndClaims) {
    auto model = Running();
    const auto& cells = model->Rewards();
    ASSERT_EQ(cells.size(), 10u);
    EXPECT_EQ(cells[3]->ID(), "0_2_1") << "the second item of the third level of the first line";
    EXPECT_EQ(cells[3]->GetAdPlacementId(), "rewarded_bp");
    const auto& free = cells[2];      // 0_2_0, target 250
    const auto& paid = cells[6];      // 1_1_0, target 100
    const auto& paidHigh = cells[8];  // 1_3_0, target 450
    SetScore(249);
    EXPECT_EQ(free->GetStatus(), BattlepassRewardItemStatus::NotReached);
    SetScore(250);
    EXPECT_EQ(free->GetStatus(), BattlepassRewardItemStatus::Available);
    EXPECT_EQ(paid->GetStatus(), BattlepassRewardItemStatus::Locked);

    BuyPass();
    EXPECT_EQ(paid->GetStatus(), BattlepassRewardItemStatus::Available);
    EXPECT_EQ(paidHigh->GetStatus(), BattlepassRewardItemStatus::NotReached);
    EXPECT_EQ(recorder->lines, (std::vector<std::string>{BattlepassEvent::PASS_ACQUIRED}));
    // At level 0 these are 0_0_0, 1_0_0 and the ad cell. Up to level 9 the count adds 0_1_0,
    // 0_2_0, 0_2_1, 1_1_0 and 1_2_0, giving 8; a limit past the last level is accepted.
    EXPECT_EQ(model->CalculateUnclaimedRewardsCount(0), 3) << "level 0 of every line";
    EXPECT_EQ(model->CalculateUnclaimedRewardsCount(9), 8);
    EXPECT_EQ(model->CalculateUnclaimedRewardsCount(), 8);

    // A transaction whose first pass-item pack is not acquired announces nothing.
    Give(std::make_shared<Core::Items::PermanentPack>(
        Pass, PermanentStatus::Unacquired | PermanentStatus::Obtained));
    EXPECT_EQ(recorder->lines.size(), 1u);
}

TEST_F(BattlepassModelTest, AClaimPaysOnceAndOnlyWhileThePassIsActive) {
    auto model = Running();
    SetScore(100);
    const auto cell = model->Rewards()[1];  // 0_1_0: 2 coins
    const int before = Held();
    EXPECT_TRUE(cell->Claim());
    EXPECT_EQ(Held(), before + 2);
    EXPECT_EQ(cell->GetStatus(), BattlepassRewardItemStatus::Claimed);
    EXPECT_FALSE(cell->Claim()) << "a double tap pays nothing";
    EXPECT_FALSE(model->Claim(*model->Rewards()[2])) << "a cell not reached pays nothing";
    EXPECT_EQ(Held(), before + 2);

    const auto claims = logged.EventsNamed("battlepass_reward");
    ASSERT_EQ(claims.size(), 1u);
    // At score 100 without the pass, 0_0_0, 0_1_0 and the ad cell were available. The event is
    // filled in before the claim is taken off the count, so it says 3 and not 2.
    EXPECT_EQ(Param(claims[0], "unclaimed"), "3") << "the claimed cell still counts";
    EXPECT_EQ(Param(claims[0], "reward_type"), "free");
    EXPECT_EQ(Param(claims[0], "reward_number"), "2");
    EXPECT_EQ(Param(claims[0], "source"), "user");

    const auto ad = model->Rewards()[9];
    EXPECT_TRUE(ad->Claim());
    EXPECT_EQ(Param(logged.EventsNamed("battlepass_reward").back(), "reward_type"), "advt");
    model->Complete();
    EXPECT_FALSE(model->Rewards()[0]->Claim()) << "a tap after the end of the season";

    // The cell holds its pass weakly.
    std::weak_ptr<BattlepassModel> watch = model;
    auto kept = model->Rewards()[0];
    // Everything that owns the model has to let go: the listeners, this test's own pointer and the
    // queued result action. The handles leave the dispatcher before the list is cleared, since
    // afterwards there would be nothing left to remove them by.
    for (const auto& handler : handlers) dispatcher->RemoveListener(handler);
    handlers.clear();
    model.reset();
    for (auto& [priority, action] : queue->queued) action->Terminate();
    queue->queued.clear();
    loop.StepFrames(2);
    ASSERT_TRUE(watch.expired()) << "the cells and the ended result flow keep no pass alive";
    // With its pass gone the cell cannot read a score, so it falls back to NotReached even though
    // level 0 was within reach.
    EXPECT_EQ(kept->GetStatus(), BattlepassRewardItemStatus::NotReached);
    EXPECT_FALSE(kept->Claim());
}

TEST_F(BattlepassModelTest, TheEndOfSeasonGrantsWhatWasLeftInOneStoredReward) {
    auto model = Running();
    BuyPass();
    SetScore(250);
    model->Rewards()[0]->Claim();  // 0_0_0 paid already
    const int before = Held();
    // Stores the reward records first and applies nothing yet, so the winnings outlast a screen
    // that never gets shown.
    model->Complete();
    EXPECT_EQ(model->Status(), BattlepassStatus::Result);
    EXPECT_NE(model->Mutex() & Core::Interface::Content::ContentMutex::Reward, 0)
        << "the flow holds the reward lock";

    // Free 0_1_0, 0_2_0, 0_2_1 and paid 1_0_0, 1_1_0, 1_2_0; not the ad cell, not the claimed one.
    ASSERT_EQ(rewards->Profile()->Records().size(), 6u) << "stored before anything shows";
    for (const auto& stored : rewards->Profile()->Records()) EXPECT_EQ(stored->Source(), "battlepass");
    EXPECT_EQ(Held(), before) << "not yet applied";
    ASSERT_EQ(queue->queued.size(), 1u);
    EXPECT_EQ(queue->queued[0].first, "BattlepassResult");
    auto action = std::dynamic_pointer_cast<BattlepassResultAction>(queue->queued[0].second);
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->Reward()->Rewards().size(), 6u) << "one payload per cell";
    EXPECT_EQ(action->Reward()->Header().value_or(""), "bp.header");
    EXPECT_EQ(logged.EventsNamed("battlepass_reward").size(), 7u);

    // From here the test plays the queue: it hands the action its reward manager, starts it, and
    // resolves both halves of hiding the reward screen that opens.
    action->SetRewardManager(rewards);
    auto running = action->Execute(Engine::Tasks::CancellationToken());
    ASSERT_EQ(screens.size(), 1u);
    screens[0]->HideInitiationSource->TrySetResult();
    screens[0]->HideCompletionSource->TrySetResult();
    loop.StepFrames(3);
    // 2 + 3 + 4 come from the free cells and 10 + 20 + 30 from the paid ones, 69 in all. With the
    // screen closed, the stored records are gone and the reward lock is open.
    EXPECT_EQ(Held(), before + 2 + 3 + 4 + 10 + 20 + 30);
    EXPECT_TRUE(rewards->Profile()->Records().empty());
    EXPECT_EQ(model->Status(), BattlepassStatus::Fulfill);
    EXPECT_EQ(model->Mutex(), 0);
    EXPECT_TRUE(model->Conclusion().IsCompleted());
}

TEST_F(BattlepassModelTest, WithNothingLeftOrRestoredInResultNothingIsGrantedAndThePassConcludes) {
    struct Case {
        const char* name;
        bool activate;
        BattlepassStatus restored;
    };
    // The first two reach Result through Complete(), one of them without ever being active. The
    // third starts there, and Initialize alone must carry it on to Fulfill.
    for (const Case& c : {Case{"NothingAvailable", true, BattlepassStatus::Unknown},
                          Case{"NeverActivated", false, BattlepassStatus::Unknown},
                          Case{"RestoredInResult", false, BattlepassStatus::Result}}) {
        auto record = std::make_shared<BattlepassRecord>(Season, 1, BattlepassRetention::KeepD30);
        if (c.restored == BattlepassStatus::Result) {
            record->SetActivateTimestamp(100);
            record->SetCompleteTimestamp(200);
            record->SetStatus(BattlepassStatus::Result);
        }
        auto config = Config();
        auto grid =
            std::dynamic_pointer_cast<BattlepassRewardConfig>(config->Balance().Segmentation()[0]->Config());
        // Cell 0_0_0 would be available at score 0 and earn a grant. The ad cell may stay, since
        // the end of the season does not pay ad cells.
        grid->Lines()[0]->Levels()[0]->Rewards().clear();  // nothing at level 0 but the ad cell
        auto model = Make(record, config);
        ASSERT_TRUE(model->Initialize()) << c.name;
        if (c.activate) model->Activate();
        if (c.restored != BattlepassStatus::Result) model->Complete();
        loop.StepFrames(2);
        EXPECT_EQ(model->Status(), BattlepassStatus::Fulfill) << c.name;
        if (c.restored == BattlepassStatus::Unknown)
            EXPECT_TRUE(model->Activation().IsCompleted()) << c.name << ": the phases move on";
        EXPECT_EQ(model->Mutex(), 0) << c.name;
        EXPECT_TRUE(rewards->Profile()->Records().empty()) << c.name;
        EXPECT_TRUE(queue->queued.empty()) << c.name;
        // Dispose is called again on every check, so it has to accept repeated calls and report
        // completion once disposal is through.
        loop.StepUntil([&] { return model->Dispose().IsCompleted(); }, 5);
        EXPECT_TRUE(model->IsDisposed()) << c.name;
    }
}

TEST_F(BattlepassModelTest, TrackedFiguresFollowTheScore) {
    auto model = Running();
    SetScore(120);
    EXPECT_EQ(Names(logged), (std::vector<std::string>{"battlepass_score", "battlepass_stage"}));
    const auto stage = logged.EventsNamed("battlepass_stage")[0];
    std::vector<std::string> order;
    for (const auto& parameter : stage.parameters) order.push_back(parameter.name);
    EXPECT_EQ(order, (std::vector<std::string>{"campaign", "unclaimed", "countdown", "stage", "score"}));
    EXPECT_EQ(Param(stage, "campaign"), "Season_1");
    // Stage is the level plus 2: level 1 gives 3, and level 4 at the end gives 6. The score
    // parameter counts within the level, 120 - 100 = 20.
    EXPECT_EQ(Param(stage, "stage"), "3");
    EXPECT_EQ(Param(stage, "score"), "20");
    SetScore(450);
    EXPECT_EQ(Param(logged.EventsNamed("battlepass_stage").back(), "stage"), "6") << "thresholds + 2";
    SetScore(460);
    EXPECT_EQ(logged.EventsNamed("battlepass_stage").size(), 2u) << "the level did not change";
}

TEST_F(BattlepassModelTest, CheatsMoveTheScoreTheLevelAndTheClock) {
    auto model = Running();
    EXPECT_EQ(model->OnPointsChanged(120), 120);
    // The cheat counts levels from 1, so 3 sets the score to 250, the threshold of level 2. An
    // entry past the list is answered with the level in force.
    EXPECT_EQ(model->OnLevelChanged(3), 3);
    EXPECT_EQ(model->GetScore(), 250);
    EXPECT_EQ(model->OnLevelChanged(9), 3) << "beyond the thresholds nothing changes";
    EXPECT_EQ(model->GetScore(), 250);

    auto timed =
        Make(std::make_shared<BattlepassRecord>(Season, 2, BattlepassRetention::KeepD30), Config(3600));
    ASSERT_TRUE(timed->Initialize());
    timed->Activate();
    struct Clock : Core::Events::HandlesEvents<Clock> {
        static void DeclareHandlers(Core::Events::HandlerTable<Clock>& t) {
            t.On(Core::Events::TimeSignalEvent::TIMELAPSE, &Clock::On);
        }
        void On(Core::Events::SignalEvent&) { ++signals; }
        int signals = 0;
    };
    auto clock = std::make_shared<Clock>();
    Listen(clock);
    // Moves the clock until 5 seconds are left of 3600, a shift of 3600 - 5 = 3595. The tolerance
    // of 1 covers a second that ticks over in between.
    timed->OnFinish5Sec();
    EXPECT_EQ(clock->signals, 1);
    EXPECT_NEAR(static_cast<double>(timed->Countdown()), 5.0, 1.0);
    EXPECT_NEAR(static_cast<double>(Core::Common::TimeMachine::Timelapse()), 3595.0, 1.0);
}

TEST_F(BattlepassModelTest, TheDisplayActionEndsCancelledForAPassThatIsNoLongerRunning) {
    auto model = Make();
    ASSERT_TRUE(model->Initialize());
    // Display queues its action without looking at the phase; the check comes when the action
    // runs.
    model->Display();
    ASSERT_EQ(queue->queued.size(), 1u);
    EXPECT_EQ(queue->queued[0].first, "BattlepassDisplay");
    auto display = std::dynamic_pointer_cast<BattlepassDisplayAction>(queue->queued[0].second);
    ASSERT_NE(display, nullptr);
    EXPECT_EQ(display->Source(), "auto");
    auto unknown = display->Execute(Engine::Tasks::CancellationToken());
    EXPECT_TRUE(display->Completion().IsCanceled()) << "not active yet";

    model->Activate();
    auto shown = std::make_shared<BattlepassDisplayAction>(model, "user");
    shown->Execute(Engine::Tasks::CancellationToken());
    EXPECT_TRUE(shown->Completion().IsCompletedSuccessfully()) << "no window manager: nothing to wait for";
    model->Complete();
    auto late = std::make_shared<BattlepassDisplayAction>(model, "auto");
    late->Execute(Engine::Tasks::CancellationToken());
    EXPECT_TRUE(late->Completion().IsCanceled()) << "past Active";
}

TEST_F(BattlepassModelTest, TheCheatListHoldsItsControlsOnlyWhileThePassIsActive) {
    auto model = Make();
    ASSERT_TRUE(model->Initialize());
    auto lists = BattlepassModelAdmin::Cheats(model);
    ASSERT_EQ(lists.size(), 1u);
    EXPECT_EQ(lists[0].Header(), "Battlepass");
    EXPECT_TRUE(lists[0].Cheats().empty()) << "not active";
    model->Activate();
    SetScore(120);
    lists = BattlepassModelAdmin::Cheats(model);
    ASSERT_EQ(lists[0].Cheats().size(), 5u);
    auto level = std::dynamic_pointer_cast<Core::Admin::IncrementInt>(lists[0].Cheats()[3]);
    ASSERT_NE(level, nullptr);
    // Shown from 1: score 120 is level 1, which the control gives as 2. Entering 3 then sets 250,
    // just as OnLevelChanged does.
    EXPECT_EQ(level->Value(), 2);
    level->Execute(Core::Admin::CheatData(3));
    EXPECT_EQ(model->GetScore(), 250);
    auto finish = lists[0].Cheats()[4];
    EXPECT_EQ(finish->Execute(Core::Admin::CheatData()), Core::Admin::CheatAction::Hide);
}
