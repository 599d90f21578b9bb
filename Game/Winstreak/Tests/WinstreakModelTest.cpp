/*
 * Checks how a winstreak campaign climbs, falls, claims and ends, by feeding wins and losses to a
 * model and reading its record, analytics events and rewards. Most tests call the model directly;
 * some go through the dispatcher to cover the event handlers as well. The first suite stays within
 * the main phase, and the second moves the clock past it and inspects the queued result. Tests
 * often write to the record to skip earlier wins, and clear the logged events just before the step
 * they measure.
 */
#include <gtest/gtest.h>

#include "Core/Interface/Content/ContentMutex.h"
#include "Core/Interface/GameState/GameStateEvent.h"
#include "Game/Interface/GameFlow/WidgetProviderEvent.h"
#include "Game/Interface/Progression/ProgressionEvent.h"
#include "Game/LoadableContent/LCProfile.h"
#include "Game/Winstreak/Tests/WinstreakFixture.h"
#include "Game/Winstreak/WinstreakResultQueueAction.h"

namespace Game::Winstreak::Testing {
namespace {

using Game::Interface::Progression::ProgressionEvent;

class WinstreakModelTest : public WinstreakFixture {
protected:
    // Start is a separate step because an initialised model ignores match results until it is
    // started.
    std::shared_ptr<WinstreakModel> Started(const std::string& config) {
        auto model = Make(config);
        model->Start("test", false);
        return model;
    }
    // A streak above zero is taken as a win and zero as a loss.
    void Publish(int winStreak) {
        dispatcher->Dispatch(ProgressionEvent(ProgressionEvent::PUBLISH, 5, winStreak, 0));
    }
    // Calls the model directly, so no other model on the dispatcher sees these wins.
    void Wins(WinstreakModel& model, int count) {
        for (int win = 0; win < count; ++win) model.OnWin();
    }
};

TEST_F(WinstreakModelTest, TheLastPassingSegmentIsChosenAndNoneGivesTheFirst) {
    const std::string pass = R"({"__type": "TestPass", "Value": true})";
    const std::string fail = R"({"__type": "TestPass", "Value": false})";
    // Segments a and c pass, and the later one wins. In the second ladder none passes, so the
    // choice falls back to the first, a.
    auto chosen =
        Make(Config(Segment("a", {3}, pass) + "," + Segment("b", {3}, fail) + "," + Segment("c", {3}, pass)));
    EXPECT_TRUE(initialized);
    EXPECT_EQ(chosen->Record()->Segment(), "c");
    auto fallback = Make(Config(Segment("a", {3}, fail) + "," + Segment("b", {3}, fail)));
    EXPECT_EQ(fallback->Record()->Segment(), "a");
}

TEST_F(WinstreakModelTest, ABundleThatCannotBeClimbedIsRefusedWithTheCampaignNamed) {
    // Three ways to be unclimbable: a checkpoint needing no wins, a segment without checkpoints,
    // and no segment at all.
    for (const auto& segments :
         {Segment("a", {3, 0, 2}), std::string(R"({"_id": "a", "_checkpoints": []})"), std::string()}) {
        auto model = Make(Config(segments));
        EXPECT_FALSE(initialized) << segments;
        EXPECT_FALSE(model->IsActivated());
        EXPECT_EQ(manager->GetWidget(), nullptr);
    }
    // The checkpoint number in the message counts from zero: in {3, 0, 2} the 0 is checkpoint 1.
    EXPECT_TRUE(log.Contains("[Winstreak] winstreak_1 refused: checkpoint 1 of segment \"a\" needs 0 wins"));
    EXPECT_TRUE(log.Contains("[Winstreak] winstreak_1 refused: segment \"a\" has no checkpoint"));
}

TEST_F(WinstreakModelTest, ResultsCountOnlyOnceStarted) {
    auto model = Make(Config(Segment("a", {3, 3})));
    // This win arrives before Start and must leave no trace; otherwise the position after the next
    // two would be 3.
    Publish(1);
    EXPECT_EQ(model->CalculateCurrentPosition(), 0);
    model->Start("test", false);
    Publish(1);
    Publish(2);
    EXPECT_EQ(model->CalculateCurrentPosition(), 2);
    Publish(0);
    EXPECT_EQ(model->CalculateCurrentPosition(), 0);
    EXPECT_TRUE(model->Record()->LostLastMatch());
}

TEST_F(WinstreakModelTest, ALossKeepsOrDropsThePassedCheckpoints) {
    struct Case {
        bool save;
        int checkpoint;
        int checkpointAfter;
        int delta;
    };
    // With kept checkpoints a loss costs only the current streak, 2, whether at checkpoint 0 or 2.
    // Without them the fall from checkpoint 2 also gives up the two passed ones, 3 + 3, so the
    // delta is 8.
    for (const auto& c : {Case{true, 0, 0, 2}, Case{false, 2, 0, 2 + 3 + 3}, Case{true, 2, 2, 2}}) {
        auto model = Started(Config(Segment("a", {3, 3, 3, 3}), c.save));
        // Puts the player on the checkpoint without playing the wins before it, so only the two
        // wins below make up the streak.
        model->Record()->SetCurrentCheckpoint(c.checkpoint);
        logged.ClearEvents();
        Wins(*model, 2);
        model->OnLose();
        EXPECT_EQ(model->Record()->CurrentStreak(), 0);
        EXPECT_EQ(model->Record()->CurrentCheckpoint(), c.checkpointAfter);
        const auto resets = Events("winstreak_milestone_reset");
        ASSERT_EQ(resets.size(), 1u);
        EXPECT_EQ(Param(resets[0], "score_delta"), std::to_string(c.delta)) << c.save << " " << c.checkpoint;
    }
}

TEST_F(WinstreakModelTest, ACheckpointCompletingWinReportsTheScoreThenTheReach) {
    auto model = Started(Config(Segment("a", {3, 3})));
    // Two of the three wins needed are played and their events cleared, so the next win alone
    // completes checkpoint 0.
    Wins(*model, 2);
    logged.ClearEvents();
    model->OnWin();
    const auto events = logged.Events();
    ASSERT_EQ(events.size(), 2u);
    // The score event still describes the finished checkpoint, 0 with 3 wins. The reach event
    // already describes the next one, 1 with a streak of 0, and counts one unclaimed reward.
    EXPECT_EQ(events[0].name, "winstreak_milestone_score");
    EXPECT_EQ(Param(events[0], "milestone"), "0");
    EXPECT_EQ(Param(events[0], "score"), "3");
    EXPECT_EQ(Param(events[0], "campaign"), "winstreak_1");
    EXPECT_EQ(Param(events[0], "payload"), "<none>");
    EXPECT_EQ(events[1].name, "winstreak_milestone_reach");
    EXPECT_EQ(Param(events[1], "milestone"), "1");
    EXPECT_EQ(Param(events[1], "score"), "0");
    EXPECT_EQ(Param(events[1], "unclaimed"), "1");

    // A complete ladder takes no more results.
    Wins(*model, 3);
    logged.ClearEvents();
    model->OnWin();
    model->OnLose();
    EXPECT_TRUE(logged.Events().empty());
    EXPECT_EQ(model->Record()->CurrentCheckpoint(), 2);
}

TEST_F(WinstreakModelTest, TheMaximumStreakTakesTheLargerStreakAcrossCheckpoints) {
    auto model = Started(Config(Segment("a", {5, 5, 5, 5}), false));
    // Stands for 5 + 5 + 1 = 11 wins, with the maximum set to the same place.
    model->Record()->SetCurrentCheckpoint(2);
    model->Record()->SetCurrentStreak(1);
    model->Record()->SetMaxCheckpoint(2);
    model->Record()->SetMaxStreak(1);
    model->OnLose();
    Wins(*model, 3);
    // After the loss the player is at checkpoint 0 with a streak of 3. The two maxima are kept
    // separately: the checkpoint stays 2, while the streak rises from 1 to 3 although it was made
    // lower down.
    EXPECT_EQ(model->Record()->MaxCheckpoint(), 2);
    EXPECT_EQ(model->Record()->MaxStreak(), 3);
    EXPECT_TRUE(model->IsProgressLower());
}

TEST_F(WinstreakModelTest, AClaimPaysOnceAndTheLastClaimFinishesTheLadder) {
    auto model = Started(Config(Segment("a", {1, 1})));
    std::vector<std::shared_ptr<Core::Interface::UI::IUIModuleInjection>> dropped;
    auto widget = model->GetWidget();
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(model->ClaimReward(0), nullptr) << "not reached yet";
    Wins(*model, 2);
    ASSERT_NE(model->ClaimReward(0), nullptr);
    // Drops the first claim's events, so the repeated claim must log nothing and the count at the
    // end covers the claim of checkpoint 1 alone.
    logged.ClearEvents();
    EXPECT_EQ(model->ClaimReward(0), nullptr);
    EXPECT_TRUE(logged.Events().empty());
    // The reward is stored by the claim itself, before its screen is closed; the refused second
    // claim adds none.
    EXPECT_EQ(Stored(), 1u);
    ASSERT_NE(model->ClaimReward(1), nullptr);
    EXPECT_TRUE(model->IsFinished());
    EXPECT_EQ(model->GetWidget(), nullptr);
    CloseWindows();
    // Completing the screens lets the pending claims run to their end before the events are
    // counted.
    for (const auto& screen : screens) screen->HideCompletionSource->TrySetResult();
    loop.StepFrames(3);
    EXPECT_EQ(Events("winstreak_milestone_reward").size(), 1u);
}

TEST_F(WinstreakModelTest, ADeferredLossOfAStartedPlayerCountsOnceAtInitialisation) {
    auto record = std::make_shared<LoadableWinstreakRecord>("winstreak_1");
    auto first = Make(Config(Segment("a", {5})), record);
    first->Start("test", false);
    Wins(*first, 3);
    progression->deferred = true;
    logged.ClearEvents();
    // The second model takes over the record with its streak of 3 and finds the deferred loss
    // while initialising. One reset is logged, and the record's segment is kept.
    auto again = Make(Config(Segment("a", {5})), record);
    EXPECT_EQ(Events("winstreak_milestone_reset").size(), 1u);
    EXPECT_EQ(again->Record()->CurrentStreak(), 0);
    EXPECT_EQ(again->Record()->Segment(), "a");
}

TEST_F(WinstreakModelTest, AStateChangeIntoTheResultStateRegistersTheWidgetAndQueuesTheIntroduction) {
    auto model = Make(Config(Segment("a", {3})));
    // Only the type's name matters: MetaState matches "_resultState" in the config, and Other does
    // not.
    struct Other {};
    struct MetaState {};
    using Core::Interface::GameState::GameStateEvent;
    using Core::Interface::GameState::StateType;
    dispatcher->Dispatch(GameStateEvent(GameStateEvent::CHANGED, StateType(), StateType::Of<Other>()));
    EXPECT_TRUE(queue->priorities.empty());
    dispatcher->Dispatch(GameStateEvent(GameStateEvent::CHANGED, StateType(), StateType::Of<MetaState>()));
    ASSERT_EQ(queue->priorities.size(), 1u);
    EXPECT_EQ(queue->priorities[0], "WinstreakStart");
}

// Adds the end of the campaign: End closes it at a chosen moment, and Paid adds up what the queued
// result offers.
class WinstreakEndTest : public WinstreakModelTest {
protected:
    // Ends the campaign `after` seconds past the main phase and returns the queued result.
    std::shared_ptr<WinstreakResultQueueAction> End(WinstreakModel& model, std::int64_t after = 60) {
        // The clock must move before Complete, since the time past the main phase decides whether
        // results are still paid.
        clock->SetNow(Core::Common::UtcDateTime(std::chrono::seconds(MainTill + after)));
        model.Complete(Game::ExportedContent::ContentStatus::Timeout);
        loop.StepFrames(2);
        // Returns the first result in the queue, so a test that ends two campaigns must clear the
        // queue if the first one left a result. Null means nothing was queued.
        for (std::size_t index = 0; index < queue->priorities.size(); ++index)
            if (queue->priorities[index] == "WinstreakResult")
                return std::dynamic_pointer_cast<WinstreakResultQueueAction>(queue->actions[index]);
        return nullptr;
    }
    // Sums the packs the result offers, not coins already granted; a missing result counts as 0.
    int Paid(const std::shared_ptr<WinstreakResultQueueAction>& action) {
        if (!action) return 0;
        int coins = 0;
        for (const auto& reward : action->RewardModel()->Rewards())
            for (const auto& pack : reward->Packs())
                if (auto consumable = std::dynamic_pointer_cast<Core::Items::ConsumablePack>(pack))
                    coins += consumable->Amount();
        return coins;
    }
};

TEST_F(WinstreakEndTest, TheReachedButUnclaimedCheckpointsArePaidThroughTheQueue) {
    auto model = Started(Config(Segment("a", {1, 1, 1, 1})));
    Wins(*model, 3);
    // Marks checkpoint 0 as already taken. Of the three reached, checkpoints 1 and 2 remain, worth
    // 200 and 300 coins.
    model->Record()->SetLastCheckpoint(1);
    model->Record()->SetCollectedCheckpoints(1);
    logged.ClearEvents();
    auto action = End(*model);
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->RewardModel()->Rewards().size(), 2u);
    EXPECT_EQ(Paid(action), 200 + 300);
    EXPECT_EQ(Stored(), 2u) << "stored before it is shown";
    EXPECT_EQ(Events("winstreak_milestone_reward").size(), 2u);
    // The Reward bit is held while the result waits in the queue, and terminating the action must
    // release it.
    EXPECT_NE(model->Mutex() & Core::Interface::Content::ContentMutex::Reward, 0);
    action->Terminate();
    loop.StepFrames(2);
    EXPECT_EQ(model->Mutex() & Core::Interface::Content::ContentMutex::Reward, 0);
    EXPECT_EQ(Stored(), 2u) << "a terminated result leaves the reward with the reward manager";
}

TEST_F(WinstreakEndTest, PastTheStoreResultsDurationNothingIsPaid) {
    auto model = Started(Config(Segment("a", {1, 1, 1, 1})));
    Wins(*model, 3);
    model->Record()->SetLastCheckpoint(1);
    // One second beyond the 86400 allowed. No result is queued, yet the last checkpoint moves to
    // 3, so the unpaid ones count as dealt with.
    EXPECT_EQ(End(*model, 86400 + 1), nullptr);
    EXPECT_EQ(model->Record()->LastCheckpoint(), 3);
    EXPECT_EQ(Stored(), 0u);
}

TEST_F(WinstreakEndTest, NeverStartedOrLockedPlayersGetNothing) {
    auto idle = Make(Config(Segment("a", {1, 1})));
    EXPECT_EQ(End(*idle), nullptr);
    // This player has started and won, but the unlock requirement fails, which alone is enough to
    // withhold the result.
    auto locked = Started(Config(Segment("a", {1, 1}), true, R"({"__type": "TestPass", "Value": false})"));
    Wins(*locked, 2);
    EXPECT_EQ(End(*locked), nullptr);
}

// Without kept checkpoints a fall leaves the maximum behind: every reached checkpoint is
// paid exactly once, whether the ladder screen claimed it or the end of the campaign does.
TEST_F(WinstreakEndTest, WithoutKeptCheckpointsNothingIsPaidTwiceAndNothingIsLost) {
    auto seen = Started(Config(Segment("a", {1, 1, 1, 1}), false));
    Wins(*seen, 3);
    for (int checkpoint = 0; checkpoint < 3; ++checkpoint) ASSERT_NE(seen->ClaimReward(checkpoint), nullptr);
    seen->OnLose();
    seen->SaveProgress();
    // Climbs again over checkpoints 0 and 1, both claimed before the fall, so the end has nothing
    // left to pay.
    Wins(*seen, 2);
    EXPECT_EQ(End(*seen), nullptr);

    // Both lists are cleared together, so End finds only the second campaign's result.
    queue->priorities.clear();
    queue->actions.clear();
    auto unseen = Started(Config(Segment("a", {1, 1, 1, 1}), false));
    Wins(*unseen, 3);
    // The loss returns the player to the bottom with nothing claimed; the payment therefore has to
    // follow the maximum, not the current checkpoint.
    unseen->OnLose();
    auto action = End(*unseen);
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(Paid(action), 100 + 200 + 300);
}

TEST_F(WinstreakEndTest, TheBestResultCarriesAcrossCampaignsAndRisesOnlyWhenBeaten) {
    auto content = profile->Get<Game::LoadableContent::LCProfile>();
    // Models made on this profile share its best result, which is why the 4 set here shows up in a
    // new campaign.
    auto winstreaks = std::dynamic_pointer_cast<WinstreakProfile>(content->Fetch("WinstreakProfile"));
    ASSERT_NE(winstreaks, nullptr);
    winstreaks->SetBestResult(4);
    auto model = Started(Config(Segment("a", {3, 3})));
    EXPECT_EQ(model->BestResult(), 4);
    Wins(*model, 2);
    End(*model);
    EXPECT_EQ(winstreaks->BestResult(), 4);
    auto better = Started(Config(Segment("a", {3, 3})));
    // Five wins on {3, 3} pass one checkpoint and add a streak of 2. The result counts all wins, 3
    // + 2 = 5, and beats 4, while the 2 before did not.
    Wins(*better, 5);
    End(*better);
    EXPECT_EQ(winstreaks->BestResult(), 5);
}

}  // namespace
}  // namespace Game::Winstreak::Testing
