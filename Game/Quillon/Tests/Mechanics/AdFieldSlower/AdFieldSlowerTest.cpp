/*
 * Checks the board booster that slows the field after a rewarded ad. SlowerBoard joins a small
 * grid, the real controller, an ad placement that answers on demand, and listeners that write
 * events and analytics into lists. Placing a slower and stepping the player onto its cell starts
 * an ad; Finish then decides whether the slow-down begins or the use fails. The slow-down and the
 * cooldown belong to the controller and not to a single slower, so they move on through its shared
 * tick.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Core/Events/EventDispatcher.h"
#include "Core/Events/HandlerTable.h"
#include "Core/Events/HandlesEvents.h"
#include "Core/Interface/Advert/Testing/AdvertFakes.h"
#include "Engine/Tasks/CompletionSource.h"
#include "Game/Quillon/Mechanics/AdFieldSlower/AdFieldSlowerEvent.h"
#include "Game/Quillon/Mechanics/AdFieldSlower/AdFieldSlowerMechanicController.h"
#include "Game/Quillon/Mechanics/AdFieldSlower/AdFieldSlowerMechanicData.h"
#include "Game/Quillon/Mechanics/Booster/BoosterEvent.h"
#include "Game/Quillon/Mechanics/Hatch/HatchSpawner.h"
#include "Game/Quillon/Mechanics/Mosquito/MosquitoBot.h"
#include "Game/Quillon/Mechanics/PreSpawner/PreSpawnerMechanicController.h"
#include "Game/Quillon/Tests/GameplayFixtures.h"
#include "Game/Quillon/Tests/GridFixtures.h"

using namespace Game::Quillon;
using namespace Game::Quillon::Testing;
using Core::Interface::Advert::AdvertResult;
using Core::Interface::Advert::AdvertStatus;
using Core::Interface::Advert::IAdvertPlacement;
using Engine::Scene::Vec2Int;

namespace {

// Seconds per level tick: a duration of 5 lasts about 50 steps.
constexpr float Frame = 0.1f;
// Off the board, so a step with this position touches no slower.
const Vec2Int Away{-5, -5};

using Core::Interface::Advert::Testing::ScriptedPlacement;

// The field's rewarded placement, answering each watch when the test says.
class FakeAdverts final : public Core::Interface::Advert::Testing::PlacementTable {
public:
    // With holds set, a watch stays open until the test calls Finish, which lets a test look at
    // the board while the ad is still running.
    FakeAdverts() : placement(Add("rewarded_field_ad")) { placement->holds = true; }
    std::shared_ptr<ScriptedPlacement> placement;
};

class SlowerEvents final : public Core::Events::HandlesEvents<SlowerEvents> {
public:
    static void DeclareHandlers(Core::Events::HandlerTable<SlowerEvents>& t) {
        // The three events share one journal, so the tests can check their order as well as their
        // number.
        t.On(AdFieldSlowerEvent::FAILED_ACTIVATE, &SlowerEvents::OnFailed)
            .On(AdFieldSlowerEvent::ACTIVATE_AD_SLOWER, &SlowerEvents::OnSlowed)
            .On(BoosterEvent::ACTIVATED, &SlowerEvents::OnActivated);
    }
    void OnFailed() { journal.push_back("failed"); }
    void OnSlowed() { journal.push_back("slowed"); }
    void OnActivated() { journal.push_back("activated"); }
    std::vector<std::string> journal;
};

class Analytics final : public IBoosterAnalytics {
public:
    void TrackBoosterEvent(std::string_view eventName, std::string_view bonusName) override {
        events.push_back(std::string(eventName) + " " + std::string(bonusName));
    }
    std::vector<std::string> events;
};

struct SlowerBoard {
    // The grid, the board and the warnings are each built from the one before, so their order of
    // declaration matters. The controller gets its level, modifier host and adverts before a test
    // can tick it.
    SlowerBoard() : grid(MakeGrid(4, 1)), board(std::make_shared<MechanicBoard>(grid)), warnings(board) {
        RegisterHandlers(dispatcher, events);
        controller->SetLevel({board, nullptr, dispatcher, analytics});
        controller->SetModifierHost(TimeModifierHost::Of(modifiers));
        controller->SetAdvertManager(adverts);
    }
    // With the default delay of 0 the slower stays in its cell after a paid use and can be touched
    // again; a positive delay takes it off the board.
    std::shared_ptr<AdFieldSlowerMechanic> Place(Vec2Int cell, int duration, int cooldown,
                                                 int respawnDelay = 0) {
        AdFieldSlowerMechanicData data;
        data.Duration = duration;
        data.Cooldown = cooldown;
        data.RespawnDelay = respawnDelay;
        auto slower = data.ToModel();
        slower->Position = cell;
        grid->Item(cell)->AddMechanic(slower);
        return slower;
    }
    // One level tick: the slowers on the board are ticked with the player's position, then the
    // shared countdowns once, then the spawn warnings. The spots are gathered into a vector first,
    // so a slower that leaves the board during its tick does not disturb the loop.
    void Step(Vec2Int player) {
        for (const auto& spot : grid->GetMechanicSpots<AdFieldSlowerMechanic>().ToVector())
            controller->Tick(spot.Mechanic, *grid, player, Frame);
        controller->Tick(Frame);
        warnings.TickBoard(Frame);
    }
    bool OnBoard(const std::shared_ptr<AdFieldSlowerMechanic>& slower) const {
        return grid->GetCellPosition(slower) != IQuillonGrid::NotFound;
    }
    ScriptedPlacement& Ad() { return *adverts->placement; }

    std::shared_ptr<QuillonGrid> grid;
    std::shared_ptr<MechanicBoard> board;
    std::shared_ptr<Core::Events::EventDispatcher> dispatcher =
        std::make_shared<Core::Events::EventDispatcher>();
    std::shared_ptr<SlowerEvents> events = std::make_shared<SlowerEvents>();
    std::shared_ptr<Analytics> analytics = std::make_shared<Analytics>();
    std::shared_ptr<FakeAdverts> adverts = std::make_shared<FakeAdverts>();
    TimeModifierList modifiers;
    PreSpawnerMechanicController warnings;
    std::shared_ptr<AdFieldSlowerMechanicController> controller =
        std::make_shared<AdFieldSlowerMechanicController>();
};

}  // namespace

TEST(AdFieldSlower, ATouchChangesNothingUntilTheAdPaysOut) {
    SlowerBoard level;
    auto slower = level.Place({1, 0}, 5, 5, 3);
    level.controller->Initialize();
    EXPECT_EQ(level.Ad().displays, 1);
    level.Step({1, 0});
    // The player is still in the cell and the ad is still open, so this second step must not ask
    // for another watch.
    level.Step({1, 0});
    EXPECT_EQ(level.Ad().watches, 1);
    EXPECT_TRUE(level.OnBoard(slower));
    EXPECT_TRUE(level.events->journal.empty());
    EXPECT_TRUE(level.analytics->events.empty());
    EXPECT_EQ(slower->CurrentState(), BoosterMechanic::State::Idle);

    // The payout itself does the work: the events, the analytics entry and the slow-down are all
    // there without another step.
    level.Ad().Finish(AdvertResult::Success);
    EXPECT_EQ(level.events->journal, (std::vector<std::string>{"slowed", "activated"}));
    EXPECT_EQ(level.analytics->events, (std::vector<std::string>{"bonus_activate AdFieldSlower"}));
    EXPECT_FALSE(level.OnBoard(slower));  // a respawn delay takes it off at the payout
    EXPECT_TRUE(level.controller->IsSlowing());
    // Both a moving bot and a hatch that spawns bots get the slower time scale.
    EXPECT_EQ(level.modifiers.ScaleFor(MosquitoBot()), QuillonGameContext::AdFieldSlowerTimeScale);
    EXPECT_EQ(level.modifiers.ScaleFor(HatchSpawner()), QuillonGameContext::AdFieldSlowerTimeScale);
    // The first display came from Initialize, and the payout brings the second.
    EXPECT_EQ(level.Ad().displays, 2);
}

// One way for an ad not to pay: whether the placement is ready, and how the watch ends if one
// starts.
struct FailCase {
    const char* name;
    bool ready;
    AdvertResult result;
};

class AdFieldSlowerFailure : public ::testing::TestWithParam<FailCase> {};

TEST_P(AdFieldSlowerFailure, AnAdThatDoesNotPayLeavesTheSlowerWhereItWas) {
    SlowerBoard level;
    auto slower = level.Place({1, 0}, 5, 5, 3);
    level.Ad().status = GetParam().ready ? AdvertStatus::Ready : AdvertStatus::Unready;
    level.Step({1, 0});
    // An unready placement may have no open watch to answer, so Finish is called only when one is
    // pending.
    if (level.Ad().pending) level.Ad().Finish(GetParam().result);
    // Standing on after the failure must not fail again, which is why the journal below holds a
    // single entry.
    level.Step({1, 0});
    EXPECT_EQ(level.events->journal, (std::vector<std::string>{"failed"}));
    EXPECT_TRUE(level.OnBoard(slower));
    EXPECT_EQ(slower->CurrentState(), BoosterMechanic::State::Idle);
    EXPECT_FALSE(level.controller->IsSlowing());
    // A failed ad starts no cooldown, so the player can try again at once.
    EXPECT_EQ(level.controller->RemainingCooldown(), 0.f);
    EXPECT_TRUE(level.analytics->events.empty());
}

// The names become part of the test names, where only letters, digits and underscores are allowed.
INSTANTIATE_TEST_SUITE_P(Cases, AdFieldSlowerFailure,
                         ::testing::Values(FailCase{"Dismissed", true, AdvertResult::Dismiss},
                                           FailCase{"Failed", true, AdvertResult::Failure},
                                           FailCase{"Unknown", true, AdvertResult::Unknown},
                                           FailCase{"NotReady", false, AdvertResult::Success}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(AdFieldSlower, AUseDuringTheCooldownFailsWithoutAnAd) {
    SlowerBoard level;
    level.Place({1, 0}, 5, 5);
    level.Step({1, 0});
    level.Ad().Finish(AdvertResult::Success);
    // Leaving the cell makes the next step a new touch. Only a few tenths of a second of the
    // five-second cooldown have passed by then, so the use fails and no second watch is opened.
    level.Step(Away);
    level.Step({1, 0});
    EXPECT_EQ(level.Ad().watches, 1);
    EXPECT_EQ(level.events->journal, (std::vector<std::string>{"slowed", "activated", "failed"}));
}

TEST(AdFieldSlower, TwoUsesTwoSecondsApartAddUpToOneSlowDown) {
    SlowerBoard level;
    level.Place({1, 0}, 5, 1);
    level.Step({1, 0});
    level.Ad().Finish(AdvertResult::Success);
    int ticks = 0;
    // Nineteen steps away and one back on the cell make 20 ticks, or 2 seconds, which is past the
    // one-second cooldown, so the second touch opens an ad.
    for (; ticks < 19; ++ticks) level.Step(Away);
    level.Step({1, 0});
    ++ticks;
    level.Ad().Finish(AdvertResult::Success);
    // The second payout adds its 5 seconds to the 3 still left, which gives 8 more and 10 in
    // total. The limit of 300 ticks ends the loop if the slow-down never does.
    while (level.controller->IsSlowing() && ticks < 300) {
        level.Step(Away);
        ++ticks;
    }
    EXPECT_NEAR(static_cast<float>(ticks) * Frame, 10.f, 0.15f);
    EXPECT_EQ(level.modifiers.Count(), 0u);
}

// The shared countdowns run once per level tick however many slowers lie on the board, and
// also while none does.
TEST(AdFieldSlower, TheSlowDownLastsItsDurationWithTwoOrNoSlowersOnTheBoard) {
    // With 0 the slowers stay on the board; with 100 a slower taken off at the payout does not
    // come back while the slow-down is measured.
    for (const int respawnDelay : {0, 100}) {
        SlowerBoard level;
        level.Place({1, 0}, 5, 5, respawnDelay);
        level.Place({3, 0}, 5, 5, respawnDelay);
        level.Step({1, 0});
        level.Ad().Finish(AdvertResult::Success);
        int ticks = 0;
        while (level.controller->IsSlowing() && ticks < 300) {
            level.Step(Away);
            ++ticks;
        }
        // Countdowns run once for each of two slowers would end after about 25 ticks, or 2.5
        // seconds, instead of 50 ticks.
        EXPECT_NEAR(static_cast<float>(ticks) * Frame, 5.f, 0.15f) << respawnDelay;
    }
}

TEST(AdFieldSlower, AFreeUseNeedsNoAdAndSetsEverySlowerBackToTheAdLook) {
    SlowerBoard level;
    auto first = level.Place({1, 0}, 5, 5);
    auto second = level.Place({3, 0}, 5, 5);
    std::vector<bool> looks;
    // Subscribed before the free state is set, so the list holds the change to free as well as the
    // change back.
    second->UpdateFreeState().Add([&](bool free) { looks.push_back(free); });
    first->SetFreeState(true);
    second->SetFreeState(true);
    level.controller->Initialize();
    // No ad is on offer while the slowers are free, so no display is counted.
    EXPECT_EQ(level.Ad().displays, 0);
    level.Step({1, 0});
    EXPECT_EQ(level.Ad().watches, 0);
    EXPECT_TRUE(level.controller->IsSlowing());
    EXPECT_FALSE(first->IsFree());
    // The second slower was never touched, yet it is told to go back to the ad look when the first
    // one's free use is spent.
    EXPECT_EQ(looks, (std::vector<bool>{true, false}));
}
