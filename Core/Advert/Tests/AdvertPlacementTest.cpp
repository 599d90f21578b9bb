#include <gtest/gtest.h>

#include <optional>

#include "AdvertTesting.h"
#include "Core/Advert/AdvertPlacement.h"
#include "Core/Advert/BattlepassPlacement.h"
#include "Core/Advert/ExtraShelfPlacement.h"
#include "Core/Analytics/QAN.h"
#include "Core/Analytics/Testing/LoggedEvents.h"
#include "Core/Interface/Advert/AdvertResult.h"
#include "Core/Interface/Advert/AdvertStatus.h"
#include "Core/Json/Json.h"
#include "Engine/Tasks/Task.h"

namespace AdvertTests {
namespace {

using Core::Advert::AdvertJournalKeeper;
using Core::Interface::Advert::AdvertResult;
using Core::Interface::Advert::AdvertStatus;

// The expected event lines below spell this id out, so a change here must be made there too.
constexpr const char* Reward = "rewarded_level_reward";
constexpr const char* Win = "inter_level_win";

class AdvertPlacementTest : public ::testing::Test, public AdvertFixture {
protected:
    // The third placement has an empty ad unit, which gives the readiness test a placement that
    // exists but can't load an ad.
    void StartDefault(bool disabled = false) {
        Start({Placement(Reward, "Rewarded", AdvertType::Rewarded, "unit_rewarded"),
               Placement(Win, "Interstitial", AdvertType::Interstitial, "unit_inter"),
               Placement("rewarded_no_unit", "Rewarded", AdvertType::Rewarded, "")},
              disabled);
    }

    // Runs one watch to its end, stepping the loop with a bound.
    std::optional<AdvertResult> RunWatch(const std::string& id) {
        // The id must belong to an applied placement, since Get returns null for others. The bound
        // is 2000 steps of 0.05 s, or 100 s of loop time; a watch still running then yields
        // nullopt, which equals no AdvertResult and so fails the caller's comparison instead of
        // hanging the run.
        auto task = Get(id)->Watch();
        for (int i = 0; i < 2000 && !task.IsCompleted(); ++i) loop.Step(0.05f);
        if (!task.IsCompleted()) return std::nullopt;
        return task.Result();
    }
};

TEST_F(AdvertPlacementTest, PlacementsComeFromTheConfigurationByKind) {
    // The kind is registered before Start, because Start applies the configuration and the
    // placements are made there.
    manager->RegisterKind("ExtraShelf",
                          [](const AdvertPlacementConfig& config,
                             const std::shared_ptr<const Core::Advert::AdvertContext>& context) {
                              return std::make_shared<Core::Advert::AdvertPlacement>(config, context);
                          });
    // One entry has a kind that nobody registered and the last repeats the first id with another
    // type. Neither may stop the other entries from becoming placements.
    Start({Placement(Reward, "Rewarded", AdvertType::Rewarded, "unit_rewarded"),
           Placement("rewarded_extra_shelf", "ExtraShelf", AdvertType::Rewarded, "unit_rewarded"),
           Placement("strange", "NoSuchKind", AdvertType::Rewarded, "unit_rewarded"),
           Placement(Reward, "Interstitial", AdvertType::Interstitial, "unit_inter")});

    ASSERT_NE(Get(Reward), nullptr);
    EXPECT_EQ(Get(Reward)->AdvertType(), AdvertType::Rewarded) << "a taken id keeps its first placement";
    EXPECT_NE(Get("rewarded_extra_shelf"), nullptr);
    // A failed lookup must leave this pointer null, as the last check shows.
    std::shared_ptr<Core::Interface::Advert::IAdvertPlacement> none;
    EXPECT_FALSE(manager->TryGetPlacement("strange", none));
    EXPECT_FALSE(manager->TryGetPlacement("unknown", none));
    EXPECT_EQ(none, nullptr);
}

TEST_F(AdvertPlacementTest, AnExtraShelfEntryYieldsItsOwnRewardedPlacementWithItsSettings) {
    // The entries cover both ways to the special class. The second has the plain kind "Rewarded",
    // so its __type tag must decide; the third has no tag, so its PlacementType must. The third
    // also names no AdvertType and must still come out as rewarded.
    auto config = Core::Advert::AdvertConfig::FromJson(R"({"Placements": [
        {"ID": "rewarded_level_reward", "PlacementType": "Rewarded", "AdvertType": 0, "AdUnit": "unit_rewarded"},
        {"__type": "ExtraShelfPlacementConfig", "ID": "rewarded_extra_shelf", "PlacementType": "Rewarded",
         "AdvertType": 1, "AdUnit": "unit_rewarded", "BoardEmptySpacePercent": 0.25, "Duration": 30,
         "MoveToActivate": 4},
        {"ID": "rewarded_shelf_untagged", "PlacementType": "ExtraShelfPlacement", "AdUnit": "unit_rewarded"}]})");
    ASSERT_EQ(config.Placements.size(), 3u);
    // typeid on the dereferenced pointer compares the exact class; a dynamic cast would also
    // accept a derived configuration.
    EXPECT_EQ(typeid(*config.Placements[0]), typeid(AdvertPlacementConfig)) << "an untagged entry is plain";
    const std::string written = Core::Json::Json::Serialize(config);
    // The search text runs from the tag straight into the ID, so it also fixes the tag as the
    // first key of the object.
    EXPECT_NE(written.find(R"({"__type":"ExtraShelfPlacementConfig","ID":"rewarded_extra_shelf")"),
              std::string::npos)
        << written;
    EXPECT_EQ(written.find(R"("__type":"AdvertPlacementConfig")"), std::string::npos) << written;

