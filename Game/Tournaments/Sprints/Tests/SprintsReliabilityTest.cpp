#include <algorithm>
#include <string>
#include <vector>

#include "Game/Tournaments/Sprints/SprintsActions.h"
#include "Game/Tournaments/Sprints/SprintsWindowModels.h"
#include "Game/Tournaments/Sprints/Tests/SprintsFixture.h"

namespace SprintsTesting {
namespace {

using Core::Interface::GameState::StateType;

// Each case ends with what the player is owed: paid exactly once, no run left in its result.
class SprintsReliabilityTest : public SprintsFixture {
protected:
    // The result action a change into the result state queued, or null.
    std::shared_ptr<SprintsResultAction> EnterHome(const std::shared_ptr<SprintsModel>& model) {
        states->current = StateType::Of<MetaState>();
        model->OnGameStateChanged(StateType::Of<MetaState>());
        std::shared_ptr<SprintsResultAction> action;
        for (const auto& [priority, queued] : queue->queued)
            if (priority == "SprintsResult") action = std::dynamic_pointer_cast<SprintsResultAction>(queued);
        queue->queued.clear();
        if (action) action->Set(rewards, states, hud);
        return action;
    }
    // Runs the action as the queue would, taking each reward screen it opens.
    void Run(const std::shared_ptr<SprintsResultAction>& action) {
        action->Execute({}).Forget();
        EXPECT_TRUE(loop.StepUntil([&] { return !screens.empty() || action->Completion().IsCompleted(); }));
        for (const auto& screen : screens) screen->HideInitiationSource->TrySetResult();
        EXPECT_TRUE(loop.StepUntil([&] { return action->Completion().IsCompleted(); }));
    }
    // Home visits until the run has left its result; the coins it paid.
    int Settle(const std::shared_ptr<SprintsModel>& model) {
        for (int visit = 0; visit < 3 && model->Status() == TournamentStatus::Result; ++visit)
            if (auto action = EnterHome(model)) Run(action);
        EXPECT_EQ(EnterHome(model), nullptr) << "never handed off twice";
        EXPECT_NE(model->Status(), TournamentStatus::Result) << "no run left in its result";
        EXPECT_FALSE(model->Mutex());
        EXPECT_FALSE(model->WaitsForCompletion());
        EXPECT_EQ(Stored(), 0u) << "no reward left stored";
        EXPECT_EQ(hud->count, 0);
        return items->Get<Core::Items::ConsumablePack>(Coins)->Amount();
    }
    // Steps whole seconds of game time: the observation looks every five.
    void Seconds(int seconds) { loop.StepFrames(seconds, 1.f); }
};

// The network lost in one step of the race and back later: nothing changes while it is away,
// and the place is paid once when it is back.
TEST_F(SprintsReliabilityTest, TheNetworkLostAndRegainedAtEachStepLosesNoRewardAndPaysNoneTwice) {
    enum class Step { Observation, Introduction, HandOff, ResultAction };
    for (const Step step : {Step::Observation, Step::Introduction, Step::HandOff, Step::ResultAction}) {
        const int name = static_cast<int>(step);
        const int coins = items->Get<Core::Items::ConsumablePack>(Coins)->Amount();
        std::shared_ptr<SprintsModel> model;
        if (step == Step::Introduction) {
            // The welcome window's start with no board to race on yet.
            Offline(true);
            windows.clear();
            model = Make();
            ASSERT_TRUE(model->Initialize());
            auto flow = model->Introduce({});
            ASSERT_EQ(windows.size(), 1u);
            std::static_pointer_cast<SprintsWelcomeWindowModel>(windows[0])->StartClicked = true;
            windows[0]->HideCompletionSource->TrySetResult();
            Seconds(12);
            EXPECT_FALSE(flow.IsCompleted()) << "waits for its board";
            EXPECT_EQ(model->Leaderboard(), nullptr);
            Offline(false);
            ASSERT_TRUE(loop.StepUntil([&] { return flow.IsCompleted(); })) << "the board came back";
            ASSERT_NE(model->Leaderboard(), nullptr);
            EXPECT_EQ(model->Status(), TournamentStatus::Active);
            Fill(*model, {{"a", 0}, {"me", 0}});
        } else {
            model = Racing({{"a", 0}, {"me", 0}});
        }
        // Finished inside a level, the hand-off waits for home.
        if (step == Step::HandOff) states->current = StateType::Of<LevelState>();
        Score(*model, "me", 50);
        if (step == Step::Observation) {
            Offline(true);
            Seconds(12);
            EXPECT_EQ(model->Status(), TournamentStatus::Active) << name << ": offline no check looks";
            EXPECT_TRUE(model->Race()->Finished().empty()) << name;
            Offline(false);
        }
        ASSERT_TRUE(loop.StepUntil([&] { return model->Status() == TournamentStatus::Result; }, 10 * 60))
            << name << ": the observation finds the finish";
        if (step == Step::HandOff) {
            Offline(true);
            EXPECT_EQ(EnterHome(model), nullptr) << name << ": no hand-off offline";
            EXPECT_FALSE(model->Mutex()) << name;
            Offline(false);
        }
        if (step == Step::ResultAction) {
            auto action = EnterHome(model);
            ASSERT_NE(action, nullptr) << name;
            Offline(true);
            Run(action);
            EXPECT_EQ(model->Status(), TournamentStatus::Result) << name << ": offline it concludes nothing";
            Offline(false);
        }
        EXPECT_EQ(Settle(model), coins + 3) << name << ": place 1 paid once";
        EXPECT_EQ(model->Status(), TournamentStatus::Fulfill) << name;
    }
}

// The board gains and loses users between two checks: lanes once given keep their racers,
// newcomers get lanes after them, and the player's finishing place counts whoever finished.
TEST_F(SprintsReliabilityTest, UsersAddedOrRemovedBetweenChecksKeepTheLanesAndThePlaces) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, int>> later;
        int place;
        int coins;
    };
    const std::vector<Case> cases = {
        {"a newcomer finishing first", {{"a", 0}, {"b", 0}, {"c", 60}, {"me", 50}}, 2, 3},
        {"an unfinished rival removed", {{"b", 10}, {"me", 50}}, 1, 3},
        {"a finished rival removed", {{"b", 10}, {"me", 50}}, 2, 3},
        {"everyone else removed", {{"me", 50}}, 1, 3},
    };
    for (const auto& c : cases) {
        const std::string name = c.name;
        const int coins = items->Get<Core::Items::ConsumablePack>(Coins)->Amount();
        auto model = Racing({{"a", 0}, {"b", 0}, {"me", 0}});
        ASSERT_FALSE(model->UpdateLeaderboard());
        const auto lanes = model->Race()->Opponents();
        ASSERT_EQ(lanes.size(), 2u) << name;
        if (name == "a finished rival removed") {
            Score(*model, "a", 50);
            ASSERT_FALSE(model->UpdateLeaderboard());
        }
        Fill(*model, c.later);
        ASSERT_TRUE(model->UpdateLeaderboard()) << name;
        const auto& opponents = model->Race()->Opponents();
        ASSERT_GE(opponents.size(), lanes.size()) << name;
        EXPECT_TRUE(std::equal(lanes.begin(), lanes.end(), opponents.begin())) << name << ": lanes kept";
        for (const auto& [id, score] : c.later)
            if (id != "me")
                EXPECT_NE(std::find(opponents.begin(), opponents.end(), id), opponents.end())
                    << name << ": " << id << " has a lane";
        EXPECT_EQ(model->GetPlayerActualPlace(), c.place) << name;
        EXPECT_EQ(Settle(model), coins + c.coins) << name;
    }
}

