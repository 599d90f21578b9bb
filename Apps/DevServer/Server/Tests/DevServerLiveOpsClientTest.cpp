#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "Apps/DevServer/Server/DevServer.h"
#include "Core/Quorrel/Tests/LiveOpsHarness.h"
#include "Engine/Testing/TestPaths.h"

namespace {

// The game's live-ops client against the development server: the fixture manifest is
// installed, its content server this one.
class DevServerLiveOpsClientTest : public LiveOps::LiveOpsTest {};

TEST_F(DevServerLiveOpsClientTest, TheClientInstallsTheFixtureManifest) {
    Apps::DevServer::DevServerOptions options;
    options.port = 0;
    options.data = folder / "server";
    options.content = std::filesystem::path(GAME_SOURCE_DIR) / "Content" / "DevServer";
    Apps::DevServer::DevServer server(options);
    server.Start();

    Make(server.Url("/liveops"));
    Start();
    ASSERT_TRUE(Await([this] {
        const auto& campaigns = manager->Manifest()->LoadableCampaigns();
        return campaigns && !campaigns->empty() && !manager->IsLoading();
    }));
    const auto& manifest = *manager->Manifest();
    EXPECT_EQ(manifest.CDN(), server.Url("/cdn"));
    EXPECT_EQ(manifest.LoadableCampaigns()->size(), 2u);
    ASSERT_TRUE(manifest.ABTests());
    EXPECT_EQ(manifest.ABTests()->front()->ID(), "daily_quests_reward");
    ASSERT_NE(manifest.Parameters(), nullptr);
    EXPECT_TRUE(manifest.Parameters()->contains("daily_quests"));
    EXPECT_TRUE(StoredManifest().has_value());
}

}  // namespace