    Start(config);
    std::vector<std::shared_ptr<Core::Advert::ExtraShelfPlacement>> shelves;
    for (const char* id : {"rewarded_extra_shelf", "rewarded_shelf_untagged"}) {
        auto shelf = std::dynamic_pointer_cast<Core::Advert::ExtraShelfPlacement>(Get(id));
        // This stops the test on null, as the next lines use the pointer and the checks after the
        // loop index both shelves.
        ASSERT_NE(shelf, nullptr) << id;
        EXPECT_EQ(shelf->AdvertType(), AdvertType::Rewarded) << id;
        shelves.push_back(shelf);
    }
    EXPECT_FLOAT_EQ(shelves[0]->BoardEmptySpacePercent(), 0.25f);
    EXPECT_EQ(shelves[0]->Duration(), 30);
    EXPECT_EQ(shelves[0]->MoveToActivate(), 4);
    EXPECT_EQ(shelves[1]->Duration(), 0) << "an untagged entry of the kind has default settings";

    // It plays as a plain rewarded placement.
    EXPECT_TRUE(shelves[0]->IsReady());
    EXPECT_EQ(RunWatch("rewarded_extra_shelf"), std::optional<AdvertResult>(AdvertResult::Success));
}

TEST_F(AdvertPlacementTest, ASeasonPassEntryYieldsItsOwnRewardedPlacement) {
    // As with the extra shelf, the first entry reaches its class through the tag, although its
    // kind is "Rewarded", and the second through its PlacementType.
    auto config = Core::Advert::AdvertConfig::FromJson(R"({"Placements": [
        {"__type": "BattlepassPlacementConfig", "ID": "rewarded_battlepass", "PlacementType": "Rewarded",
         "AdvertType": 1, "AdUnit": "unit_rewarded"},
        {"ID": "rewarded_battlepass_untagged", "PlacementType": "BattlepassPlacement", "AdvertType": 1,
         "AdUnit": "unit_rewarded"}]})");
    ASSERT_EQ(config.Placements.size(), 2u);
    EXPECT_NE(Core::Json::Json::Serialize(config).find(R"({"__type":"BattlepassPlacementConfig")"),
              std::string::npos);
    Start(config);
    for (const char* id : {"rewarded_battlepass", "rewarded_battlepass_untagged"}) {
        auto pass = std::dynamic_pointer_cast<Core::Advert::BattlepassPlacement>(Get(id));
        ASSERT_NE(pass, nullptr) << id;
        EXPECT_EQ(pass->AdvertType(), AdvertType::Rewarded) << id;
    }
    EXPECT_EQ(RunWatch("rewarded_battlepass"), std::optional<AdvertResult>(AdvertResult::Success));
}

TEST_F(AdvertPlacementTest, ReadinessNamesWhyNoAdCanShow) {
    StartDefault();
    // Starting from Unknown shows that IsReady writes the status also when it returns true.
    AdvertStatus status = AdvertStatus::Unknown;
    EXPECT_TRUE(Get(Reward)->IsReady(status));
    EXPECT_EQ(status, AdvertStatus::Ready);

    EXPECT_FALSE(Get("rewarded_no_unit")->IsReady(status));
    EXPECT_EQ(status, AdvertStatus::Unready);

    Engine::Device::Network::SetOverride(Engine::Device::Reachability::NotReachable);
    EXPECT_FALSE(Get(Reward)->IsReady(status));
    EXPECT_EQ(status, AdvertStatus::Offline);
    // The network is back before the watch starts, so the running watch is the one reason left for
    // not being ready.
    Engine::Device::Network::SetOverride(Engine::Device::Reachability::ViaLocalAreaNetwork);

    auto watch = Get(Reward)->Watch();
    // No step has run since Watch was called, so the placement must count as busy from the call
    // itself, not from the moment the ad appears.
    EXPECT_FALSE(Get(Reward)->IsReady(status));
    EXPECT_EQ(status, AdvertStatus::Progress);
    for (int i = 0; i < 2000 && !watch.IsCompleted(); ++i) loop.Step(0.05f);
    ASSERT_TRUE(watch.IsCompleted());
}

