/*
 * Drives league tournament runs through start, scoring, completion and result, and checks the
 * league, rewards, windows, events and reminders that follow. A score becomes a place on the
 * board; completing the run moves the league and queues a result action, and executing that action
 * stores the rewards, concludes the run and opens its windows one after another. Waiting tasks are
 * advanced with Step or StepUntil, and a window is closed by setting its completion source by
 * hand. Clock, network override and anchors are changed through static calls, so a change outlasts
 * the model it was made for.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "Core/Admin/CheatData.h"
#include "Core/Admin/Increment.h"
#include "Core/Interface/Profile/ProfileParameters.h"
#include "Core/Items/ConsumablePack.h"
#include "Core/Json/JsonException.h"
#include "Core/Rewards/RewardModel.h"
#include "Core/Rewards/RewardProfile.h"
#include "Core/UI/Layout/AnchorManager.h"
#include "Core/UI/Tooltips/TooltipModel.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Game/Leaderboards/Leaderboard.h"
#include "Game/Tournaments/Leagues/LeaguesNotificationProducer.h"
#include "Game/Tournaments/Leagues/Tests/LeaguesFixture.h"
#include "Game/Tournaments/TournamentScreenModels.h"

namespace LeaguesTesting {
namespace {

using Core::Interface::GameState::StateType;

// Adds nothing to the fixture; it gives these tests a suite name of their own, and GoogleTest
// builds a new fixture object for each of them.
class LeaguesModelTest : public LeaguesFixture {};

TEST_F(LeaguesModelTest, ANewPlayerIsInLeagueOneWhichPicksTheRunsSegmentAndIsSentAsMatchmaking) {
    auto league = League();
    EXPECT_EQ(league->CurrentLeague(), 1);
    EXPECT_EQ(league->MaximumLeague(), 1);
    const auto parameters = league->Parameters();
    // The size check is fatal because the next lines index the first element.
    ASSERT_EQ(parameters.size(), 1u);
    EXPECT_EQ(parameters[0].first, "league");
    EXPECT_EQ(parameters[0].second.ToString(), "1");
    EXPECT_EQ(Core::Json::Json::Serialize(*league), R"({"CurrentLeague":1,"MaximumLeague":1})");

    auto record = std::make_shared<TournamentRecord>(Weekly, 1, TournamentRetention::KeepD30);
    auto model = Make(record);
    ASSERT_TRUE(model->Initialize());
    EXPECT_EQ(model->SegmentID(), "low");
    // A league change inside the run keeps its segment, also for the model made anew.
    league->SetCurrentLeague(3);
    EXPECT_EQ(model->SegmentID(), "low");
    ASSERT_TRUE(Make(record)->Initialize());
    // The second model of the same record is initialized while the current league is 3, yet it
    // reports "low": the segment comes from what the record kept, not from the league of the
    // moment.
    EXPECT_EQ(made.back()->SegmentID(), "low");
    // Run number 2 has a new record with no segment yet, so it picks one from league 3.
    auto next = Make(std::make_shared<TournamentRecord>(Weekly, 2, TournamentRetention::KeepD30));
    ASSERT_TRUE(next->Initialize());
    EXPECT_EQ(next->SegmentID(), "high");
    EXPECT_EQ(next->ActualLeague(), 3);

    // Only the current league raises the maximum; the maximum's own setter stores any value.
    league->SetMaximumLeague(2);
    // The maximum had risen to 3 with the current league, so this setter has lowered it. Setting
    // the current league to 2 then leaves it at 2, and setting 4 raises it to 4.
    EXPECT_EQ(league->MaximumLeague(), 2);
    league->SetCurrentLeague(2);
    EXPECT_EQ(league->MaximumLeague(), 2);
    league->SetCurrentLeague(4);
    EXPECT_EQ(league->MaximumLeague(), 4);
}

TEST_F(LeaguesModelTest, LeagueNamesForAnalytics) {
    // The ladder names cover 1 to 5; numbers outside it, here 0, 6 and -1, fall back to "Bronze".
    const std::pair<int, const char*> cases[] = {{0, "Bronze"}, {1, "Bronze"},   {2, "Silver"},
                                                 {3, "Gold"},   {4, "Platinum"}, {5, "Legendary"},
                                                 {6, "Bronze"}, {-1, "Bronze"}};
    for (const auto& [league, name] : cases) EXPECT_EQ(GetLeaguesName(league), name) << league;
}

TEST_F(LeaguesModelTest, ALadderThatCannotBePlayedIsRefusedWhenItLoads) {
    struct Case {
        const char* ladder;
        const char* ids;
        const char* message;
    };
    // In the first case promotion reaches down to place 13 while demotion already starts at 12, so
    // the two ranges overlap. In the second the ids are out of sequence: the second league carries
    // the id 3.
    for (const Case& c : {Case{R"("_promotion":13,"_demotion":12)", "1,2,3,4", "promotion place 13"},
                          Case{R"("_promotion":3,"_demotion":12)", "1,3,2,4", "league 2 has the id 3"}}) {
        try {
            Config(ConfigJson(c.ladder, c.ids));
            // Reached only when Config returned without throwing. ADD_FAILURE does not end the
            // test, so the other case is still tried.
            ADD_FAILURE() << c.message;
        } catch (const std::exception& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
    }
    // The default configuration loads, which shows that the refusals above come from the altered
    // values.
    EXPECT_TRUE(Config());
}

// Scores against the service's board: 125 is place 3, 35 place 12, 25 place 13.
TEST_F(LeaguesModelTest, ThePlaceOnTheBoardPromotesKeepsOrDemotesTheLeague) {
    // The result names what the place earned, not whether the league moved: place 3 in league 4 is
    // a "promotion" that stays at 4, and place 13 in league 1 a "demotion" that stays at 1.
    struct Case {
        int league;
        int score;
        int place;
        int ensuing;
        const char* result;
    };
    int run = 0;
    for (const Case& c :
         {Case{2, 125, 3, 3, "promotion"}, Case{4, 125, 3, 4, "promotion"}, Case{2, 35, 12, 2, "maintain"},
          Case{1, 25, 13, 1, "demotion"}, Case{3, 25, 13, 2, "demotion"}}) {
        // Must come before the run is made, since a run picks its segment from the current league
        // when it is initialized.
        League()->SetCurrentLeague(c.league);
        // Drops the events of the earlier cases, so that exactly one completion event can be
        // expected below.
        logged.ClearEvents();
        auto model = Running(std::make_shared<TournamentRecord>(Weekly, ++run, TournamentRetention::KeepD30));
        ASSERT_TRUE(Finish(model, c.score)) << c.league << "/" << c.score;
        // The queue is not emptied between cases, so the action of this case is the last entry.
        auto action = ResultAction(queue->queued.size() - 1);
        ASSERT_TRUE(action);
        EXPECT_EQ(action->Place, c.place);
        EXPECT_EQ(action->CurrentLeague, c.league);
        EXPECT_EQ(action->EnsuingLeague, c.ensuing);
        EXPECT_EQ(League()->CurrentLeague(), c.ensuing) << "changed before the action runs";
        auto complete = logged.EventsNamed("tournament_league_complete");
        ASSERT_EQ(complete.size(), 1u);
        EXPECT_EQ(complete[0].Value("result").value_or(""), c.result);
        EXPECT_EQ(complete[0].Value("league").value_or(""), GetLeaguesName(c.league));
        // The league has already moved, but the run stays in Result until its action is executed.
        EXPECT_EQ(model->Status(), TournamentStatus::Result);
    }
}

// Promoted from 2 to 3 for the first time at global place 1: both rewards stored and the run
// concluded in the action's first step, then the leaders, the result and the league window.
TEST_F(LeaguesModelTest, TheResultActionStoresAndConcludesAtOnceThenShowsItsWindowsInOrder) {
    League()->SetCurrentLeague(2);
    auto model = Running();
    ASSERT_TRUE(Finish(model, 1000));
    auto action = ResultAction();
    ASSERT_TRUE(action && action->PlaceReward && action->PromoReward);
    EXPECT_EQ(action->PlaceReward->Source(), "tournament_leagues_place");
    EXPECT_EQ(action->PlaceReward->Header().value_or(""), "rewardScreen.leaderboard.reward");
    EXPECT_EQ(action->PromoReward->Source(), "tournament_leagues_promo");
    EXPECT_EQ(action->PromoReward->Header().value_or(""), "leagues.promotion.rewards");
    EXPECT_EQ(rewards->Profile()->Records().size(), 0u) << "nothing stored before the action";

    // Execute runs at once up to its first wait, the leaders window. The checks that follow
    // therefore need no Step, and they prove that storing and concluding do not depend on any
    // window being closed.
    auto running = action->Execute(Engine::Tasks::CancellationToken());
    EXPECT_EQ(rewards->Profile()->Records().size(), 2u);
    EXPECT_EQ(model->Status(), TournamentStatus::Fulfill);
    auto reward = logged.EventsNamed("tournament_reward");
    ASSERT_EQ(reward.size(), 1u);
    EXPECT_EQ(reward[0].Value("payload").value_or(""), action->PlacePayload);

    ASSERT_EQ(windows.size(), 1u) << "the leaders of a global place 1";
    auto leaders = std::dynamic_pointer_cast<LeaguesLeadersScreenModel>(windows[0]);
    ASSERT_TRUE(leaders);
    EXPECT_EQ(leaders->Leagues, model);
    EXPECT_EQ(leaders->ViewAddress(), "Leagues/LeadersWindow");
    EXPECT_TRUE(screens.empty());
    // The action waits for this source; setting it stands for the player closing the window, and
    // the steps after it let the action go on to the next one.
    windows[0]->HideCompletionSource->TrySetResult();
    Step(2);
    ASSERT_EQ(screens.size(), 1u);
    auto result = std::dynamic_pointer_cast<LeaguesResultScreenModel>(screens[0]);
    ASSERT_TRUE(result);
    // The result screen already names the league the player moves to, 3, and not the 2 in which
    // the run was played.
    EXPECT_EQ(result->League, 3);
    EXPECT_EQ(result->Place, 1);
    EXPECT_EQ(result->Score, 1000);
    screens[0]->HideInitiationSource->TrySetResult();
    screens[0]->HideCompletionSource->TrySetResult();
    Step(2);
    ASSERT_EQ(screens.size(), 2u);
    auto promoted = std::dynamic_pointer_cast<LeaguesLeagueScreenModel>(screens[1]);
    ASSERT_TRUE(promoted);
    EXPECT_EQ(promoted->PrevLeague, 2);
    EXPECT_EQ(promoted->NextLeague, 3);
    screens[1]->HideInitiationSource->TrySetResult();
    screens[1]->HideCompletionSource->TrySetResult();
    // Closing the last window does not finish the action by itself, so step until it has completed
    // before looking at what was granted.
    ASSERT_TRUE(StepUntil([&] { return running.IsCompleted(); }));
    EXPECT_TRUE(rewards->Profile()->Records().empty()) << "granted behind their windows";
    // 600 is what the place reward and the promotion reward give together.
    EXPECT_EQ(items->Get<Core::Items::ConsumablePack>(Coins)->Amount(), 600);

    // The same result run again stores and shows nothing.
    auto again = ResultAction();
    // The run is concluded, so the action ends before storing a reward or opening a window, and
    // both window lists keep their sizes.
    auto second = again->Execute(Engine::Tasks::CancellationToken());
    Step(2);
    EXPECT_TRUE(second.IsCompleted());
    EXPECT_EQ(screens.size(), 2u);
    EXPECT_EQ(windows.size(), 1u);
    EXPECT_TRUE(rewards->Profile()->Records().empty());
}

// Global place 4 shows no leaders; a place without reward opens the result window with an
// empty list; promotions into a league reached before, or one without a reward, give none.
TEST_F(LeaguesModelTest, WindowsAndRewardsFollowThePlacesAndTheLeaguesReachedBefore) {
    // The flags also tell which windows to close: leaders go to the windows list, a result with a
    // place reward goes to screens, and one without goes to windows.
    struct Case {
        int league;
        int maximum;
        int score;
        bool placeReward;
        bool promoReward;
        bool leaders;
    };
    int run = 0;
    for (const Case& c : {Case{2, 2, 250, true, true, false},       // board 1, global 4
                          Case{2, 3, 1000, true, false, true},      // league 3 reached before
                          Case{1, 1, 1000, true, false, true},      // league 2 has no reward
                          Case{2, 2, 105, false, false, false}}) {  // board 5: no place reward
        // Both values are set for each case because the case before has moved them. The first ends
        // with league 3 and maximum 3, and setting the current league back to 2 would leave the
        // maximum at 3.
        League()->SetCurrentLeague(c.league);
        League()->SetMaximumLeague(c.maximum);
        windows.clear();
        screens.clear();
        auto model = Running(std::make_shared<TournamentRecord>(Weekly, ++run, TournamentRetention::KeepD30));
        ASSERT_TRUE(Finish(model, c.score));
        auto action = ResultAction(queue->queued.size() - 1);
        // A missing reward is a null pointer, so the comparison with null is what the flag stands
        // for.
        EXPECT_EQ(action->PlaceReward != nullptr, c.placeReward) << run;
        EXPECT_EQ(action->PromoReward != nullptr, c.promoReward) << run;
        auto running = action->Execute(Engine::Tasks::CancellationToken());
        EXPECT_EQ(model->Status(), TournamentStatus::Fulfill);
        if (c.leaders) {
            ASSERT_EQ(windows.size(), 1u) << run;
            windows[0]->HideCompletionSource->TrySetResult();
            Step(2);
        }
        if (c.placeReward) {
            ASSERT_EQ(screens.size(), 1u) << run;
            screens[0]->HideCompletionSource->TrySetResult();
        } else {
            // This case has no leaders window, so the single entry is the result itself.
            ASSERT_EQ(windows.size(), 1u) << run;
            auto result = std::dynamic_pointer_cast<LeaguesResultScreenModel>(windows[0]);
            ASSERT_TRUE(result);
            EXPECT_FALSE(result->HasNextReward());
            EXPECT_EQ(result->League, c.league);
            EXPECT_EQ(result->Place, 5);
            EXPECT_EQ(result->Score, 105);
            windows[0]->HideCompletionSource->TrySetResult();
        }
        Step(2);
        // The second and third cases are promotions too, but without a reward no league window has
        // to be closed: the action completes after the result alone.
        if (c.promoReward) {
            ASSERT_EQ(screens.size(), 2u);
            screens[1]->HideCompletionSource->TrySetResult();
        }
        ASSERT_TRUE(StepUntil([&] { return running.IsCompleted(); })) << run;
    }
}

// Two flows of one run, one of them after a restart between the league change and the
// conclusion: the league moves once and the rewards are granted once.
TEST_F(LeaguesModelTest, TheLeagueMovesOnceAndRewardsAreGrantedOnceAcrossFlowsAndARestart) {
    League()->SetCurrentLeague(2);
    auto record = std::make_shared<TournamentRecord>(Weekly, 1, TournamentRetention::KeepD30);
    auto model = Running(record);
    ASSERT_TRUE(Finish(model, 1000));
    // The league moves as soon as the result is worked out, with the action still waiting in the
    // queue.
    EXPECT_EQ(League()->CurrentLeague(), 3);
    // A second entry into the result state queues another action of the same outcome.
    ChangeState(StateType::Of<MetaState>());
    ASSERT_TRUE(StepUntil([&] { return queue->queued.size() == 2; }));
    EXPECT_EQ(ResultAction(1)->EnsuingLeague, 3);
    EXPECT_EQ(League()->CurrentLeague(), 3);

    // The game stops before any action ran; the record and the profile survive.
    for (auto& [priority, action] : queue->queued) action->Terminate();
    queue->queued.clear();
    // The run is stopped in the middle of its result, so its busy flag is cleared by hand before
    // it is disposed. The steps after the unawaited disposal give it time to run.
    model->SetMutex(false);
    model->Dispose().Forget();
    Step(2);
    auto restored = Make(record);
    ASSERT_TRUE(restored->Initialize());
    EXPECT_EQ(restored->Status(), TournamentStatus::Result);
    ChangeState(StateType::Of<MetaState>());
    ASSERT_TRUE(StepUntil([&] { return queue->queued.size() == 1; }));
    auto action = ResultAction(0);
    // The profile already says 3, but the action still starts from 2, the league kept with the
    // record. Starting from the profile would turn this one promotion into a second, from 3 to 4.
    EXPECT_EQ(action->CurrentLeague, 2);
    EXPECT_EQ(action->EnsuingLeague, 3);
    EXPECT_TRUE(action->PromoReward) << "still the first promotion into league 3";
    EXPECT_EQ(League()->CurrentLeague(), 3) << "not moved again";
    ChangeState(StateType::Of<MetaState>());
    ASSERT_TRUE(StepUntil([&] { return queue->queued.size() == 2; }));

    auto first = action->Execute(Engine::Tasks::CancellationToken());
    // Both actions belong to one run. The first has concluded it within its Execute call, so the
    // second is complete without a single step, and two records are stored instead of four.
    auto second = ResultAction(1)->Execute(Engine::Tasks::CancellationToken());
    EXPECT_TRUE(second.IsCompleted()) << "the run is concluded: nothing to do";
    EXPECT_EQ(rewards->Profile()->Records().size(), 2u);
    EXPECT_EQ(logged.EventsNamed("tournament_reward").size(), 1u);
    EXPECT_EQ(League()->CurrentLeague(), 3);
    // Four flows reached the end, one run finished: one report, naming the payload paid.
    auto complete = logged.EventsNamed("tournament_league_complete");
    // Events are not cleared in this test, so the count covers the time before the restart as well
    // as after it.
    ASSERT_EQ(complete.size(), 1u);
    EXPECT_EQ(complete[0].Value("result").value_or(""), "promotion");
    const auto records = rewards->Profile()->Records();
    EXPECT_TRUE(std::any_of(records.begin(), records.end(), [&](const auto& stored) {
        // The fallback "-" keeps an event that lacks a payload from matching a reward whose
        // payload is empty.
        return stored->Reward() && stored->Reward()->Payload() == complete[0].Value("payload").value_or("-");
    })) << "the promotion reward stored under the reported payload";
}

// The first result is dropped (by a change of state, or by a restart), and a late score
// pushes the player from place 3 to 4 before it runs again: the place that moved the league
// still earns its reward and is the one shown.
TEST_F(LeaguesModelTest, AResultRunAgainKeepsThePlaceThatMovedTheLeague) {
    for (const bool restart : {false, true}) {
        League()->SetCurrentLeague(2);
        League()->SetMaximumLeague(2);
        // The late score must be off for the first result, so that 125 really gives place 3. It is
        // switched on only after that result has moved the league.
        service.late = 0;
        auto record =
            std::make_shared<TournamentRecord>(Weekly, restart ? 2 : 1, TournamentRetention::KeepD30);
        auto model = Running(record);
        ASSERT_TRUE(Finish(model, 125));
        ASSERT_EQ(ResultAction(queue->queued.size() - 1)->Place, 3);
        for (auto& [priority, action] : queue->queued) action->Terminate();
        queue->queued.clear();
        service.late = 200;
        if (restart) {
            model->SetMutex(false);
            model->Dispose().Forget();
            Step(2);
            // The record as the saved profile gives it back.
            record = std::make_shared<TournamentRecord>(
                Core::Json::Json::Deserialize<TournamentRecord>(Core::Json::Json::Serialize(*record)));
            // The model is built from a record that went through JSON, so the place and score that
            // moved the league must survive serialization for the checks below to hold.
            model = Make(record);
            ASSERT_TRUE(model->Initialize());
        }
        // The late score has arrived before the result runs again.
        ASSERT_TRUE(StepUntil([&] { return model->LeaderboardModel() != nullptr; })) << restart;
        auto refresh = model->LeaderboardModel()->Refresh();
        ASSERT_TRUE(StepUntil([&] { return refresh.IsCompleted(); })) << restart;
        // Fatal, because it is the premise of the test: unless the board now says 4, finding 3 in
        // the action would prove nothing.
        ASSERT_EQ(model->GetPlayerActualPlace("board"), 4) << restart;
        ChangeState(StateType::Of<MetaState>());
        ASSERT_TRUE(StepUntil([&] { return !queue->queued.empty(); })) << restart;
        auto action = ResultAction(0);
        // Place and score come from the outcome that was kept, not from the refreshed board. Place
        // 4 would no longer match the promotion already made.
        EXPECT_EQ(action->Place, 3) << restart;
        EXPECT_EQ(action->Score, 125) << restart;
        EXPECT_TRUE(action->PlaceReward) << restart << ": the reward of the place that promoted";
        EXPECT_TRUE(action->PromoReward) << restart;
        EXPECT_EQ(action->EnsuingLeague, 3) << restart;
        EXPECT_EQ(League()->CurrentLeague(), 3) << restart;
        for (auto& [priority, queued] : queue->queued) queued->Terminate();
        // The next pass reads the action at index 0 again, so nothing of this pass may stay in the
        // queue.
        queue->queued.clear();
    }
    service.late = 0;
}

// Promoted from 2 to 3 at global place 1, the network lost at one step of the result (the
// refresh failing, the action waiting in the queue, each window showing) and regained after
// it: the result goes on from the last board, and the next entry online adds nothing.
TEST_F(LeaguesModelTest, TheNetworkLostAtEachStepOfAResultNeitherLosesNorRepeatsIt) {
    enum class Lost { InTheRefresh, Queued, Leaders, Result, League };
    int run = 0;
    for (const Lost lost : {Lost::InTheRefresh, Lost::Queued, Lost::Leaders, Lost::Result, Lost::League}) {
        // A scoped enum cannot be streamed into a failure message, so its number is used.
        const auto name = static_cast<int>(lost);
        League()->SetCurrentLeague(2);
        League()->SetMaximumLeague(2);
        windows.clear();
        screens.clear();
        queue->queued.clear();
        // Coins add up over the passes, 600 for each, so the balance is measured anew every time.
        const int before = items->Get<Core::Items::ConsumablePack>(Coins)->Amount();
        auto model = Running(std::make_shared<TournamentRecord>(Weekly, ++run, TournamentRetention::KeepD30));
        model->SetScore(1000, std::nullopt, std::nullopt);
        // The place must be known before the network can go: it is the last board from which the
        // result has to be worked out when the refresh fails.
        ASSERT_TRUE(StepUntil([&] { return model->PlayerActualPlace() == 1; })) << name;
        // Called at each step, but cuts the network only at the step this pass is about. It is
        // never called for InTheRefresh, where the service fails while the network itself stays
        // reachable.
        auto offline = [&](Lost at) {
            if (lost == at) Engine::Device::Network::SetOverride(Engine::Device::Reachability::NotReachable);
        };
        service.down = lost == Lost::InTheRefresh;
        const int sent = service.requests;
        model->Complete();
        ASSERT_TRUE(StepUntil([&] { return !queue->queued.empty(); })) << name;
        // Shows that a refresh was tried, also in the pass where it fails; place 1 then comes from
        // the board loaded earlier.
        EXPECT_GT(service.requests, sent) << name << ": a refresh was asked";
        auto action = ResultAction();
        EXPECT_EQ(action->Place, 1) << name;
        offline(Lost::Queued);
        auto running = action->Execute(Engine::Tasks::CancellationToken());
        // The conclusion precedes the first window, so a network lost while a window shows can no
        // longer undo or repeat it.
        EXPECT_TRUE(model->IsConcluded()) << name;
        ASSERT_EQ(windows.size(), 1u) << name << ": the leaders";
        offline(Lost::Leaders);
        windows[0]->HideCompletionSource->TrySetResult();
        ASSERT_TRUE(StepUntil([&] { return screens.size() == 1; })) << name << ": the result";
        offline(Lost::Result);
        screens[0]->HideInitiationSource->TrySetResult();
        screens[0]->HideCompletionSource->TrySetResult();
        ASSERT_TRUE(StepUntil([&] { return screens.size() == 2; })) << name << ": the new league";
        offline(Lost::League);
        screens[1]->HideInitiationSource->TrySetResult();
        screens[1]->HideCompletionSource->TrySetResult();
        ASSERT_TRUE(StepUntil([&] { return running.IsCompleted(); })) << name;

        // Back online before the state changes, so that it is the conclusion and not the missing
        // network that keeps a second action away.
        Engine::Device::Network::SetOverride(Engine::Device::Reachability::ViaLocalAreaNetwork);
        service.down = false;
        ChangeState(StateType::Of<MetaState>());
        // That nothing happens cannot be waited for with a condition, so a fixed number of steps
        // is given to whatever might still be queued.
        Step(5);
        // The one entry is the action executed above; it was run directly and never taken off the
        // queue.
        EXPECT_EQ(queue->queued.size(), 1u) << name << ": nothing more after the conclusion";
        EXPECT_TRUE(rewards->Profile()->Records().empty()) << name;
        EXPECT_EQ(items->Get<Core::Items::ConsumablePack>(Coins)->Amount(), before + 600) << name;
        EXPECT_EQ(League()->CurrentLeague(), 3) << name;
        EXPECT_EQ(model->Status(), TournamentStatus::Fulfill) << name;
    }
}

TEST_F(LeaguesModelTest, ResultsThatShowNothingConcludeAndOfflineWaitsForALaterEntryOnline) {
    // Never joined: "none", concluded, the league kept.
    League()->SetCurrentLeague(2);
    {
        auto model = Make();
        ASSERT_TRUE(model->Initialize());
        // The run is started by hand without sending a score, so the player never joins.
        model->Initiate();
        model->Activate();
        model->Complete();
        // Checked right after Complete without a step: with no result to fetch, the run concludes
        // within the call.
        EXPECT_TRUE(model->IsConcluded());
        auto complete = logged.EventsNamed("tournament_league_complete");
        ASSERT_EQ(complete.size(), 1u);
        EXPECT_EQ(complete[0].Value("result").value_or(""), "none");
        EXPECT_EQ(League()->CurrentLeague(), 2);
        EXPECT_FALSE(model->Mutex());
    }
    // Score 0 at place 15: demoted, concluded without an action.
    {
        auto model = Running(std::make_shared<TournamentRecord>(Weekly, 2, TournamentRetention::KeepD30));
        // False means that no result action was queued. Place 15 lies below the demotion place, so
        // the league goes from 2 to 1 all the same.
        EXPECT_FALSE(Finish(model, 0));
        EXPECT_TRUE(model->IsConcluded());
        EXPECT_EQ(League()->CurrentLeague(), 1);
        EXPECT_TRUE(rewards->Profile()->Records().empty());
    }
    // First seen after the result period: the promotion kept, nothing shown.
    {
        auto model = Running(std::make_shared<TournamentRecord>(Weekly, 3, TournamentRetention::KeepD30));
        model->SetScore(1000, std::nullopt, std::nullopt);
        // Leaves the result state before completing, so that the result is not handled until the
        // clock has been moved.
        states->current = StateType::Of<CoreState>();
        model->Complete();
        Step(3);
        // The clock must move before the result state is entered; the other way round the result
        // would still be within its period and an action would be queued.
        Core::Common::TimeMachine::SetTimelapse(1209600 + 7200 + 60);
        ChangeState(StateType::Of<MetaState>());
        ASSERT_TRUE(StepUntil([&] { return model->IsConcluded(); }));
        EXPECT_TRUE(queue->queued.empty());
        // The demotion above left the player in league 1, so the kept promotion leads to 2.
        EXPECT_EQ(League()->CurrentLeague(), 2);
        Core::Common::TimeMachine::SetTimelapse(0);
    }
    // Offline: nothing changes, the busy flag stays; online, the next entry shows the result.
    {
        auto model = Running(std::make_shared<TournamentRecord>(Weekly, 4, TournamentRetention::KeepD30));
        model->SetScore(1000, std::nullopt, std::nullopt);
        Engine::Device::Network::SetOverride(Engine::Device::Reachability::NotReachable);
        model->Complete();
        Step(3);
        // The flag stays set because the result is still owed. Neither the league nor the status
        // moves until the board can be asked again.
        EXPECT_TRUE(model->Mutex());
        EXPECT_EQ(model->Status(), TournamentStatus::Result);
        EXPECT_EQ(League()->CurrentLeague(), 2);
        Engine::Device::Network::SetOverride(Engine::Device::Reachability::ViaLocalAreaNetwork);
        // The network is back but the state is the wrong one: the result needs both, and only the
        // change to MetaState below meets the two conditions.
        ChangeState(StateType::Of<CoreState>());
        Step(5);
        EXPECT_TRUE(queue->queued.empty()) << "not the result state";
        ChangeState(StateType::Of<MetaState>());
        ASSERT_TRUE(StepUntil([&] { return !queue->queued.empty(); }));
        EXPECT_EQ(League()->CurrentLeague(), 3);
    }
}

TEST_F(LeaguesModelTest, BetterPlacesQueueOneTooltipPerDelayAndAWorsePlaceNone) {
    auto model = Running();
    model->FlushLeaderboard();
    model->FlushBoardScore("board");
    const auto visual = model->PlayerVisualPlace();
    // Place 15 is the starting point against which the climbs are judged: 12 and 3 are better.
    ASSERT_EQ(visual, 15);
    // Sends a score, waits until a further request has gone out and a place is known, then enters
    // CoreState, the state in which update tooltips are queued. The ASSERT inside leaves only the
    // lambda, not the test.
    auto climb = [&](int score) {
        model->SetScore(score, std::nullopt, std::nullopt);
        const int before = service.requests;
        ASSERT_TRUE(StepUntil([&] { return service.requests > before && model->PlayerActualPlace() != 0; }));
        Step(3);
        ChangeState(StateType::Of<CoreState>());
        Step(1);
    };
    climb(35);  // place 12
    ASSERT_EQ(queue->queued.size(), 1u);
    auto update = std::dynamic_pointer_cast<LeaguesUpdateAction>(queue->queued[0].second);
    ASSERT_TRUE(update);
    EXPECT_EQ(queue->queued[0].first, "LeaguesUpdate");
    EXPECT_EQ(update->Place, 12);
    climb(125);  // place 3, within the delay
    EXPECT_EQ(queue->queued.size(), 1u);
    // The clock moves on first, so that the state and not the delay is what holds the tooltip back
    // here.
    Core::Common::TimeMachine::SetTimelapse(601);
    ChangeState(StateType::Of<MetaState>());
    Step(1);
    EXPECT_EQ(queue->queued.size(), 1u) << "not the update state";
    model->FlushBoardScore("board");
    // A score of 25 is place 13, a fall from place 3, so no tooltip is queued even though the
    // state is the right one.
    climb(25);  // worse
    EXPECT_EQ(queue->queued.size(), 1u);
}

TEST_F(LeaguesModelTest, TheUpdateTooltipStandsAboveTheLeaguesAnchorThroughTouches) {
    auto action = std::make_shared<LeaguesUpdateAction>(12);
    std::vector<std::shared_ptr<Core::UI::TooltipModel>> shown;
    action->SetTooltipShow([&](auto tooltip) { shown.push_back(tooltip); });
    // No anchor is registered yet, so the task ends without success and no tooltip reaches the
    // callback.
    auto missing = action->Execute(Engine::Tasks::CancellationToken());
    Step(1);
    EXPECT_TRUE(missing.IsCompleted() && !missing.IsCompletedSuccessfully()) << "no anchor";
    EXPECT_TRUE(shown.empty());

    auto object = Engine::Scene::GameObject::Create("tab");
    auto anchor = object->GetTransform();
    Core::UI::AnchorManager::Register("leagues", anchor);
    // A new action is made because the first one has already run to its failed end.
    auto again = std::make_shared<LeaguesUpdateAction>(12);
    again->SetTooltipShow([&](auto tooltip) { shown.push_back(tooltip); });
    auto done = again->Execute(Engine::Tasks::CancellationToken());
    // The registry is static, so the anchor is taken out before the first fatal check; a failing
    // ASSERT would otherwise leave it registered for later tests.
    Core::UI::AnchorManager::Unregister("leagues");
    EXPECT_TRUE(done.IsCompletedSuccessfully());
    ASSERT_EQ(shown.size(), 1u);
    const auto& parameters = shown[0]->Parameters();
    EXPECT_EQ(parameters.Target, anchor);
    EXPECT_EQ(parameters.Position, Core::UI::TooltipPosition::Above);
    // Input does not close the tooltip; the timeout of 3 ends it instead.
    EXPECT_FALSE(parameters.RemoveOnInput);
    EXPECT_EQ(parameters.Timeout, std::optional<float>(3.f));
    ASSERT_EQ(shown[0]->Injections().size(), 1u);
    auto content = std::dynamic_pointer_cast<TooltipContentLeaguesUpdateInjection>(shown[0]->Injections()[0]);
    ASSERT_TRUE(content);
    EXPECT_EQ(content->Place, 12);
    EXPECT_EQ(content->RootID(), "root");
    EXPECT_EQ(content->InstanceID(), "text");
}

TEST_F(LeaguesModelTest, TheManagerKeepsTheFirstRunAndOffersTheWinScreenRowWhileActive) {
    auto first = Make();
    ASSERT_TRUE(first->Initialize());
    auto second = Make(std::make_shared<TournamentRecord>(Weekly, 2, TournamentRetention::KeepD30));
    ASSERT_TRUE(second->Initialize());
    EXPECT_EQ(manager->Leagues(), first);
    // Unregistering a run the manager does not hold must not clear the one it does.
    manager->Unregister(second.get());
    EXPECT_EQ(manager->Leagues(), first);

    std::shared_ptr<LeaguePlaceholderInjection> row;
    // Initialized is not enough: the row is offered only from activation until completion.
    EXPECT_FALSE(manager->TryGetPlaceholderInjection(row));
    first->Initiate();
    first->Activate();
    ASSERT_TRUE(manager->TryGetPlaceholderInjection(row));
    EXPECT_EQ(row->RootID(), "winscreen.top");
    EXPECT_EQ(row->Nickname, "Me");
    EXPECT_EQ(row->Leagues, first);
    first->Complete();
    EXPECT_FALSE(manager->TryGetPlaceholderInjection(row));
    // The pointer still held the row of the earlier call, so a failing call has to clear it.
    EXPECT_FALSE(row);

    // The manager holds the run weakly: its last owner going leaves nothing registered.
    first->SetMutex(false);
    first->Dispose().Forget();
    Step(2);
    // Disposal removes the run even though the local pointer still refers to it, and the second
    // run does not move up into its place.
    EXPECT_EQ(manager->Leagues(), nullptr);
}

// A run initiated at T with a countdown of 7200.
TEST_F(LeaguesModelTest, RemindersFollowTheInitiationAndTheCountdownOfTheMoment) {
    auto model = Make();
    ASSERT_TRUE(model->Initialize());
    model->Initiate();
    model->Activate();
    const std::int64_t T = model->Record()->InitiateTimestamp();
    LeaguesNotificationProducer producer;
    producer.SetManager(manager);
    // Sets the clock to T plus the offset and returns the reminder's start relative to T, or -1
    // when none is produced. The time shift is zeroed first, because the new shift is worked out
    // from the unshifted clock.
    auto at = [&](std::int64_t offset, const std::string& key) -> std::int64_t {
        Core::Common::TimeMachine::SetTimelapse(0);
        Core::Common::TimeMachine::SetTimelapse(T + offset - Core::Common::TimeMachine::NowUnixSeconds(true));
        auto list = producer.ProduceNotification(key);
        return list.empty() ? -1 : list[0].Schedule.From() - T;
    };
    EXPECT_EQ(at(0, "league_crown"), 6600);
    // The start is T plus the countdown left, less 600: at 1000 that is 7200 - 1000 - 600 = 5600.
    EXPECT_EQ(at(1000, "league_crown"), 5600);
    // With 3600 left the start would be T + 3000, which is already past at T + 3600, so no
    // reminder is made.
    EXPECT_EQ(at(3600, "league_crown"), -1);
    EXPECT_EQ(at(0, "league_midst"), 3600);
    // The middle reminder takes half of the countdown left: 7200 / 2 = 3600 at the start, and 6200
    // / 2 = 3100 after 1000.
    EXPECT_EQ(at(1000, "league_midst"), 3100);
    EXPECT_EQ(at(0, "league_start"), -1) << "a start row with delay 0";
    EXPECT_EQ(at(0, "global_crown"), -1) << "no row";
    EXPECT_EQ(at(0, "unknown"), -1);
    Core::Common::TimeMachine::SetTimelapse(0);
    // Without a key the rows are produced together; the start row with delay 0 is left out here
    // too.
    auto all = producer.ProduceNotification();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].ID, "league_midst");
    EXPECT_EQ(all[1].ID, "league_crown");
    EXPECT_EQ(all[1].Title, "t.crown");
    EXPECT_EQ(all[1].Schedule.To() - all[1].Schedule.From(), 300);
}

// The queued action is the run's last owner, and the leaders window's opening disposes the
// run (its campaign went): the action still shows the result and grants what it stored.
TEST_F(LeaguesModelTest, TheQueuedActionOutlivesItsRunDisposedWhileTheLeadersShow) {
    League()->SetCurrentLeague(2);
    auto model = Running();
    ASSERT_TRUE(Finish(model, 1000));
    // Watches the run without owning it. The queue, the made list and the local pointer are
    // released next, which leaves the action as the owner.
    std::weak_ptr<LeaguesModel> weak = model;
    auto action = std::dynamic_pointer_cast<LeaguesResultAction>(queue->queued[0].second);
    queue->queued.clear();
    made.clear();
    model.reset();
    // Replaces the window callback with one that starts disposing the run while the action is
    // still inside the call that opens its window.
    action->Set(rewards, [&](std::shared_ptr<Core::UI::WindowModel> window) {
        windows.push_back(window);
        if (auto run = weak.lock()) run->Dispose().Forget();
        return std::static_pointer_cast<Core::Interface::UI::IUILifecycle>(window);
    });
    auto running = action->Execute(Engine::Tasks::CancellationToken());
    ASSERT_EQ(windows.size(), 1u);
    windows[0]->HideCompletionSource->TrySetResult();
    // Two screens are expected; the third round lets the action finish, or would close an
    // unexpected third screen that the count below then reports.
    for (std::size_t shown = 0; shown < 3; ++shown) {
        ASSERT_TRUE(StepUntil([&] { return running.IsCompleted() || screens.size() > shown; }));
        if (running.IsCompleted()) break;
        screens[shown]->HideInitiationSource->TrySetResult();
        screens[shown]->HideCompletionSource->TrySetResult();
    }
    EXPECT_TRUE(running.IsCompletedSuccessfully());
    EXPECT_EQ(screens.size(), 2u);
    EXPECT_EQ(items->Get<Core::Items::ConsumablePack>(Coins)->Amount(), 600);
    action.reset();
    ASSERT_TRUE(StepUntil([&] { return weak.lock()->IsDisposed(); })) << "its disposal waited for the flow";
}

// The developer's steppers: the current league plays a new segment at once and raises the
// maximum; the maximum's own stepper stores any league, clamped to the ladder.
TEST_F(LeaguesModelTest, TheLeagueCheatsMoveTheRunToTheNewLeaguesSegment) {
    auto model = Running();
    auto cheats = model->BuildCheats();
    ASSERT_EQ(cheats.size(), 4u);
    // The steppers are found by position in the list; the checked casts stop the test if an entry
    // is of another type.
    auto current = std::dynamic_pointer_cast<Core::Admin::IncrementInt>(cheats[1]);
    auto maximum = std::dynamic_pointer_cast<Core::Admin::IncrementInt>(cheats[3]);
    ASSERT_TRUE(current && maximum);
    EXPECT_EQ(current->Value(), 1);
    current->Execute(Core::Admin::CheatData(7));
    EXPECT_EQ(current->Value(), 4) << "clamped to the ladder";
    EXPECT_EQ(League()->CurrentLeague(), 4);
    EXPECT_EQ(maximum->Value(), 4);
    // Unlike a plain SetCurrentLeague, which leaves the segment of a running tournament alone, the
    // stepper moves the run from "low" to "high".
    EXPECT_EQ(model->SegmentID(), "high");
    EXPECT_EQ(model->ActualLeague(), 4);
    // The new segment needs a board of its own, which arrives only after some steps.
    ASSERT_TRUE(StepUntil([&] { return model->Leaderboard() != nullptr; })) << "a new leaderboard";
    // The value is stored, not added: 2 given to a maximum of 4 yields 2.
    maximum->Execute(Core::Admin::CheatData(2));
    EXPECT_EQ(League()->MaximumLeague(), 2) << "below the current league";
    EXPECT_EQ(League()->CurrentLeague(), 4);
}

}  // namespace
}  // namespace LeaguesTesting
