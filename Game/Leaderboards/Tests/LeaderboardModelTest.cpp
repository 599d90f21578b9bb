/*
 * Drives LeaderboardModel through its factory against a local HTTP service, checking which
 * requests it sends and which scores and places it reports. Requests go through the model,
 * LeaderboardServer and the HTTP client, and the answers come back while the test steps the loop
 * by hand. Scores live in the shared LeaderboardRecord, which outlasts a model and wins over a
 * lower answer. Network reachability is a global override, so SetUp sets it and TearDown clears
 * it.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Core/Common/Time/TimeMachine.h"
#include "Core/Quorrel/RequestService.h"
#include "Core/Quorrel/ServerConfig.h"
#include "Core/Testing/MemoryProfile.h"
#include "Engine/Device/Network.h"
#include "Engine/Net/HttpClient.h"
#include "Engine/Runtime/TestLoop.h"
#include "Engine/Runtime/WorkerWait.h"
#include "Game/Leaderboards/ILeaderboardOwner.h"
#include "Game/Leaderboards/Leaderboard.h"
#include "Game/Leaderboards/LeaderboardConfig.h"
#include "Game/Leaderboards/LeaderboardInstaller.h"
#include "Game/Leaderboards/LeaderboardMachine.h"
#include "Game/Leaderboards/LeaderboardModel.h"
#include "Game/Leaderboards/LeaderboardRecord.h"
#include "Game/Leaderboards/LeaderboardServer.h"
#include "Game/Leaderboards/Tests/FakeService.h"
#include "Game/Player/PlayerManager.h"

using namespace Game::Leaderboards;
using Engine::Tasks::Task;
using Json = nlohmann::ordered_json;

namespace {

struct Owner final : ILeaderboardOwner {
    // Real players on, bots off, background refresh every 60 seconds.
    LeaderboardSettings settings{true, false, 60};
    std::vector<std::string> boards = {Leaderboard::BOARD};
    std::map<std::string, std::shared_ptr<const ILeaderboardConfig>> configs;
    std::string Campaign() const override { return "t1"; }
    std::string PlayerID() const override { return "me"; }
    std::int64_t ActivateTimestamp() const override { return 0; }
    std::vector<std::string> Boards() const override { return boards; }
    // Half the run is left, so a bot drawn at 100 gets a target of 50. The countdown never moves,
    // which holds bots at the 0 they start with.
    std::int64_t Duration() const override { return 7200; }
    std::int64_t Countdown() const override { return 3600; }
    LeaderboardSettings Settings() const override { return settings; }
    std::shared_ptr<const ILeaderboardConfig> GetConfig(const std::string& board) const override {
        auto it = configs.find(board);
        return it == configs.end() ? nullptr : it->second;
    }
};

// A leaderboard service of one leaderboard with two rivals; a sent score is kept, unless
// `lower` says the service lost it and keeps answering a lower one.
class Leaderboards {
public:
    explicit Leaderboards(LeaderboardTesting::Service& service) {
        service.Handle([this](const httplib::Request& req, httplib::Response& res) {
            // Held for the whole answer, so that two requests cannot change the scores at the same
            // time.
            std::lock_guard lock(mutex);
            const Json body = Json::parse(req.body);
            // A request without "data" changes nothing and still gets the full leaderboard back.
            const Json sent = body.value("data", Json::object());
            for (const auto& [board, score] : sent.items()) scores[board] = score.get<int>();
            Json data = Json::object();
            // Indexing a missing score creates it as 0, which is what the player has before any
            // score was sent. The rivals at 50 and 20 are the marks the tests use to work out
            // places.
            data["board"] = {{"rival", 50}, {"me", lower ? 1 : scores["board"]}, {"other", 20}};
            data["global"] = {{"top", 9000}};
            // The answer names the player "Old", so a test can tell that the local nickname
            // replaces it. The player is absent from "global", and the attributes are the one
            // source for that board.
            Json answer = {
                {"id", "lb-1"},
                {"tournament", "t1"},
                {"data", data},
                {"users", {{"me", {{"nickname", "Old"}}}, {"rival", {{"nickname", "R"}}}}},
                {"userAttributes", {{"me", {{"user_global_score", 777}, {"user_global_place", place}}}}}};
            res.set_content(answer.dump(), "application/json");
        });
    }
    std::mutex mutex;
    std::map<std::string, int> scores;
    bool lower = false;
    int place = 1500;
};

class LeaderboardModelTest : public ::testing::Test {
protected:
    // Builds from the bottom up: the client needs the loop for polling, the server needs the
    // client and the addresses, and the factory needs the finished server and machine.
    void SetUp() override {
        LeaderboardInstaller::RegisterTypes();
        Engine::Device::Network::SetOverride(Engine::Device::Reachability::ViaLocalAreaNetwork);
        client = Engine::Net::HttpClient::Create();
        polling = client->AttachTo(loop.Loop());
        player->Set({.profileManager = profile});
        player->SetNickname("Nick");
        servers = std::make_shared<Core::Quorrel::ServerConfig>(
            std::vector<Core::Quorrel::URLConfig>{{"Leaderboard", service.Url(), ""}},
            std::vector<Core::Quorrel::DomainConfig>{});
        server->Set({profile, player, servers, std::make_shared<Core::Quorrel::RequestService>(client)});
        machine->Set({player, nullptr, nullptr, nullptr});
        factory.Set({player, server, machine});
    }
    // Held answers are released first, in case a test stopped before doing so itself. Polling is
    // detached from the loop before the client goes away.
    void TearDown() override {
        service.Release();
        polling.Reset();
        client.reset();
        Engine::Device::Network::SetOverride(std::nullopt);
    }

    // Uses the owner and record the fixture holds at the time of the call, so a test swaps them
    // before calling. The cast is unchecked and relies on the factory making a LeaderboardModel.
    std::shared_ptr<LeaderboardModel> Model() {
        return std::static_pointer_cast<LeaderboardModel>(factory.Create(owner, record));
    }
    // Nothing progresses unless the client is polled and the loop stepped, so waiting means doing
    // both until the task completes. If it never does, the expectation fails and a default value
    // is returned, which reads as false for a refresh; Result() is not touched on an unfinished
    // task. Tasks without a value skip the return.
    template <class T>
    T Run(Task<T> task) {
        EXPECT_TRUE(Engine::Runtime::StepUntil([&] { return task.IsCompleted(); },
                                               [&] {
                                                   client->Wait(5);
                                                   loop.Step();
                                               }));
        if constexpr (!std::is_void_v<T>) return task.IsCompleted() ? task.Result() : T{};
    }
    // Paths in order of arrival, covering the whole test so far.
    std::vector<std::string> Paths() {
        std::vector<std::string> paths;
        for (const auto& seen : service.SeenSoFar()) paths.push_back(seen.path);
        return paths;
    }

    LeaderboardTesting::Service service;
    Leaderboards answers{service};
    Engine::Runtime::TestLoop loop;
    std::shared_ptr<Core::Testing::MemoryProfile> profile = std::make_shared<Core::Testing::MemoryProfile>();
    std::shared_ptr<Engine::Net::HttpClient> client;
    Engine::Runtime::Subscription polling;
    std::shared_ptr<Game::Player::PlayerManager> player = std::make_shared<Game::Player::PlayerManager>();
    std::shared_ptr<Core::Quorrel::ServerConfig> servers;
    std::shared_ptr<LeaderboardServer> server = std::make_shared<LeaderboardServer>();
    std::shared_ptr<LeaderboardMachine> machine = std::make_shared<LeaderboardMachine>();
    LeaderboardFactory factory;
    std::shared_ptr<Owner> owner = std::make_shared<Owner>();
    std::shared_ptr<LeaderboardRecord> record = std::make_shared<LeaderboardRecord>();
};

}  // namespace

TEST_F(LeaderboardModelTest, ANewRecordJoinsThenSendsItsScoresWithEveryUpdate) {
    auto model = Model();
    // Set before joining, so the score exists in the record alone when the first answer arrives.
    model->SetActualScore(Leaderboard::BOARD, 30);
    EXPECT_EQ(model->GetActualPlace(Leaderboard::BOARD), 0) << "no leaderboard yet";
    EXPECT_TRUE(Run(model->Refresh()));
    EXPECT_EQ(record->ID(), "lb-1");
    EXPECT_EQ(record->PlayerID(), "me");
    // The record's score wins over the service's 0 and the board re-sorts.
    EXPECT_EQ(model->GetActualScore(Leaderboard::BOARD), 30);
    // Order is rival 50, me 30, other 20.
    EXPECT_EQ(model->GetActualPlace(Leaderboard::BOARD), 2);
    EXPECT_EQ(model->GetLeaderboard()->GetUser("me")->Nickname, "Nick");
    // "global" does not list the player: its place comes from the attributes, capped.
    EXPECT_EQ(model->GetActualScore(Leaderboard::GLOBAL), 777);
    // The service says 1500, and 999 is the highest place reported; 998 further down passes
    // unchanged.
    EXPECT_EQ(model->GetActualPlace(Leaderboard::GLOBAL), 999);

    // 30 + 40 = 70 passes the rival's 50, and the place changes at once, without a request.
    model->AddActualScore(Leaderboard::BOARD, 40);
    EXPECT_EQ(model->GetActualPlace(Leaderboard::BOARD), 1);
    answers.place = 998;
    EXPECT_TRUE(Run(model->Refresh()));
    EXPECT_EQ(Paths(), (std::vector<std::string>{"/leaderboard/insert", "/leaderboard/update/lb-1"}));
    // The 777 learned from the attributes is sent back along with the board score. Json keeps
    // insertion order, so the order of the keys matters in this comparison.
    EXPECT_EQ(Json::parse(service.SeenSoFar()[1].body)["data"], (Json{{"board", 70}, {"global", 777}}));
    EXPECT_EQ(model->GetActualPlace(Leaderboard::GLOBAL), 998);
}

TEST_F(LeaderboardModelTest, AfterARestartTheFirstRefreshSelectsAndOfflineScoresGoWithTheNextUpdate) {
    // Stands in for a restart: a record that already has an id makes the model count as joined,
    // and its first request is a select instead of an insert.
    record->Initialize("me", *Leaderboard::Parse(R"({"id":"lb-1","data":{}})"));
    auto model = Model();
    EXPECT_TRUE(model->IsJoined());
    EXPECT_TRUE(Run(model->Refresh()));
    Engine::Device::Network::SetOverride(Engine::Device::Reachability::NotReachable);
    // The service knows 0 for the player, so adding 60 offline gives 60. The failed refresh must
    // not lose it.
    model->AddActualScore(Leaderboard::BOARD, 60);
    EXPECT_FALSE(Run(model->Refresh()));
    EXPECT_EQ(model->GetActualScore(Leaderboard::BOARD), 60);
    Engine::Device::Network::SetOverride(Engine::Device::Reachability::ViaLocalAreaNetwork);
    answers.lower = true;
    EXPECT_TRUE(Run(model->Refresh()));
    // The offline attempt left no trace at the service, so there are two paths for three
    // refreshes.
    EXPECT_EQ(Paths(), (std::vector<std::string>{"/leaderboard/select/lb-1", "/leaderboard/update/lb-1"}));
    EXPECT_EQ(Json::parse(service.SeenSoFar()[1].body)["data"]["board"], 60);
    // The service answered 1: the record's 60 stands, first place.
    EXPECT_EQ(model->GetLeaderboard()->GetPlayerScore(Leaderboard::BOARD), 60);
    EXPECT_EQ(model->GetActualPlace(Leaderboard::BOARD), 1);
}

TEST_F(LeaderboardModelTest, TheShownLeaderboardChangesOnlyAtAFlush) {
    auto model = Model();
    ASSERT_TRUE(Run(model->Refresh()));
    // Makes the first answer the shown leaderboard; from here on a new answer waits in
    // LeaderboardUpdate().
    model->FlushLeaderboard();
    const auto shown = model->GetLeaderboard();
    ASSERT_TRUE(Run(model->Refresh()));
    // These compare pointers: the second refresh produced a new object, while the shown one is
    // still the same object.
    EXPECT_EQ(model->GetLeaderboard(), shown);
    EXPECT_NE(model->LeaderboardUpdate(), shown);
    // The score is written to both leaderboards, and 100 beats the rival's 50 in each.
    model->SetActualScore(Leaderboard::BOARD, 100);
    EXPECT_EQ(shown->GetPlayerPlace(Leaderboard::BOARD), 1) << "the shown board moves with the score";
    EXPECT_EQ(model->LeaderboardUpdate()->GetPlayerPlace(Leaderboard::BOARD), 1);
    // Brings the visual score and place up to the actual ones for this board, without swapping the
    // leaderboard.
    model->FlushBoardScore(Leaderboard::BOARD);
    EXPECT_EQ(model->GetVisualScore(Leaderboard::BOARD), 100);
    EXPECT_EQ(model->GetVisualPlace(Leaderboard::BOARD), 1);
    model->FlushLeaderboard();
    EXPECT_EQ(model->GetLeaderboard(), model->LeaderboardUpdate());
}

TEST_F(LeaderboardModelTest, RealPlayersBotsOrBoth) {
    owner->configs[Leaderboard::BOARD] = std::make_shared<LeaderboardConfig>(
        Leaderboard::BOARD, 5,
        std::make_shared<LeaderboardBotsSettings>(
            false,
            std::vector<LeaderboardBotConfig>{{BotType::Calm, 10, Core::Common::RangeInt(100, 100), 1}}));
    struct Case {
        const char* name;
        bool real, bots, configured, failing;
        bool refreshed;
        std::size_t entries, requests;
        int place;
    };
    // The bots start at 0, level with the player, who ranks first on a tie.
    for (const Case& c : {Case{"Both", true, true, true, false, true, 5, 1, 3},
                          Case{"BothButTheRequestFails", true, true, true, true, false, 0, 3, 0},
                          Case{"BotsOnly", false, true, true, false, true, 5, 0, 1},
                          Case{"NoAddressCountsRealAsOff", true, true, false, false, true, 5, 0, 1},
                          Case{"Neither", false, false, true, false, false, 0, 0, 0}}) {
        owner->settings = LeaderboardSettings(c.real, c.bots, 60);
        // A used record would still hold an id and bots, turning the insert into a select and
        // carrying bots from one case into the next.
        record = std::make_shared<LeaderboardRecord>();
        server = std::make_shared<LeaderboardServer>();
        // An empty address is how a case says that the service is not configured.
        auto urls = std::make_shared<Core::Quorrel::ServerConfig>(
            std::vector<Core::Quorrel::URLConfig>{{"Leaderboard", c.configured ? service.Url() : "", ""}},
            std::vector<Core::Quorrel::DomainConfig>{});
        server->Set({profile, player, urls, std::make_shared<Core::Quorrel::RequestService>(client)});
        factory.Set({player, server, machine});
        if (c.failing) service.Answer("down", 503);
        // The service's list grows across the cases, so requests are counted as differences.
        const auto before = service.SeenSoFar().size();
        auto model = Model();
        EXPECT_EQ(Run(model->Refresh()), c.refreshed) << c.name;
        EXPECT_EQ(service.SeenSoFar().size() - before, c.requests) << c.name;
        const auto leaderboard = model->GetLeaderboard();
        const auto* board = leaderboard ? leaderboard->GetBoard(Leaderboard::BOARD) : nullptr;
        EXPECT_EQ(board ? board->Scores().size() : 0u, c.entries) << c.name;
        EXPECT_EQ(model->GetActualPlace(Leaderboard::BOARD), c.place) << c.name;
        // Cleanup asks the service only when real players are used (three attempts at a failing one).
        const auto sent = service.SeenSoFar().size();
        Run(model->Cleanup(true));
        EXPECT_EQ(service.SeenSoFar().size() - sent, c.real && c.configured ? (c.failing ? 3u : 1u) : 0u)
            << c.name;
        Leaderboards reset(service);
    }
}

TEST_F(LeaderboardModelTest, InitializeRetriesThenRefreshesInTheBackgroundUntilDisposed) {
    Engine::Device::Network::SetOverride(Engine::Device::Reachability::NotReachable);
    owner->settings = LeaderboardSettings(true, false, 60);
    auto model = Model();
    auto initialize = model->Initialize();
    // Offline, Initialize keeps waiting instead of completing or giving up, and it sends nothing.
    loop.StepSeconds(12);
    EXPECT_TRUE(service.SeenSoFar().empty());
    Engine::Device::Network::SetOverride(Engine::Device::Reachability::ViaLocalAreaNetwork);
    // Once the network is back the pending call finishes by itself, with a single request.
    Run(initialize);
    EXPECT_EQ(service.SeenSoFar().size(), 1u);
    // A minute of game time later the background refresh updates.
    ASSERT_TRUE(Engine::Runtime::StepUntil([&] { return service.SeenSoFar().size() == 2; },
                                           [&] {
                                               client->Wait(1);
                                               loop.Step(0.5f);
                                           }));
    EXPECT_EQ(service.SeenSoFar()[1].path, "/leaderboard/update/lb-1");
    // Disposed, and its owner gone: nothing more is sent, and a refresh in flight lands safely.
    service.Hold();
    auto inFlight = model->Refresh();
    model->Dispose();
    owner.reset();
    model.reset();
    service.Release();
    EXPECT_TRUE(Run(inFlight));
    const auto sent = service.SeenSoFar().size();
    // 130 seconds cover two refresh intervals, so a background loop that survived Dispose would
    // show up as extra requests.
    loop.StepSeconds(130, 0.5f);
    EXPECT_EQ(service.SeenSoFar().size(), sent);
}