TEST_F(AdvertPlacementTest, WithAdsDisabledNoAdShows) {
    StartDefault(true);
    AdvertStatus status = AdvertStatus::Unknown;
    EXPECT_FALSE(Get(Reward)->IsReady(status));
    EXPECT_EQ(status, AdvertStatus::Disabled);
    // A watch with ads disabled still completes, so a waiting caller gets Failure. It sends no
    // events at all, not even DISPLAY.
    EXPECT_EQ(RunWatch(Reward), AdvertResult::Failure);
    EXPECT_TRUE(mediation->ShownAds().empty());
    EXPECT_TRUE(recorder->lines.empty());
}

TEST_F(AdvertPlacementTest, ASuccessfulWatchIsJournalledAndAnnouncedOnce) {
    StartDefault();
    EXPECT_EQ(RunWatch(Reward), AdvertResult::Success);
    // Comparing the whole list checks the order and also catches an event sent twice. SUCCESS
    // comes before DISPLAYED and is the one event that carries the count flag.
    EXPECT_EQ((std::vector<std::string>{"AdvertEvent.DISPLAY:rewarded_level_reward:Rewarded",
                                        "AdvertEvent.SUCCESS:rewarded_level_reward:Rewarded:count",
                                        "AdvertEvent.DISPLAYED:rewarded_level_reward:Rewarded"}),
              recorder->lines);
    EXPECT_EQ(journal->GetWatchCount(AdvertType::Rewarded), 1);

    // The placement has loaded its next ad; an interstitial counts under its own type.
    loop.StepFrames(3);
    EXPECT_EQ(RunWatch(Reward), AdvertResult::Success);
    EXPECT_EQ(RunWatch(Win), AdvertResult::Success);

    // The new keeper reads the stored journal: two rewarded watches and one interstitial, each
    // under its own type, and zero for a type never watched.
    AdvertJournalKeeper restarted;
    EXPECT_EQ(restarted.GetWatchCount(AdvertType::Rewarded), 2);
    EXPECT_EQ(restarted.GetWatchCount(AdvertType::Interstitial), 1);
    EXPECT_EQ(restarted.GetWatchCount(AdvertType::Banner), 0);
}

struct EndCase {
    Engine::Sdk::AdShowOutcome outcome;
    AdvertResult result;
};

class AdvertWatchEndTest : public AdvertPlacementTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(AdvertWatchEndTest, AWatchWithoutItsRewardWritesNoWatch) {
    StartDefault();
    // The script is set by ad unit, not by placement id, and must be in place before the watch
    // starts.
    mediation->ScriptShow("unit_rewarded", GetParam().outcome);
    EXPECT_EQ(RunWatch(Reward), GetParam().result);
    EXPECT_EQ(journal->GetWatchCount(AdvertType::Rewarded), 0);
    // DISPLAYED is sent here too, so it tells a listener that the watch is over, not that a reward
    // was earned.
    EXPECT_EQ((std::vector<std::string>{"AdvertEvent.DISPLAY:rewarded_level_reward:Rewarded",
                                        "AdvertEvent.DISPLAYED:rewarded_level_reward:Rewarded"}),
              recorder->lines);
}

INSTANTIATE_TEST_SUITE_P(Ends, AdvertWatchEndTest,
                         ::testing::Values(EndCase{Engine::Sdk::AdShowOutcome::Dismiss,
                                                   AdvertResult::Dismiss},
                                           EndCase{Engine::Sdk::AdShowOutcome::Fail, AdvertResult::Failure}));

