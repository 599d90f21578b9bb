/*
 * Runs the live-ops client against a real server in the same process. Each test starts the server
 * on a data folder of its own scratch space, points the client at the server's address and waits
 * until loading has ended. The first test checks what a good manifest installs; the second arms a
 * fault beforehand and checks whether anything was installed.
 */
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
    // Port 0 lets the system pick a free port, so the address is asked for after Start.
    options.port = 0;
    options.data = folder / "server";
    options.content = std::filesystem::path(GAME_SOURCE_DIR) / "Content" / "DevServer";
    Apps::DevServer::DevServer server(options);
    server.Start();

    Make(server.Url("/liveops"));
    Start();
    ASSERT_TRUE(Await([this] {
        // The list can be null until a manifest is in, hence the test before empty().
        const auto& campaigns = manager->Manifest()->LoadableCampaigns();
        return campaigns && !campaigns->empty() && !manager->IsLoading();
    }));
    // Bound after the wait, so that it refers to the loaded manifest.
    const auto& manifest = *manager->Manifest();
    EXPECT_EQ(manifest.CDN(), server.Url("/cdn"));
    EXPECT_EQ(manifest.LoadableCampaigns()->size(), 4u)
        << "the season pass, the weekly tournament, the sprint races and the win streak";
    ASSERT_TRUE(manifest.ABTests());
    EXPECT_EQ(manifest.ABTests()->front()->ID(), "daily_quests_reward");
    // An ASSERT, since the next line dereferences the pointer.
    ASSERT_NE(manifest.Parameters(), nullptr);
    EXPECT_TRUE(manifest.Parameters()->contains("daily_quests"));
    EXPECT_TRUE(StoredManifest().has_value());
}

}  // namespace

namespace {

// A fault to arm and whether the client should hold campaigns once loading has ended.
struct ClientFault {
    const char* name;
    const char* fault;
    bool installed;
};

class DevServerClientFaultTest : public LiveOps::LiveOpsTest,
                                 public ::testing::WithParamInterface<ClientFault> {};

// Whatever the server is told to do with the manifest answers, every attempt of the client
// ends within its time limit, and only a whole manifest is installed.
TEST_P(DevServerClientFaultTest, TheLoadEndsAndKeepsOnlyAWholeManifest) {
    Apps::DevServer::DevServerOptions options;
    options.port = 0;
    options.data = folder / "server";
    options.content = std::filesystem::path(GAME_SOURCE_DIR) / "Content" / "DevServer";
    Apps::DevServer::DevServer server(options);
    server.Start();
    // A separate client arms the fault before the game's client starts, so its first request
    // already meets it.
    httplib::Client control("127.0.0.1", server.Port());
    auto armed = control.Post("/dev/faults", GetParam().fault, "application/json");
    ASSERT_TRUE(armed);
    ASSERT_EQ(armed->status, 200);

    Make(server.Url("/liveops"));
    Start();
    // Waiting for campaigns would never end in the rows that install nothing, so the wait goes by
    // a finished update instead.
    ASSERT_TRUE(Await([this] { return manager->LastUpdate() != 0 && !manager->IsLoading(); }));
    const auto& campaigns = manager->Manifest()->LoadableCampaigns();
    // A null list and an empty one both count as nothing installed.
    EXPECT_EQ(campaigns && !campaigns->empty(), GetParam().installed);
}

// Three spoiled answers in a row leave nothing installed, while after a single failure the client
// is expected to succeed on a further attempt. A delay of 0.2 seconds must still be accepted.
INSTANTIATE_TEST_SUITE_P(
    Faults, DevServerClientFaultTest,
    ::testing::Values(
        ClientFault{"Never", R"({"path":"/liveops/manifest","kind":"never","count":3})", false},
        ClientFault{"Status", R"({"path":"/liveops/manifest","kind":"status","count":3})", false},
        ClientFault{"Cut", R"({"path":"/liveops/manifest","kind":"cut","count":3})", false},
        ClientFault{"NotJson", R"({"path":"/liveops/manifest","kind":"notjson","count":3})", false},
        ClientFault{"LateOnce", R"({"path":"/liveops/manifest","kind":"late","seconds":0.2})", true},
        ClientFault{"FailsOnceThenAnswers", R"({"path":"/liveops","kind":"status","count":1})", true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
