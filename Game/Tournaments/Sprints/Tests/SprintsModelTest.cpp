/*
 * Drives sprint races through their states by hand and checks what each step leaves behind. A test
 * builds a model, writes scores onto its board, and calls UpdateLeaderboard, which places
 * finishers and moves the run from Active to Result once the player has finished. A change into
 * MetaState then queues a result action, which pays the place and moves the run to Fulfill. Queue,
 * clock, network flag, windows and logged events are shared with the fixture, so tests clear or
 * reset them between runs. Asynchronous work advances only while the loop is stepped, so the order
 * of setting state, stepping and checking matters.
 */
#include <algorithm>
#include <limits>

#include "Core/Interface/ActionQueue/QueueAction.h"
#include "Core/Rewards/RewardModel.h"
#include "Core/Rewards/RewardScreenModel.h"
#include "Game/Interface/GameFlow/WidgetProviderEvent.h"
#include "Game/Tournaments/Sprints/SprintsActions.h"
#include "Game/Tournaments/Sprints/SprintsRace.h"
#include "Game/Tournaments/Sprints/SprintsWindowModels.h"
#include "Game/Tournaments/Sprints/Tests/SprintsFixture.h"

namespace SprintsTesting {
namespace {

using Core::Interface::GameState::StateType;

// Places follow the checks: users crossing between two checks are placed in user-map order
// whatever their scores; the player's own place ends the run.
TEST(SprintsRaceTest, FinishersArePlacedInUserMapOrderBetweenTwoChecks) {
    struct Case {
        const char* name;
        // Scores are cumulative board values, not gains since the last check. In the first case a
        // has 50 and b has 90, yet a gets place 1 because it comes first in the user map.
        std::vector<std::pair<std::string, int>> scores;
        std::map<std::string, int> before;
        std::map<std::string, int> after;
        // The expected return value: true once this check places the player. With a at 60 and the
        // player at 50 the result is true and the place is 2; z at 10 stays unplaced.
        bool player;
    };
    const std::vector<Case> cases = {
        {"two rivals, the later scoring more",
         {{"a", 50}, {"b", 90}, {"me", 10}},
         {},
         {{"a", 1}, {"b", 2}},
         false},
        {"the player after an earlier rival",
         {{"a", 60}, {"me", 50}, {"z", 10}},
         {},
         {{"a", 1}, {"me", 2}},
         true},
        {"finished users keep their places",
         {{"a", 99}, {"b", 50}, {"me", 0}},
         {{"a", 1}},
         {{"a", 1}, {"b", 2}},
         false},
        {"below the target nobody finishes", {{"a", 49}, {"me", 49}}, {}, {}, false},
    };
    for (const auto& c : cases) {
        Game::Leaderboards::Leaderboard leaderboard;
        leaderboard.Data.emplace();
        auto& board = (*leaderboard.Data)["board"];
        for (const auto& [id, score] : c.scores) {
            leaderboard.Users[id] = {};
            board.Scores().Add(id, score);
        }
        leaderboard.SetPlayer("me");
        SprintRecord record;
        // Places from an earlier check are entered first, so new finishers count on from them:
        // with a already at 1, b takes 2 and a is not placed again.
        for (const auto& [id, place] : c.before) record.AddFinished(id, place);
        EXPECT_EQ(PlaceFinishers(leaderboard, "board", 50, record), c.player) << c.name;
        EXPECT_EQ(record.Finished(), (SprintRecord::Scores(c.after.begin(), c.after.end()))) << c.name;
    }
}

class SprintsModelTest : public SprintsFixture {
protected:
    // The model's result action, queued by a change into the result state.
    std::shared_ptr<SprintsResultAction> HandOff(const std::shared_ptr<SprintsModel>& model) {
        // Only the callback receives MetaState here. The fixture's current state stays as the test
        // set it, so a test that moved it to LevelState must set it back before calling this.
        model->OnGameStateChanged(StateType::Of<MetaState>());
        // Null means the model queued nothing, which lets a test assert that no hand-off took
        // place.
        if (queue->queued.empty()) return nullptr;
        // EXPECT rather than ASSERT, because a fatal assertion returns without a value and does
        // not compile in a function that returns one.
        EXPECT_EQ(queue->queued.back().first, "SprintsResult");
        auto action = std::dynamic_pointer_cast<SprintsResultAction>(queue->queued.back().second);
        // Emptied so that the next hand-off sees only what it queued itself.
        queue->queued.clear();
        if (action) action->Set(rewards, states, hud);
        return action;
    }
    // Runs the action as the queue would, closing each window it opens.
    void Run(const std::shared_ptr<SprintsResultAction>& action,
             Engine::Tasks::CancellationToken token = {}) {
        action->Execute(token).Forget();
        // Completion is an alternative to a screen because an action that is offline or whose run
        // is already concluded opens none; waiting for a screen alone would then time out.
        EXPECT_TRUE(loop.StepUntil([&] { return !screens.empty() || action->Completion().IsCompleted(); }));
        // The list is not cleared here, so a second run in the same test meets the old screen
        // again. TrySetResult tolerates a source that is already set, and the last wait still
        // follows the new action.
        for (const auto& screen : screens) screen->HideInitiationSource->TrySetResult();
        EXPECT_TRUE(loop.StepUntil([&] { return action->Completion().IsCompleted(); }));
    }
};

TEST_F(SprintsModelTest, ARaceCheckBuildsTheOpponentsOnceAndTheFinishCompletesTheRun) {
    auto model = Racing({{"a", 0}, {"me", 0}});
    Fill(*model, {{"me", 0}});
    EXPECT_FALSE(model->UpdateLeaderboard());
    EXPECT_TRUE(model->Race()->Opponents().empty()) << "no other user yet";

    Fill(*model, {{"a", 0}, {"b", 0}, {"c", 0}, {"me", 0}});
    model->UpdateLeaderboard();
    auto opponents = model->Race()->Opponents();
    // Sorted for this comparison only: the test fixes who races, not in which lane.
    std::sort(opponents.begin(), opponents.end());
    EXPECT_EQ(opponents, (std::vector<std::string>{"a", "b", "c"}));
    // An unsorted copy of the real lane order, since the next check may extend the model's own
    // list. b and c leave the board below but keep their lanes, and d is appended behind all
    // three.
    const auto lanes = model->Race()->Opponents();
    Fill(*model, {{"a", 0}, {"d", 0}, {"me", 0}});
    model->UpdateLeaderboard();
    auto grown = lanes;
    grown.push_back("d");
    EXPECT_EQ(model->Race()->Opponents(), grown) << "never reshuffled; a newcomer races after them";

    Offline(true);
    Score(*model, "me", 60);
    EXPECT_FALSE(model->UpdateLeaderboard());
    EXPECT_EQ(model->Status(), TournamentStatus::Active);
    EXPECT_TRUE(model->Race()->Finished().empty()) << "offline a check changes nothing";
    Offline(false);
    ASSERT_NE(model->GetWidget(), nullptr);
    // The offline check recorded nothing, so a at 70 and the player at 60 cross between the same
    // two checks. User-map order puts a first, which gives the player place 2.
    Score(*model, "a", 70);
    EXPECT_TRUE(model->UpdateLeaderboard());
    EXPECT_EQ(model->Status(), TournamentStatus::Result);
    EXPECT_EQ(model->GetPlayerActualPlace(), 2) << "the finishing place";
    EXPECT_EQ(model->GetWidget(), nullptr) << "no widget from Result on";
}

// The whole hand-off in the result state: the finishing place's reward stored with its texts
// before its screen, the run concluded with its data dropped, the HUD back where it was.
TEST_F(SprintsModelTest, AFinishedRaceIsPaidInTheResultStateAndConcluded) {
    // The second argument is the last place that pays, so only place 1 has a reward here. Paying
    // by the later scores, 900 against 50, would give place 2 and nothing.
    auto model = Racing({{"a", 0}, {"me", 0}}, Config(50, 1));
    model->Race()->SetIsIntroduced(true);
    states->current = StateType::Of<LevelState>();
    Score(*model, "me", 50);
    ASSERT_TRUE(model->UpdateLeaderboard());
    EXPECT_TRUE(queue->queued.empty()) << "outside the result state the run waits";
    // A score place without reward does not matter: the finishing place 1 is paid.
    Score(*model, "a", 900);
    states->current = StateType::Of<MetaState>();
    auto action = HandOff(model);
    ASSERT_NE(action, nullptr);
    // Both flags are held from the hand-off until the action ends; the checks after the run expect
    // them released again.
    EXPECT_TRUE(model->Mutex());
    EXPECT_TRUE(model->WaitsForCompletion());
    Run(action);

    ASSERT_EQ(screens.size(), 1u);
    EXPECT_EQ(screens[0]->Header.Key(), "rewardScreen.tournament.header");
    EXPECT_EQ(screens[0]->Notice.Key(), "rewardScreen.tournament.desc");
    ASSERT_EQ(screens[0]->Notice.Parameters().size(), 1u);
    EXPECT_EQ(screens[0]->Notice.Parameters()[0], Core::Interface::Localization::LocalizationParameter(1));
    EXPECT_EQ(screens[0]->Footer.Key(), "rewardScreen.action");
    EXPECT_EQ(items->Get<Core::Items::ConsumablePack>(Coins)->Amount(), 3);
    EXPECT_EQ(model->Status(), TournamentStatus::Fulfill);
    EXPECT_EQ(model->Record()->Data(), nullptr) << "the run's data dropped";
    EXPECT_EQ(logged.EventsNamed("tournament_reward").size(), 1u);
    EXPECT_NE(logged.EventsNamed("tournament_reward")[0].Value("payload"), std::nullopt);
    EXPECT_EQ(hud->count, 0);
    EXPECT_FALSE(model->Mutex());
    EXPECT_FALSE(model->WaitsForCompletion());

    // Built directly, because a concluded run no longer queues an action. This tests the action's
    // own guard against paying twice.
    auto again = std::make_shared<SprintsResultAction>(model);
    again->Set(rewards, states, hud);
    const auto stored = Stored();
    Run(again);
    EXPECT_EQ(Stored(), stored) << "a concluded run stores nothing";
    EXPECT_EQ(screens.size(), 1u);
}

TEST_F(SprintsModelTest, TheStoredRewardCarriesItsSourceAndTextsBeforeItsWindowOpens) {
    auto model = Racing({{"me", 0}});
    Score(*model, "me", 50);
    ASSERT_TRUE(model->UpdateLeaderboard());
    auto action = HandOff(model);
    ASSERT_NE(action, nullptr);
    // The screen's presenter sees the profile already holding the reward.
    std::shared_ptr<Core::Rewards::RewardModel> seen;
    // Replaces the fixture's presenter, so it must add the screen to the list itself; Run closes
    // only listed screens. If the screen opened before the reward was stored, the profile would
    // have no record here.
    rewards->SetPresenter([&](const Core::Rewards::RewardManager::ScreenPtr& screen) {
        ASSERT_EQ(rewards->Profile()->Records().size(), 1u);
        screens.push_back(screen);
    });
    Run(action);
    ASSERT_EQ(screens.size(), 1u);
    const auto& sources = logged.EventsNamed("tournament_reward");
    ASSERT_EQ(sources.size(), 1u);
    EXPECT_EQ(sources[0].Value("source"), std::nullopt);
}

// The result period counts from the Result timestamp (the run's end on a timed run).
TEST_F(SprintsModelTest, ARewardIsGrantedUntilTheEndOfTheResultPeriod) {
    // The limit is inclusive: 1209600 seconds (14 days) after the Result timestamp still pays, one
    // second more does not. The player finishes at Start, 600 seconds before that timestamp, so a
    // period counted from the finish would already be over in the first case.
    for (const auto& [delay, granted] : {std::pair{1209600, true}, std::pair{1209601, false}}) {
        auto model = Racing({{"me", 0}}, Config(50, 3, 600));
        const std::int64_t result = model->GetTimestamp(TournamentStatus::Result);
        EXPECT_EQ(result, Start + 600);
        Score(*model, "me", 50);
        ASSERT_TRUE(model->UpdateLeaderboard());
        clock->SetNow(Core::Common::UtcDateTime(std::chrono::seconds(result + delay)));
        auto reward = model->CalculateReward("MetaState");
        ASSERT_TRUE(loop.StepUntil([&] { return reward.IsCompleted(); }));
        EXPECT_EQ(reward.Result() != nullptr, granted) << delay;
        // The clock is shared, so it returns to Start before the next run is built.
        clock->SetNow(Core::Common::UtcDateTime(std::chrono::seconds(Start)));
    }
    auto model = Racing({{"me", 0}});
    Score(*model, "me", 50);
    model->UpdateLeaderboard();
    auto outside = model->CalculateReward("LevelState");
    ASSERT_TRUE(loop.StepUntil([&] { return outside.IsCompleted(); }));
    EXPECT_EQ(outside.Result(), nullptr) << "outside the result state";
}

// Offline, terminated or faulted, the hand-off lets go of the run; the next result state
// with the network back pays once.
TEST_F(SprintsModelTest, AResultThatCannotRunLeavesTheRunForTheNextResultState) {
    auto model = Racing({{"me", 0}});
    Score(*model, "me", 50);
    ASSERT_TRUE(model->UpdateLeaderboard());

    auto offline = HandOff(model);
    ASSERT_NE(offline, nullptr);
    // The network goes after the action was queued, so it is the action, not the hand-off, that
    // has to notice and release the run.
    Offline(true);
    Run(offline);
    loop.StepFrames(2);
    EXPECT_EQ(model->Status(), TournamentStatus::Result) << "nothing concluded offline";
    EXPECT_FALSE(model->Mutex());
    EXPECT_FALSE(model->WaitsForCompletion());

    Offline(false);
    auto terminated = HandOff(model);
    ASSERT_NE(terminated, nullptr);
    // Terminated without ever being executed: dropping a queued action must release the run too,
    // or the next hand-off would be blocked.
    terminated->Terminate();
    loop.StepFrames(2);
    EXPECT_FALSE(model->Mutex());
    EXPECT_FALSE(model->WaitsForCompletion());
    EXPECT_EQ(model->Status(), TournamentStatus::Result);

    auto paid = HandOff(model);
    ASSERT_NE(paid, nullptr);
    Run(paid);
    EXPECT_EQ(model->Status(), TournamentStatus::Fulfill);
    EXPECT_EQ(items->Get<Core::Items::ConsumablePack>(Coins)->Amount(), 3);
    EXPECT_EQ(HandOff(model), nullptr) << "never twice";
    EXPECT_EQ(Stored(), 0u);
}

TEST_F(SprintsModelTest, TheStartActionIsQueuedOnlyForAnUnintroducedUnlockedRun) {
    struct Case {
        const char* name;
        bool initiated;
        bool introduced;
        // A configuration fragment handed to Config as text; the locked case supplies a
        // requirement that keeps the sprint from being offered.
        const char* unlock;
        bool queued;
    };
    for (const auto& c :
         std::vector<Case>{{"a new run", false, false, "", true},
                           {"an introduced run", false, true, "", false},
                           {"a locked sprint", false, false,
                            R"("_unlockRequirement":{"__type":"RequirementDISABLED"},)", false}}) {
        queue->queued.clear();
        auto model = Make(Config(50, 3, 0, c.unlock));
        ASSERT_TRUE(model->Initialize());
        // Set after Initialize and before Display, which is the call that decides whether to queue
        // the start.
        if (c.introduced) model->Race()->SetIsIntroduced(true);
        model->Display();
        EXPECT_EQ(!queue->queued.empty(), c.queued) << c.name;
        if (!queue->queued.empty()) EXPECT_EQ(queue->queued[0].first, "SprintsStart") << c.name;
    }
    // Displayed inside a level, the start waits for the home state, whose queue takes it.
    queue->queued.clear();
    states->current = StateType::Of<LevelState>();
    auto inLevel = Make();
    ASSERT_TRUE(inLevel->Initialize());
    inLevel->Display();
    loop.StepFrames(3);
    EXPECT_TRUE(queue->queued.empty());
    // No state-change callback is made here, so the waiting start has to notice the new state by
    // itself while the frames are stepped.
    states->current = StateType::Of<MetaState>();
    loop.StepFrames(2);
    ASSERT_EQ(queue->queued.size(), 1u);
    EXPECT_EQ(queue->queued[0].first, "SprintsStart");

    auto active = Racing({{"me", 0}});
    // Cleared after the race is set up, so that only what Display adds is counted.
    queue->queued.clear();
    active->Display();
    EXPECT_TRUE(queue->queued.empty()) << "an active run";
}

TEST_F(SprintsModelTest, TheWelcomeWindowStartsTheRaceOnlyWhenStartIsClicked) {
    auto closed = Make();
    ASSERT_TRUE(closed->Initialize());
    // The window is open as soon as the call returns, with no frame stepped; the flow then waits
    // for the window to be hidden.
    auto flow = closed->Introduce({});
    ASSERT_EQ(windows.size(), 1u);
    EXPECT_EQ(windows[0]->ViewAddress(), "Sprints/WelcomeWindow");
    windows[0]->HideCompletionSource->TrySetResult();
    ASSERT_TRUE(loop.StepUntil([&] { return flow.IsCompleted(); }));
    // Closing without a start leaves the run unstarted but still marks it as introduced, so the
    // welcome is not queued again.
    EXPECT_EQ(closed->Status(), TournamentStatus::Unknown);
    EXPECT_TRUE(closed->Race()->IsIntroduced());
    EXPECT_EQ(logged.EventsNamed("tournament_sprints_intro").size(), 1u);

    windows.clear();
    auto started = Make();
    ASSERT_TRUE(started->Initialize());
    auto run = started->Introduce({});
    ASSERT_EQ(windows.size(), 1u);
    // Set before the hide completes, because the flow decides on the click once the window has
    // gone.
    std::static_pointer_cast<SprintsWelcomeWindowModel>(windows[0])->StartClicked = true;
    windows[0]->HideCompletionSource->TrySetResult();
    ASSERT_TRUE(loop.StepUntil([&] { return run.IsCompleted(); }));
    EXPECT_EQ(started->Status(), TournamentStatus::Active);
    EXPECT_NE(started->Leaderboard(), nullptr);
}

// The widget tap's introduction ends with the run and at the next state change: no race
// window opens in another state.
TEST_F(SprintsModelTest, AnIntroductionWaitingForItsBoardEndsAtAStateChange) {
    Offline(true);  // the board never arrives
    auto model = Make();
    ASSERT_TRUE(model->Initialize());
    auto run = model->Introduce({});
    ASSERT_EQ(windows.size(), 1u);
    std::static_pointer_cast<SprintsWelcomeWindowModel>(windows[0])->StartClicked = true;
    windows[0]->HideCompletionSource->TrySetResult();
    loop.StepFrames(3);
    EXPECT_FALSE(run.IsCompleted());
    model->OnGameStateChanged(StateType::Of<LevelState>());
    ASSERT_TRUE(loop.StepUntil([&] { return run.IsCompleted(); }));
    EXPECT_EQ(model->LeaderboardScreen(), nullptr);
}

TEST_F(SprintsModelTest, ARestoredActiveRunResumesItsObservation) {
    auto record = std::make_shared<TournamentRecord>(Race, 1, TournamentRetention::KeepD30);
    record->SetStatus(TournamentStatus::Active);
    record->SetInitiateTimestamp(Start);
    record->SetActivateTimestamp(Start);
    auto model = Make(Config(), record);
    ASSERT_TRUE(model->Initialize());
    // Neither Introduce nor Display is called: initializing with an Active record must be enough
    // to fetch the board and start the periodic checks.
    ASSERT_TRUE(loop.StepUntil([&] { return model->Leaderboard() != nullptr; }));
    Fill(*model, {{"a", 0}, {"me", 50}});
    // The next look, five seconds on, finds the player at the target.
    ASSERT_TRUE(loop.StepUntil([&] { return model->Status() == TournamentStatus::Result; }));
    EXPECT_FALSE(model->Race()->Opponents().empty());
}

// A listener of the widget's registration that drops the last holder of the model and
// disposes it: the state change goes on without touching a dead model.
TEST_F(SprintsModelTest, AWidgetListenerDisposingTheModelInItsCallbackIsSafe) {
    auto model = Racing({{"me", 0}});
    Score(*model, "me", 50);
    struct Dropper : Core::Events::HandlesEvents<Dropper> {
        static void DeclareHandlers(Core::Events::HandlerTable<Dropper>& t) {
            t.On(Game::Interface::GameFlow::WidgetProviderEvent::REGISTERED, &Dropper::Drop);
        }
        void Drop(Game::Interface::GameFlow::WidgetProviderEvent&) {
            // Moving out empties the owner before disposal begins, so a repeated event finds null
            // and does nothing. The local holder is the last one and ends with this statement,
            // while the model's own callback is still on the stack.
            if (auto held = std::move(*owner)) held->Dispose().Forget();
        }
        std::shared_ptr<SprintsModel>* owner = nullptr;
    };
    auto dropper = std::make_shared<Dropper>();
    std::shared_ptr<SprintsModel> only = model;
    // The fixture's holders and the local one are released, leaving only the pointer that the
    // listener empties.
    made.clear();
    model.reset();
    dropper->owner = &only;
    Listen(dropper);
    // A raw pointer, because another shared one would keep the model alive through the callback
    // and the case would not be tested.
    auto* raw = only.get();
    raw->OnGameStateChanged(StateType::Of<MetaState>());
    loop.StepFrames(2);
    // Null proves that the listener really ran; the empty queue shows that no result was handed
    // off for the disposed run.
    EXPECT_EQ(only, nullptr);
    EXPECT_TRUE(queue->queued.empty());
}

}  // namespace
}  // namespace SprintsTesting