// The reward of another ad unit, or one that arrives after the watch, is not this watch's.
TEST_F(AdvertPlacementTest, OnlyTheWatchsOwnRewardCallbackMakesASuccess) {
    StartDefault();
    // With a scripted dismissal the ad brings no reward of its own, so a Success could come only
    // from the foreign callback invoked below.
    mediation->ScriptShow("unit_rewarded", Engine::Sdk::AdShowOutcome::Dismiss);
    auto watch = Get(Reward)->Watch();
    Engine::Sdk::AdInfo other;
    other.adUnitId = "unit_inter";
    mediation->OnAdRewarded.Invoke(other, Engine::Sdk::AdReward{});
    for (int i = 0; i < 2000 && !watch.IsCompleted(); ++i) loop.Step(0.05f);
    ASSERT_TRUE(watch.IsCompleted());
    EXPECT_EQ(watch.Result(), AdvertResult::Dismiss);

    Engine::Sdk::AdInfo late;
    late.adUnitId = "unit_rewarded";
    // The unit is now the right one, but the watch has already ended: the count must stay 0 and
    // the events must stay at DISPLAY and DISPLAYED.
    mediation->OnAdRewarded.Invoke(late, Engine::Sdk::AdReward{});
    mediation->OnAdClosed.Invoke(late);
    EXPECT_EQ(journal->GetWatchCount(AdvertType::Rewarded), 0);
    EXPECT_EQ(recorder->lines.size(), 2u);
}

TEST_F(AdvertPlacementTest, DisplayWritesADisplayEntryAndTracksIt) {
    Core::Analytics::Testing::LoggedEvents logged;
    auto analytics = std::make_shared<Core::Analytics::QAN>();
    // Attached before Display is called, so that the event is seen.
    logged.Watch(analytics);
    Core::Advert::AdvertContext context;
    context.Mediation = mediation;
    context.Journal = journal;
    context.Dispatcher = dispatcher;
    context.Analytics = analytics;
    context.Segment = "payers";
    // Built directly instead of through the manager, because the context that Start makes has no
    // analytics and no segment. Start isn't needed: Display only records the status it is given
    // and plays no ad.
    auto placement = std::make_shared<Core::Advert::AdvertPlacement>(
        Placement(Reward, "Rewarded", AdvertType::Rewarded, "unit_rewarded"),
        std::make_shared<const Core::Advert::AdvertContext>(context));
    placement->Display(AdvertStatus::Offline);

    AdvertJournalKeeper restarted;
    ASSERT_EQ(restarted.Journal().Entries.size(), 1u);
    const auto& entry = restarted.Journal().Entries[0];
    EXPECT_FALSE(entry.Watch);
    EXPECT_EQ(entry.Placement, Reward);
    EXPECT_EQ(entry.Status, AdvertStatus::Offline);
    EXPECT_EQ(restarted.GetWatchCount(AdvertType::Rewarded), 0) << "a display is no watch";

    const auto events = logged.EventsNamed("advert_placement_display");
    ASSERT_EQ(events.size(), 1u);
    std::vector<std::string> parameters;
    // Joined as name=value in the order sent, so the comparison below checks the order of the
    // parameters as well as their values.
    for (const auto& parameter : events[0].parameters)
        parameters.push_back(parameter.name + "=" + parameter.value);
    EXPECT_EQ(parameters, (std::vector<std::string>{"placement=rewarded_level_reward", "segment=payers",
                                                    "ad_unit=unit_rewarded", "status=Offline"}));
}

// The manager is the only owner of its placements: dropping it during a watch lets the
// watch end from the mediation's callbacks without touching freed memory.
TEST_F(AdvertPlacementTest, AWatchOutlivesItsManager) {
    StartDefault();
    // The pointer from Get is a temporary and is gone after this line, so after the reset the test
    // holds only the task.
    auto watch = Get(Reward)->Watch();
    manager.reset();
    for (int i = 0; i < 2000 && !watch.IsCompleted(); ++i) loop.Step(0.05f);
    ASSERT_TRUE(watch.IsCompleted());
    EXPECT_EQ(watch.Result(), AdvertResult::Success);
}

// Torn down while an ad plays, the ad system ends the watch: no callback will reach it.
TEST_F(AdvertPlacementTest, DisposingTheManagerEndsARunningWatchAsAFailure) {
    StartDefault();
    auto watch = Get(Reward)->Watch();
    // These frames let the ad start, so that Dispose meets a watch in the middle of its ad.
    loop.StepFrames(3);
    manager->Dispose();
    // The watch must end within five steps because of Dispose itself, without waiting for the ad
    // to close.
    for (int i = 0; i < 5 && !watch.IsCompleted(); ++i) loop.Step();
    ASSERT_TRUE(watch.IsCompleted());
    EXPECT_EQ(watch.Result(), AdvertResult::Failure);
    // Runs one second past the full length of the ad, so its reward has had time to arrive;
    // without this wait a count of 0 would prove nothing.
    loop.StepSeconds(Engine::Sdk::AdMediation::DefaultAdDuration + 1.0);
    EXPECT_EQ(journal->GetWatchCount(AdvertType::Rewarded), 0) << "the late reward is not this watch's";
}

}  // namespace
}  // namespace AdvertTests