// The run's time or its campaign ends the race before the player reaches the target: the place
// by score is paid once at home, or nothing when it has no reward, and no run stays in its result.
TEST_F(SprintsReliabilityTest, ARaceEndedByItsCampaignMidRaceIsSettledOnce) {
    struct Case {
        const char* name;
        int rewarded;  // places 1 to this pay 3 coins
        bool inLevel;
        bool disposed;
        int coins;
    };
    const std::vector<Case> cases = {
        {"at home", 10, false, false, 3},
        {"at home, no reward for the place", 0, false, false, 0},
        {"inside a level, paid at home", 10, true, false, 3},
        {"its disposal asked with the result queued", 10, false, true, 3},
    };
    for (const auto& c : cases) {
        const int coins = items->Get<Core::Items::ConsumablePack>(Coins)->Amount();
        states->current = c.inLevel ? StateType::Of<LevelState>() : StateType::Of<MetaState>();
        auto model = Racing({{"a", 40}, {"me", 30}}, Config(50, c.rewarded, 600));
        model->Race()->SetIsIntroduced(true);
        // What the run's timer and the campaign's completion do.
        model->Complete();
        EXPECT_GE(model->Status(), TournamentStatus::Result) << c.name;
        if (c.inLevel) {
            loop.StepFrames(3);
            EXPECT_TRUE(queue->queued.empty()) << c.name << ": it waits for home";
        }
        if (c.disposed) {
            auto action = EnterHome(model);
            ASSERT_NE(action, nullptr) << c.name;
            auto disposal = model->Dispose();
            loop.StepFrames(3);
            EXPECT_FALSE(model->IsDisposed()) << c.name << ": the queued result holds the run";
            Run(action);
            ASSERT_TRUE(loop.StepUntil([&] { return disposal.IsCompleted(); })) << c.name;
        }
        const int paid =
            c.disposed ? items->Get<Core::Items::ConsumablePack>(Coins)->Amount() : Settle(model);
        EXPECT_EQ(paid, coins + c.coins) << c.name;
        EXPECT_EQ(model->Status(), TournamentStatus::Fulfill) << c.name;
        EXPECT_EQ(Stored(), 0u) << c.name;
    }
}

}  // namespace
}  // namespace SprintsTesting
