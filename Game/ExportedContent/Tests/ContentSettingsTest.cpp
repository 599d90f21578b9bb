/*
 * Checks the lookup of content configurations by type name, and the events a tracker sends for a
 * campaign or a model. The settings are asked directly; the tracker is checked through the
 * analytics object it shares with the event log, which must be watching before the first Track
 * call.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "Core/Analytics/QAN.h"
#include "Core/Analytics/Testing/LoggedEvents.h"
#include "Game/ExportedContent/ContentSettings.h"
#include "Game/ExportedContent/Tests/ContentFixtures.h"

namespace Game::ExportedContent {
namespace {

TEST(ContentSettingsTest, AnswersFromTheAssetThenTheRuntimeEntries) {
    ContentSettings settings(
        {ContentConfiguration("LoadableBattlepass", "Battlepass", 3), ContentConfiguration("", "Plain", 1)});
    // The asset already has a Battlepass entry, so this one is not kept: Runtime holds just Late,
    // and the generation stays 3, not 9.
    settings.Add(ContentConfiguration("Other", "Battlepass", 9));
    settings.Add(ContentConfiguration("Late", "Late", 2));
    EXPECT_EQ(settings.Runtime().size(), 1u);
    EXPECT_EQ(settings.GetGeneration("Battlepass"), 3);
    EXPECT_EQ(settings.GetGeneration("Late"), 2);
    EXPECT_EQ(settings.GetGeneration("Unknown"), -1);
    EXPECT_EQ(settings.GetSupertype("Battlepass"), "LoadableBattlepass");
    // With an empty supertype the type name itself is the answer, as it is for a type that has no
    // entry.
    EXPECT_EQ(settings.GetSupertype("Plain"), "Plain");
    EXPECT_EQ(settings.GetSupertype("Unknown"), "Unknown");
    EXPECT_FALSE(settings.GetMinClientVersion("Unknown").empty());
}

// Turns the parameter list into a map for lookup by name; if a name is repeated, the last value
// stays.
std::map<std::string, std::string> Parameters(const Core::Analytics::Testing::LoggedEvent& event) {
    std::map<std::string, std::string> out;
    for (const auto& parameter : event.parameters) out[parameter.name] = parameter.value;
    return out;
}

TEST(ContentTrackerTest, SendsTheStepWithTheCampaignAndModelProperties) {
    Core::Analytics::Testing::LoggedEvents logged;
    auto qan = std::make_shared<Core::Analytics::QAN>();
    logged.Watch(qan);
    Testing::TestTracker tracker;
    tracker.SetQAN(qan);

    // Version 4 and generation 2, with a main phase that ended 10 seconds ago.
    auto campaign =
        Testing::MakeCampaign("c1", 4, -10, Core::Quorrel::QuorrelStatus::ACTIVE, "", "Battlepass", 2);
    Core::Quorrel::Campaign unbundled(std::string("c2"), std::string("Battlepass"), std::nullopt, 2, 4,
                                      std::nullopt, Core::Quorrel::QuorrelStatus::SUSPENDED, std::nullopt);
    // Tracking a bare campaign, with no model behind it, sends no content status.
    tracker.Track("received_in_manifest", unbundled);
    auto model = std::make_shared<Testing::TestModel>(campaign, std::make_shared<Testing::TestConfig>(),
                                                      std::make_shared<ContentRecord>("c1"));
    tracker.Track("activate", *model);

    ASSERT_EQ(logged.Events().size(), 2u);
    EXPECT_EQ(logged.Events()[0].name, "t_received_in_manifest");
    auto first = Parameters(logged.Events()[0]);
    EXPECT_EQ(first["campaign"], "c2");
    EXPECT_EQ(first["campaign_status"], "suspended");
    // Absence is tested with count, because operator[] would insert an empty value and hide the
    // difference.
    EXPECT_EQ(first.count("bundle"), 0u);
    EXPECT_EQ(first.count("status"), 0u);
    EXPECT_EQ(first["bundle_generation"], "2");
    EXPECT_EQ(first["bundle_version"], "4");

    auto second = Parameters(logged.Events()[1]);
    EXPECT_EQ(second["campaign"], "c1");
    EXPECT_EQ(second["campaign_status"], "active");
    EXPECT_EQ(second["type"], "Battlepass");
    // The model was never initialised and its record is new, so the status is still Unknown.
    EXPECT_EQ(second["status"], "Unknown");
    // The phase ended 10 seconds ago, but the timer is sent as 0, not -10.
    EXPECT_EQ(second["timer"], "0");
}

}  // namespace
}  // namespace Game::ExportedContent
