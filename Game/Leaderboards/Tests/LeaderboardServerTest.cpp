/*
 * Drives a LeaderboardServer end to end against a fake HTTP service and checks the requests it
 * sends, the answers it hands back, what it logs and what it stores in the profile. The fixture
 * wires client, test loop, profile and owner together, and its helpers pump client and loop by
 * hand until a task finishes. Network reachability and the clock shift are set through static
 * calls, so the fixture puts them back after each test. The last test builds its own stalling
 * service instead of using the fixture.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "Core/Common/Device/Constants.h"
#include "Core/Common/Time/TimeMachine.h"
#include "Core/Quorrel/RequestService.h"
#include "Core/Quorrel/ServerConfig.h"
#include "Core/Testing/MemoryProfile.h"
#include "Engine/Device/Network.h"
#include "Engine/Log/LogCapture.h"
#include "Engine/Net/HttpClient.h"
#include "Engine/Net/Testing/LoopbackServer.h"
#include "Engine/Runtime/TestLoop.h"
#include "Engine/Runtime/WorkerWait.h"
#include "Game/Leaderboards/ILeaderboardOwner.h"
#include "Game/Leaderboards/LeaderboardInstaller.h"
#include "Game/Leaderboards/LeaderboardRecord.h"
#include "Game/Leaderboards/LeaderboardServer.h"
#include "Game/Leaderboards/Tests/FakeService.h"
#include "Game/Player/PlayerManager.h"

using namespace Game::Leaderboards;
using Core::Common::TimeMachine;
using Engine::Tasks::Task;
using LeaderboardTesting::Service;

namespace {

// Stands in for the tournament. The fields are public so that a test can change them between
// calls: a second Owner with another campaign counts as another tournament. The countdown decides
// how long an answer is remembered, so 3600 gives an end an hour from now.
struct Owner final : ILeaderboardOwner {
    std::string campaign = "t1";
    std::string player = "me";
    std::int64_t countdown = 3600;
    std::string Campaign() const override { return campaign; }
    std::string PlayerID() const override { return player; }
    std::int64_t ActivateTimestamp() const override { return 0; }
    std::vector<std::string> Boards() const override { return {}; }
    std::int64_t Duration() const override { return countdown; }
    std::int64_t Countdown() const override { return countdown; }
    LeaderboardSettings Settings() const override { return {true, false, 60}; }
    std::shared_ptr<const ILeaderboardConfig> GetConfig(const std::string&) const override { return nullptr; }
};

// Runs each test with a new service, loop, profile and owner, and with a server already pointed at
// the service. Tests that need another address or an empty profile assign a new server, or a new
// profile and then a new server.
class LeaderboardServerTest : public ::testing::Test {
protected:
    // The polling subscription ties the client to the loop, so it is made after the client, and
    // the server comes last because Make hands it that client.
    void SetUp() override {
        LeaderboardInstaller::RegisterTypes();
        Engine::Device::Network::SetOverride(Engine::Device::Reachability::ViaLocalAreaNetwork);
        TimeMachine::SetTimelapse(0);
        client = Engine::Net::HttpClient::Create();
        polling = client->AttachTo(loop.Loop());
        server = Make(service.Url());
    }
    void TearDown() override {
        // Unconditional, because an ASSERT that fails between Hold and Release leaves the test
        // body early with the service still holding its answers.
        service.Release();
        server.reset();
        polling.Reset();
        client.reset();
        Engine::Device::Network::SetOverride(std::nullopt);
        TimeMachine::SetTimelapse(0);
    }

    // Builds a server around the current values of profile and client. A test that wants an empty
    // profile must therefore replace the member before calling this; otherwise the new server sees
    // whatever earlier servers stored. The url becomes the single "Leaderboard" entry, and an
    // empty one stands for a missing configuration.
    std::shared_ptr<LeaderboardServer> Make(const std::string& url, int attemptTimeout = 10) {
        auto servers = std::make_shared<Core::Quorrel::ServerConfig>(
            std::vector<Core::Quorrel::URLConfig>{{"Leaderboard", url, ""}},
            std::vector<Core::Quorrel::DomainConfig>{});
        auto player = std::make_shared<Game::Player::PlayerManager>();
        player->Set({.profileManager = profile});
        player->SetNickname("Nick");
        auto made = std::make_shared<LeaderboardServer>();
        made->Set({profile, player, servers, std::make_shared<Core::Quorrel::RequestService>(client),
                   attemptTimeout});
        return made;
    }

    // Pumps until the task ends and returns its result. A task that does not end in time fails the
    // expectation and yields T{}, which for a pointer looks like a failed call, so the expectation
    // is what tells the two apart.
    template <class T>
    T Run(Task<T> task) {
        EXPECT_TRUE(Finish(task));
        return task.IsCompleted() ? task.Result() : T{};
    }
    // Overload for tasks that carry no result; being no template, it is preferred for Task<>.
    void Run(Task<> task) { EXPECT_TRUE(Finish(task)); }
    template <class T>
    bool Finish(const Task<T>& task) {
        // Nothing moves by itself here: each round lets the client work on its transfers, then
        // steps the loop. The return value says whether the task completed before StepUntil gave
        // up.
        return Engine::Runtime::StepUntil([&] { return task.IsCompleted(); },
                                          [&] {
                                              client->Wait(20);
                                              loop.Step();
                                          });
    }

    Service service;
    Engine::Runtime::TestLoop loop;
    std::shared_ptr<Core::Testing::MemoryProfile> profile = std::make_shared<Core::Testing::MemoryProfile>();
    std::shared_ptr<Engine::Net::HttpClient> client;
    Engine::Runtime::Subscription polling;
    std::shared_ptr<LeaderboardServer> server;
    std::shared_ptr<Owner> owner = std::make_shared<Owner>();
};

}  // namespace

TEST_F(LeaderboardServerTest, SendsItsBodiesToItsPaths) {
    auto joined = Run(server->Insert(owner));
    ASSERT_TRUE(joined);
    EXPECT_EQ(joined->ID, "lb-1");
    auto data = std::make_shared<BoardData>();
    data->SetActualScore(12);
    auto global = std::make_shared<BoardData>();
    global->SetActualScore(-1);
    // The id holds a slash and a space on purpose: it has to arrive as one path segment,
    // "lb%2F1%20x". The -1 checks that a negative score is sent unchanged.
    ASSERT_TRUE(Run(server->Update(owner, "lb/1 x", {{"board", data}, {"global", global}})));
    ASSERT_TRUE(Run(server->Select(owner, "lb-1")));
    // An empty or blank id leaves the path without a last segment, and the user is then named by
    // the body alone.
    for (const char* id : {"", "  ", "lb-1"}) Run(server->Remove(owner, id));

    const auto seen = service.SeenSoFar();
    // One insert, one update, one select and three removes, recorded in the order they were run.
    ASSERT_EQ(seen.size(), 6u);
    EXPECT_EQ(seen[0].path, "/leaderboard/insert");
    EXPECT_EQ(seen[1].path, "/leaderboard/update/lb%2F1%20x");
    EXPECT_EQ(seen[2].path, "/leaderboard/select/lb-1");
    EXPECT_EQ(seen[3].path, "/leaderboard/remove");
    EXPECT_EQ(seen[4].path, "/leaderboard/remove");
    EXPECT_EQ(seen[5].path, "/leaderboard/remove/lb-1");
    for (const auto& each : seen) EXPECT_EQ(each.contentType, "application/json");
    EXPECT_EQ(seen[3].body, R"({"userId":"me"})");

    // Compact, in this order, with the player's identity as it is now.
    const auto insert = nlohmann::ordered_json::parse(seen[0].body);
    // Parsing into ordered_json keeps the key order and dump() writes no whitespace, so equality
    // with the raw body proves that the body was compact.
    EXPECT_EQ(seen[0].body, insert.dump());
    std::vector<std::string> keys;
    for (const auto& [key, value] : insert.items()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"tournament", "user", "data", "matchmaking", "timelapse",
                                              "timestamp", "useClientTimeAsServer"}));
    EXPECT_EQ(insert["tournament"], "t1");
    EXPECT_EQ(insert["user"], (nlohmann::ordered_json{{"id", "me"}, {"nickname", "Nick"}}));
    EXPECT_EQ(insert["data"], nlohmann::ordered_json::object());
    // A player's build never asks the service to take the client's clock; an admin build does
    // unless its time-warp preference says otherwise.
    EXPECT_EQ(insert["useClientTimeAsServer"], Core::Common::Constants::Admin() ? "true" : "false");
    // The tolerance covers the seconds that may pass between sending the request and this check.
    EXPECT_NEAR(insert["timestamp"].get<std::int64_t>(), TimeMachine::NowUnixSeconds(true), 5);
    EXPECT_EQ(nlohmann::ordered_json::parse(seen[1].body)["data"],
              (nlohmann::ordered_json{{"board", 12}, {"global", -1}}));

    // Each answer is remembered until the tournament ends.
    ASSERT_EQ(server->Profile()->Leaderboards().size(), 1u);
    const auto& info = server->Profile()->Leaderboards()[0];
    EXPECT_EQ(info.LeaderboardID(), "lb-1");
    EXPECT_EQ(info.TournamentID(), "t1");
    // The stored end is the time of the answer plus the owner's countdown of 3600.
    EXPECT_NEAR(info.Timestamp(), TimeMachine::NowUnixSeconds(true) + 3600, 5);
}

TEST_F(LeaderboardServerTest, CallsForAPendingTournamentShareItsAnswer) {
    // With answers held back, the insert is still pending when the next calls for t1 arrive, which
    // is the state this test is about.
    service.Hold();
    auto insert = server->Insert(owner);
    auto select = server->Select(owner, "lb-1");
    // This update joins the pending insert, so it sends no request of its own; its caller gets the
    // insert's answer.
    auto update = server->Update(owner, "lb-1", {});
    auto other = std::make_shared<Owner>();
    other->campaign = "t2";
    auto separate = server->Select(other, "lb-2");
    // The server is the only owner of its calls now.
    server.reset();
    // Waits on the request count instead of a task, since no task can finish while the service
    // holds. Two requests are expected for four calls: one for t1 and one for t2.
    ASSERT_TRUE(Engine::Runtime::StepUntil([&] { return service.SeenSoFar().size() == 2; },
                                           [&] {
                                               client->Wait(20);
                                               loop.Step();
                                           }));
    service.Release();
    auto joined = Run(insert);
    ASSERT_TRUE(joined);
    // Compares pointers: the joined calls return the very same object, not an equal copy.
    EXPECT_EQ(Run(select), joined);
    EXPECT_EQ(Run(update), joined);
    EXPECT_NE(Run(separate), joined);
    EXPECT_EQ(service.SeenSoFar().size(), 2u);
}

TEST_F(LeaderboardServerTest, TheFirstSelectAfterLaunchTakesThePreload) {
    const std::int64_t now = TimeMachine::NowUnixSeconds(true);
    profile->Get<LeaderboardProfile>()->Persist({"me", "t1", "lb-1", now + 7200}, now);
    // Set-up finds the stored running tournament and selects it ahead of time, which accounts for
    // the one request seen below.
    ASSERT_TRUE(Run(server->Setup()));
    ASSERT_EQ(service.SeenSoFar().size(), 1u);
    EXPECT_EQ(service.SeenSoFar()[0].path, "/leaderboard/select/lb-1");
    // Stores the record again with a known end, so that the timestamp check after the first select
    // does not depend on what the preload's answer left there.
    profile->Get<LeaderboardProfile>()->Persist({"me", "t1", "lb-1", now + 7200}, now);

    // An hour later, under another leaderboard id: still the preload, and nothing persisted.
    TimeMachine::SetTimelapse(3600);
    auto first = Run(server->Select(owner, "lb-other"));
    ASSERT_TRUE(first);
    EXPECT_EQ(service.SeenSoFar().size(), 1u);
    EXPECT_EQ(profile->Get<LeaderboardProfile>()->Leaderboards()[0].Timestamp(), now + 7200);
    // The preload is good for one select. The second goes to the service and raises the count from
    // 1 to 2.
    ASSERT_TRUE(Run(server->Select(owner, "lb-1")));
    EXPECT_EQ(service.SeenSoFar().size(), 2u);

    // A clock moved back more than a minute since the preload refuses it.
    for (const std::int64_t back : {-59, -61}) {
        // The preload has to be made on the unshifted clock, since the shift set afterwards is
        // measured against that moment.
        TimeMachine::SetTimelapse(0);
        Run(server->Preload({"me", "t1", "lb-1", now + 7200}));
        // Read after the preload, so that a request sent by the preload itself is not counted
        // against the select.
        const auto before = service.SeenSoFar().size();
        TimeMachine::SetTimelapse(back);
        ASSERT_TRUE(Run(server->Select(owner, "lb-1")));
        EXPECT_EQ(service.SeenSoFar().size(), before + (back < -60 ? 1 : 0)) << back;
    }
}

TEST_F(LeaderboardServerTest, SetUpWaitsAboutThreeSecondsForRunningTournamentsOnly) {
    const std::int64_t now = TimeMachine::NowUnixSeconds(true);
    constexpr std::int64_t Week = LeaderboardProfile::TTL;
    // One stored tournament, the network state, and the number of loop steps set-up may take.
    struct Case {
        const char* name;
        std::int64_t end;
        bool reachable;
        int minFrames, maxFrames;
    };
    // An ended tournament is not worth waiting for, and a running one holds set-up until its wait
    // runs out. Offline allows zero steps, so the task must already be complete when Setup
    // returns.
    for (const Case& c : {Case{"Ended", now - 100, true, 0, 5}, Case{"Running", now + 600, true, 170, 200},
                          Case{"Offline", now + 600, false, 0, 0}}) {
        profile = std::make_shared<Core::Testing::MemoryProfile>();
        server = Make(service.Url());
        auto stored = profile->Get<LeaderboardProfile>();
        // This record ended 100 seconds longer ago than the TTL and the next one 100 seconds less,
        // so they sit on either side of the limit. Set-up must drop the first and keep the second,
        // in the offline case too.
        stored->Persist({"me", "gone", "lb-gone", now - Week - 100}, now - Week - 100);
        stored->Persist({"me", "kept", "lb-kept", now - Week + 100}, now - Week + 100);
        stored->Persist({"me", "t", "lb", c.end}, c.end);
        Engine::Device::Network::SetOverride(c.reachable ? Engine::Device::Reachability::ViaLocalAreaNetwork
                                                         : Engine::Device::Reachability::NotReachable);
        // No preload answers while set-up runs.
        service.Hold();
        auto setup = server->Setup();
        int frames = 0;
        // Steps are counted by hand instead of using Run because their number is what is being
        // tested. The cap of 400 turns a set-up that never ends into a failed expectation instead
        // of a hang.
        while (!setup.IsCompleted() && frames < 400) {
            client->Wait(1);
            loop.Step();
            ++frames;
        }
        // Set-up reports success even though the held preload has not been answered. Result() is
        // read only once the task is complete.
        EXPECT_TRUE(setup.IsCompleted() && setup.Result()) << c.name;
        EXPECT_GE(frames, c.minFrames) << c.name;
        EXPECT_LE(frames, c.maxFrames) << c.name;
        std::vector<std::string> left;
        for (const auto& info : stored->Leaderboards()) left.push_back(info.LeaderboardID());
        EXPECT_EQ(left, (std::vector<std::string>{"lb-kept", "lb"})) << c.name;
        // Lets go of this case's request before the next case builds its server and holds again.
        service.Release();
    }
}

TEST_F(LeaderboardServerTest, FailuresYieldNullWithTheirMessages) {
    // One bad answer: the reply text and status, the start of the expected log line, and how many
    // requests the call may cost.
    struct Case {
        const char* name;
        std::string text;
        int status;
        std::string message;
        std::size_t requests;
    };
    const std::string big(10 * 1024 * 1024, 'x');
    // A reply with status 200 and an unusable body costs one request, because asking again is not
    // tried for it. Status 500 and 503 are tried three times before the call gives up. A null
    // "data" is treated like a missing one.
    const std::vector<Case> cases = {
        {"NoData", R"({"id":"lb-1"})", 200,
         "[Leaderboard] Select leaderboard t1: FAILURE - PARSE ERROR\n{\"id\":\"lb-1\"}", 1},
        {"NullData", R"({"id":"lb-1","data":null})", 200,
         "[Leaderboard] Select leaderboard t1: FAILURE - PARSE ERROR\n{\"id\":\"lb-1\",\"data\":null}", 1},
        {"Empty", "", 200, "[Leaderboard] Select leaderboard t1: FAILURE - EMPTY!", 1},
        {"NotJson", "<html>", 200, "[Leaderboard] Select leaderboard t1: FAILURE - PARSE ERROR\n<html>", 1},
        {"Truncated", R"({"id":"lb-1","data":{"bo)", 200,
         "[Leaderboard] Select leaderboard t1: FAILURE - PARSE ERROR\n{\"id\":\"lb-1\",\"data\":{\"bo", 1},
        {"ServerError", "oops", 500, "[Leaderboard] Select leaderboard t1: FAILURE - ERROR\n", 3},
        {"Unavailable", "down", 503, "[Leaderboard] Select leaderboard t1: FAILURE - ERROR\n", 3},
        {"Huge", big, 200, "[Leaderboard] Select leaderboard t1: FAILURE - PARSE ERROR\nxxx", 1},
    };
    for (const auto& c : cases) {
        server = Make(service.Url());
        service.Answer(c.text, c.status);
        // The service keeps its record across cases, so each case counts from here.
        const auto before = service.SeenSoFar().size();
        // Made anew for each case, so a line logged by an earlier case cannot satisfy this one.
        Engine::Log::LogCapture log;
        EXPECT_EQ(Run(server->Select(owner, "lb-1")), nullptr) << c.name;
        EXPECT_EQ(service.SeenSoFar().size() - before, c.requests) << c.name;
        bool found = false;
        for (const auto& line : log.Texts()) {
            // Searching backwards from position 0 can match only at the start, so this is a prefix
            // test that does not scan the rest of the line.
            if (line.rfind(c.message, 0) == 0) found = true;
            // Replies are cut before they reach the log.
            EXPECT_LT(line.size(), 4200u) << c.name;
        }
        EXPECT_TRUE(found) << c.name;
        // The profile is shared by all cases, so a failed answer that got stored would show up
        // here.
        EXPECT_TRUE(server->Profile()->Leaderboards().empty()) << c.name;
    }
}

TEST_F(LeaderboardServerTest, ARefusedConnectionIsAFailedTransfer) {
    Engine::Net::Testing::RefusingPort refusing;
    server = Make(refusing.Url(""));
    Engine::Log::LogCapture log;
    EXPECT_EQ(Run(server->Insert(owner)), nullptr);
    // One log line for the whole call, however many attempts were made.
    EXPECT_EQ(log.Count("[Leaderboard] Insert leaderboard t1: FAILURE - ERROR"), 1);
    // The queue entry went with it: the next call goes out again.
    server = Make(service.Url());
    EXPECT_NE(Run(server->Insert(owner)), nullptr);
}

TEST_F(LeaderboardServerTest, WithoutAnAddressNothingIsSent) {
    server = Make("");
    Engine::Log::LogCapture log;
    // A missing address is reported in the log, but set-up still succeeds, so the game can start
    // without leaderboards.
    EXPECT_TRUE(Run(server->Setup()));
    EXPECT_EQ(log.Count("[Leaderboard] No leaderboard server is configured"), 1);
    EXPECT_EQ(Run(server->Insert(owner)), nullptr);
    EXPECT_EQ(Run(server->Select(owner, "lb-1")), nullptr);
    EXPECT_EQ(Run(server->Update(owner, "lb-1", {})), nullptr);
    // Remove has no result to check; it is enough that the task completes without sending
    // anything.
    Run(server->Remove(owner, "lb-1"));
    EXPECT_TRUE(service.SeenSoFar().empty());
}

// An answer that never comes ends the call as a failed transfer, and the tournament's next
// call goes out.
TEST(LeaderboardServerSlowTest, AStalledServiceEndsTheCall) {
    LeaderboardInstaller::RegisterTypes();
    Engine::Runtime::TestLoop loop;
    auto client = Engine::Net::HttpClient::Create();
    auto polling = client->AttachTo(loop.Loop());
    // The handler below uses these four by reference, so they are declared before the server and
    // outlive it.
    std::atomic<int> calls{0};
    std::mutex mutex;
    std::condition_variable stop;
    bool stopping = false;
    Engine::Net::Testing::LoopbackServer stalled(
        [&](httplib::Server& s) {
            s.Post(R"(/leaderboard/.*)", [&](const httplib::Request&, httplib::Response& res) {
                // The first three requests stall, as many as one call attempts. The first insert
                // uses them all up, and the fourth request, from the second insert, is answered at
                // once.
                if (++calls <= 3) {
                    std::unique_lock lock(mutex);
                    stop.wait_for(lock, std::chrono::seconds(20), [&] { return stopping; });
                }
                res.set_content(R"({"id":"lb-1","data":{}})", "application/json");
            });
        },
        std::make_unique<httplib::Server>(), {"http", true});
    auto profile = std::make_shared<Core::Testing::MemoryProfile>();
    auto servers = std::make_shared<Core::Quorrel::ServerConfig>(
        std::vector<Core::Quorrel::URLConfig>{{"Leaderboard", stalled.Url(""), ""}},
        std::vector<Core::Quorrel::DomainConfig>{});
    auto server = std::make_shared<LeaderboardServer>();
    // The attempt timeout is 1 here instead of the fixture's 10, to keep the three stalled
    // attempts short. The player manager is null, so the server has to cope without one.
    server->Set({profile, nullptr, servers, std::make_shared<Core::Quorrel::RequestService>(client), 1});
    auto owner = std::make_shared<Owner>();
    // Same pumping as in the fixture, but with a limit of 60 seconds. That is above the 30 second
    // bound checked below, so a slow call fails on the bound and not on the pump.
    auto run = [&](Task<LeaderboardServer::Result> task) {
        EXPECT_TRUE(Engine::Runtime::StepUntil([&] { return task.IsCompleted(); },
                                               [&] {
                                                   client->Wait(20);
                                                   loop.Step();
                                               },
                                               std::chrono::seconds(60)));
        return task.IsCompleted() ? task.Result() : nullptr;
    };
    Engine::Log::LogCapture log;
    const auto started = std::chrono::steady_clock::now();
    // Without the attempt timeout the first stalled reply would arrive after 20 seconds with a
    // valid body and the insert would succeed; null shows that the attempts were cut off.
    EXPECT_EQ(run(server->Insert(owner)), nullptr);
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(30));
    EXPECT_EQ(log.Count("[Leaderboard] Insert leaderboard t1: FAILURE - ERROR"), 1);
    EXPECT_NE(run(server->Insert(owner)), nullptr);
    {
        // Set under the mutex and before the notify, so a handler cannot check the flag, miss the
        // wake-up and then sleep out its 20 seconds.
        std::lock_guard lock(mutex);
        stopping = true;
    }
    stop.notify_all();
    polling.Reset();
}
