/*
 * Tests a single tournament run through its model, with no manager or controller in between. A
 * test takes the model through Initialize, Initiate, Activate, Complete and Conclude as far as it
 * needs, and checks what each phase leaves in the record, the log and the analytics. Score arrives
 * as finished item transactions sent over the dispatcher, which the model hears because the
 * fixture added its handlers. Leaderboard filling and disposal run over frames, so those checks
 * step the loop until a condition holds.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "Core/Admin/Button.h"
#include "Core/Admin/CheatEvent.h"
#include "Core/Admin/Increment.h"
#include "Core/Events/EventDispatcher.h"
#include "Core/Interface/Requirements/IRequirementChecker.h"
#include "Core/Interface/UI/IUIModuleInjection.h"
#include "Core/Items/ConsumablePack.h"
#include "Core/Items/Transaction.h"
#include "Core/Items/TransactionEvent.h"
#include "Core/UI/Injection/InjectionData.h"
#include "Game/Leaderboards/ILeaderboardModel.h"
#include "Game/Leaderboards/Leaderboard.h"
#include "Game/Leaderboards/LeaderboardRecord.h"
#include "Game/Tournaments/Tests/TournamentFixture.h"
#include "Game/Tournaments/TournamentModelAdmin.h"

using namespace TournamentTesting;
using Core::Interface::Items::TransactionType;

namespace {

// Passes while `open` is set.
class Gate final : public Core::Interface::Requirements::IRequirement {};
// Ignores which requirement it is given and answers from one switch, so a test can open or close
// all its gates at once. The two Eval methods return empty values, as the tests need only pass or
// fail.
class GateChecker final : public Core::Interface::Requirements::IRequirementChecker {
public:
    std::any EvalCurrent(const Core::Interface::Requirements::IRequirement&) override { return {}; }
    std::any EvalTarget(const Core::Interface::Requirements::IRequirement&) override { return {}; }
    bool Check(const Core::Interface::Requirements::IRequirement&) override { return open; }
    bool open = false;
};

class TournamentModelTest : public TournamentFixture {
protected:
    void SetUp() override {
        TournamentFixture::SetUp();
        // Ties the checker to the Gate type within the fixture's requirement checker. The test
        // keeps its own pointer, so it can flip the switch after the models have been made.
        checker->Install<Gate>(gate);
    }
    // Reports a finished transaction to all listeners, the way score reaches a model. Not to be
    // confused with the model's own Complete, which ends its active phase. The source given here
    // comes back as the "source" parameter of the score event.
    void Complete(std::vector<Core::Interface::Items::PackPtr> packs, const std::string& source = "level") {
        auto transaction =
            std::make_shared<Core::Items::Transaction>("pay-1", TransactionType::Game, packs, source);
        dispatcher->Dispatch(
            Core::Items::TransactionEvent(Core::Items::TransactionEvent::COMPLETE, transaction));
    }
    static Core::Interface::Items::PackPtr Pack(const ItemReference& item, int amount) {
        return std::make_shared<Core::Items::ConsumablePack>(item, amount);
    }
    std::shared_ptr<GateChecker> gate = std::make_shared<GateChecker>();
};

// Each phase does its work once however often it is called, and its awaitable counts as completed
// whether it was taken before or after the phase.
TEST_F(TournamentModelTest, PhasesLogStoreTrackAndCompleteTheirAwaitablesOnEveryCall) {
    auto model = Make();
    ASSERT_TRUE(model->Initialize());
    // A run is identified in the log by the tournament's GUID, an underscore and the record's
    // number, which is 1 for a record from Make.
    const std::string campaign = "a0000000000000000000000000000001_1";
    EXPECT_TRUE(
        log.Contains("[Tournament] " + campaign + " - Initialize with status: Unknown, segment: all (g1)"));
    model->Initiate();
    model->Activate();
    auto first = model->Completion();
    model->Complete();
    // The repeated call must neither log nor track again. The count of one "Complete" line and the
    // single "tournament_complete" event below depend on that.
    model->Complete();
    auto second = model->Completion();
    EXPECT_TRUE(first.IsCompleted() && second.IsCompleted());
    model->Conclude();
    EXPECT_TRUE(model->Initiation().IsCompleted() && model->Activation().IsCompleted() &&
                model->Conclusion().IsCompleted());
    for (const char* phase : {"Initiate", "Activate", "Complete", "Conclude"})
        EXPECT_EQ(log.Count("[Tournament] " + campaign + " - " + phase), 1) << phase;
    const auto& record = *model->Record();
    EXPECT_EQ(record.Status(), TournamentStatus::Fulfill);
    for (auto stamp : {record.InitiateTimestamp(), record.ActivateTimestamp(), record.CompleteTimestamp(),
                       record.ConcludeTimestamp()})
        EXPECT_GT(stamp, 0);
    std::vector<std::string> names;
    // "tournament_initiated" is left out because it waits for a leaderboard refresh, so it has no
    // fixed place among the events sent by the phases themselves.
    for (const auto& event : logged.Events())
        if (event.name != "tournament_initiated") names.push_back(event.name);
    EXPECT_EQ(names, (std::vector<std::string>{"tournament_initiate", "tournament_activate",
                                               "tournament_complete", "tournament_conclude"}));
    EXPECT_TRUE(model->IsConcluded());
}

TEST_F(TournamentModelTest, SegmentsAreChosenByRequirementsOnceAndRefusedWhenNoneFits) {
    auto gated = Config();
    // The gate is closed by default and the config has only this one segment, so no segment fits.
    gated->Balance().Segmentation()[0]->Requirements().push_back(std::make_shared<Gate>());
    auto refused = Make(nullptr, gated);
    EXPECT_FALSE(refused->Initialize());
    EXPECT_TRUE(log.Contains(
        "[Tournament] a0000000000000000000000000000001_1 - Initialize - segment NOT determined!"));
    // A refused run must not have a segment stored, or the next attempt would take it as already
    // chosen.
    EXPECT_FALSE(refused->Record()->SegmentGUID());

    // A stored segment that the config no longer has is chosen afresh; a valid one is kept
    // even when its requirements no longer pass.
    gate->open = true;
    auto stale = std::make_shared<TournamentRecord>(Weekly, 2, TournamentRetention::KeepD30);
    // No segment has this GUID, so the choice is made again with the gate now open, and "g1" is
    // written back into the same record.
    stale->SetSegmentGUID("gone");
    auto again = Make(stale, gated);
    ASSERT_TRUE(again->Initialize());
    EXPECT_EQ(stale->SegmentGUID(), std::optional<std::string>("g1"));
    gate->open = false;
    // The gate is closed again, just as when the first model was refused. What differs is the
    // stored "g1", which is accepted without asking the requirements.
    EXPECT_TRUE(Make(stale, gated)->Initialize());

    // A balance with no sound scores never plays.
    auto broken = Config();
    broken->Balance() = Core::Json::Json::Deserialize<TournamentBalance>(
        R"({"LeaderboardSettings":{"Real":false,"Bots":false,"Refresh":60}})");
    EXPECT_FALSE(Make(nullptr, broken)->Initialize());
}

TEST_F(TournamentModelTest, ScoreComesFromExactScorePacksBetweenInitiationAndConclusion) {
    auto model = Make();
    ASSERT_TRUE(model->Initialize());
    // Sent before initiation, so these 7 points must be lost. The total of 8 further down would be
    // 15 if they had been kept.
    Complete({Pack(Score, 7)});
    EXPECT_TRUE(logged.EventsNamed("tournament_score").empty()) << "not initiated yet";
    model->Initiate();
    model->Activate();
    ASSERT_TRUE(loop.StepUntil([&] { return model->Leaderboard() != nullptr; }));

    // One pack named by both score configs adds once; a transaction merges two packs of the
    // score item into one, which adds their sum.
    Complete({Pack(Score, 5), Pack(Coins, 100)});
    // The total is 5 + (1 + 2) = 8. Counting once for each score config would give 16, and the 100
    // coins are ignored because they are a different item.
    Complete({Pack(Score, 1), Pack(Score, 2)});
    EXPECT_EQ(model->PlayerActualScore(), 8);
    const auto scores = logged.EventsNamed("tournament_score");
    // One event for each transaction, however many packs or score configs were involved. Their
    // totals run 5, then 8.
    ASSERT_EQ(scores.size(), 2u);
    EXPECT_EQ(Keys(scores[0]), (std::vector<std::string>{"tournament", "leaderboard", "matchmaking", "cohort",
                                                         "segment", "board", "place", "score_delta",
                                                         "score_total", "countdown", "source"}))
        << "no campaign for a catalog run, no payload";
    EXPECT_EQ(Param(scores[0], "tournament"), "Weekly_1");
    EXPECT_EQ(Param(scores[0], "score_delta"), "5");
    EXPECT_EQ(Param(scores[0], "score_total"), "5");
    EXPECT_EQ(Param(scores[1], "score_total"), "8");
    EXPECT_EQ(Param(scores[0], "source"), "level");
    EXPECT_EQ(Param(scores[0], "segment"), "all");
    // The config's ID is "Board", so the event carries the board's name in lower case.
    EXPECT_EQ(Param(scores[0], "board"), "board");

    model->Complete();
    // Completing the run does not close scoring: 8 + 2 = 10. Only the conclusion does, so the same
    // pack sent after it leaves the total at 10.
    Complete({Pack(Score, 2)});
    EXPECT_EQ(model->PlayerActualScore(), 10) << "the result phase still counts";
    model->Conclude();
    Complete({Pack(Score, 2)});
    EXPECT_EQ(model->PlayerActualScore(), 10);
}

TEST_F(TournamentModelTest, BoardsArePlacedAndRewardedByTheSegmentsConfigs) {
    auto model = Make();
    ASSERT_TRUE(model->Initialize());
    EXPECT_EQ(model->Boards(), (std::vector<std::string>{"Board", "Global"}));
    // Board names are matched without regard to case, so "global" finds the config whose ID is
    // "Global".
    ASSERT_TRUE(model->GetConfig("global"));
    EXPECT_EQ(model->GetConfig("global")->ID(), "Global");
    EXPECT_EQ(model->GetPlayerActualPlace("global"), 5) << "unplaced: the board's size";
    EXPECT_EQ(model->GetPlayerVisualPlace("board"), 10);
    // No leaderboard exists before initiation, so the place asked for without a board is 0, unlike
    // the calls above, which fall back on the size of the named board.
    EXPECT_EQ(model->PlayerActualPlace(), 0);
    // The reward covers places 1 to 3 with both ends included, so 3 earns it and 4 does not. An
    // unknown board gives no reward instead of failing.
    EXPECT_TRUE(model->GetReward("board", 3));
    EXPECT_FALSE(model->GetReward("board", 4));
    EXPECT_FALSE(model->GetReward("nowhere", 1));
    EXPECT_EQ(model->PlayerID(), profile->UserID());
}

TEST_F(TournamentModelTest, TheLeaderboardIsMadeWhenTheRunHasBeenInitiated) {
    // Stands for a run saved in the middle of play. Its status and initiation stamp are enough for
    // the model to make the leaderboard during Initialize, without a call to Initiate.
    auto restored = std::make_shared<TournamentRecord>(Weekly, 1, TournamentRetention::KeepD30);
    restored->SetStatus(TournamentStatus::Active);
    restored->SetInitiateTimestamp(1);
    auto active = Make(restored);
    ASSERT_TRUE(active->Initialize());
    EXPECT_TRUE(active->LeaderboardModel()) << "restored Active: made at initialisation";
    ASSERT_TRUE(restored->LeaderboardRecord());

    auto fresh = Make();
    ASSERT_TRUE(fresh->Initialize());
    EXPECT_FALSE(fresh->LeaderboardModel());
    EXPECT_FALSE(fresh->Record()->LeaderboardRecord());

    // Offline, "tournament_initiated" waits for the network and the first good refresh.
    Engine::Device::Network::SetOverride(Engine::Device::Reachability::NotReachable);
    // Clears what the restored model above may have logged, so an event found from here on comes
    // from the new run.
    logged.ClearEvents();
    fresh->Initiate();
    EXPECT_TRUE(fresh->LeaderboardModel());
    // Twelve seconds of loop time give a refresh ample chance to run. The event must still be held
    // back, even though the leaderboard model itself already exists.
    loop.StepSeconds(12.0, 0.25f);
    EXPECT_TRUE(logged.EventsNamed("tournament_initiated").empty());
    Engine::Device::Network::SetOverride(Engine::Device::Reachability::ViaLocalAreaNetwork);
    ASSERT_TRUE(loop.StepUntil([&] { return !logged.EventsNamed("tournament_initiated").empty(); }));
    const auto initiated = logged.EventsNamed("tournament_initiated")[0];
    EXPECT_EQ(Param(initiated, "score_delta"), "0");
    EXPECT_NE(Param(initiated, "leaderboard"), "<none>");
    // Config asks for 6 Calm and 3 Rush bots; with the player that makes 10, the size of the
    // board.
    EXPECT_EQ(fresh->Leaderboard()->GetBoard("Board")->Scores().size(), 10u) << "nine bots and the player";
}

TEST_F(TournamentModelTest, InjectionsAreOfferedOnlyForAListedContextOfAnActiveRun) {
    auto config = Config();
    // The context "Home" and the order 4 are the values expected back from GetInjections below.
    config->Visual().SetInjections(Core::UI::InjectionSettings(
        {std::make_shared<Core::UI::InjectionData>("Home", 4, Core::Common::TemplateReference("b7e1"))}));
    auto model = Make(nullptr, config);
    ASSERT_TRUE(model->Initialize());
    EXPECT_TRUE(model->GetInjections("Home").empty()) << "not active";
    model->Initiate();
    model->Activate();
    EXPECT_TRUE(model->GetInjections("Level").empty());
    const auto injections = model->GetInjections("Home");
    ASSERT_EQ(injections.size(), 1u);
    EXPECT_EQ(injections[0]->RootID(), "Home");
    EXPECT_EQ(injections[0]->InstanceID(), "") << "a catalog run has no campaign";
    EXPECT_EQ(injections[0]->Order(), 4);
    // The run was never completed or concluded, so it is the disposal that ends the offer here.
    auto disposal = model->Dispose();
    ASSERT_TRUE(loop.StepUntil([&] { return disposal.IsCompleted(); }));
    EXPECT_TRUE(model->GetInjections("Home").empty());
}

TEST_F(TournamentModelTest, DisposalWaitsOutTheMutexThenEndsEveryWaitAndTheLeaderboard) {
    auto model = Make();
    ASSERT_TRUE(model->Initialize());
    model->Initiate();
    auto completion = model->Completion();
    // While the mutex is set, disposal may be asked for but must not begin its work. Five frames
    // show that it neither finishes nor writes its log line, and clearing the mutex lets it go on.
    model->SetMutex(true);
    auto disposal = model->Dispose();
    loop.StepFrames(5);
    EXPECT_FALSE(disposal.IsCompleted());
    EXPECT_FALSE(log.Contains("- Dispose!"));
    model->SetMutex(false);
    ASSERT_TRUE(loop.StepUntil([&] { return disposal.IsCompleted(); }));
    EXPECT_TRUE(log.Contains("[Tournament] a0000000000000000000000000000001_1 - Dispose!"));
    EXPECT_TRUE(completion.IsCanceled());
    EXPECT_TRUE(model->IsDisposed());
    EXPECT_FALSE(model->Timer());
    EXPECT_FALSE(model->LeaderboardModel());
    EXPECT_FALSE(items->IsRegistered(Score)) << "the item provider is gone";
}

TEST_F(TournamentModelTest, CheatsSetTheScoreAndListTheBotsByTarget) {
    auto fresh = Make();
    ASSERT_TRUE(fresh->Initialize());
    // The list itself is there even before initiation, so taking its first entry is valid; only
    // its cheats are missing.
    EXPECT_TRUE(TournamentModelAdmin::Cheats(fresh)[0].Cheats().empty()) << "before initiation";

    auto model = Running();
    const auto lists = TournamentModelAdmin::Cheats(model);
    ASSERT_EQ(lists.size(), 1u);
    EXPECT_EQ(lists[0].Header(), "Tournament");
    const auto& cheats = lists[0].Cheats();
    // The order of the cheats matters to this test: the score stepper is fetched at index 1 and
    // the button that lists the bots at index 3.
    ASSERT_EQ(cheats.size(), 4u);
    auto stepper = std::dynamic_pointer_cast<Core::Admin::IncrementInt>(cheats[1]);
    ASSERT_TRUE(stepper);
    logged.ClearEvents();
    // The score starts at 0 and may not go below it, so a step of -3 returns 0. A score event is
    // still tracked, with "admin" as its source. The next step gives 0 + 12 = 12.
    EXPECT_EQ(stepper->Handler(-3), 0);
    EXPECT_EQ(model->PlayerActualScore(), 0);
    ASSERT_EQ(logged.EventsNamed("tournament_score").size(), 1u);
    EXPECT_EQ(Param(logged.EventsNamed("tournament_score")[0], "source"), "admin");
    EXPECT_EQ(stepper->Handler(12), 12);

    // Catches the text the cheat sends as an event, so the test can read it without a user
    // interface.
    struct Info : Core::Events::HandlesEvents<Info> {
        static void DeclareHandlers(Core::Events::HandlerTable<Info>& t) {
            t.On(Core::Admin::CheatEvent::SHOW_INFO, &Info::On);
        }
        void On(Core::Admin::CheatEvent& event) { texts.push_back(event.Info()); }
        std::vector<std::string> texts;
    };
    auto info = std::make_shared<Info>();
    Listen(info);
    auto show = std::dynamic_pointer_cast<Core::Admin::Button>(cheats[3]);
    ASSERT_TRUE(show);
    EXPECT_EQ(show->Execute({}), Core::Admin::CheatAction::None);
    ASSERT_EQ(info->texts.size(), 1u);
    // Nine bots of the board, highest target first, ties in stored order; the global board
    // has none and gives its line break alone.
    const auto& bots = model->Record()->LeaderboardRecord()->Bots();
    ASSERT_EQ(bots.size(), 9u);
    // Replaces the drawn targets with known ones. Bots 0, 3 and 6 get 500 and the rest get ten
    // times their index, so the expected order is 0, 3, 6, 8, 7, 5, 4, 2, 1.
    for (std::size_t i = 0; i < bots.size(); ++i)
        bots[i]->SetTarget(i % 3 == 0 ? 500 : static_cast<int>(i * 10));
    std::vector<std::shared_ptr<Game::Leaderboards::BotRecord>> sorted(bots.begin(), bots.end());
    // The sort must be stable: an ordinary one could put the three bots with target 500 in any
    // order. It works on a copy, so the record keeps its stored order for the last two checks.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const auto& a, const auto& b) { return a->Target() > b->Target(); });
    std::string expected;
    for (const auto& bot : sorted)
        expected += std::string(bot->Type() == Game::Leaderboards::BotType::Rush ? "Rush" : "Calm") + ": " +
                    bot->Nickname() + " = " + std::to_string(bot->Target()) + "\n";
    expected += "\n\n\n";
    // Pressed again after the targets were changed, which also shows that the text is built from
    // the record on each press.
    show->Execute({});
    EXPECT_EQ(info->texts.back(), expected);
    EXPECT_EQ(sorted[0], bots[0]) << "ties keep their stored order";
    EXPECT_EQ(sorted[1], bots[3]);
}

}  // namespace
