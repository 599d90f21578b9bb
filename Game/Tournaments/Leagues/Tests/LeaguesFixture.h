/*
 * Runs real leagues models against a local HTTP server, with the profile, queue and game state
 * held in memory. ConfigJson and Config build the tournament, Service plays the leaderboard
 * backend, and LeaguesFixture wires both to the managers. A typical test calls Running to get a
 * joined run, Finish to end it with a score, then ResultAction to carry on with the queued result.
 * Time moves only when a test steps the loop, so replies and tasks make progress inside Step and
 * StepUntil. Screens, windows, actions and analytics events are collected in members for the test
 * to inspect.
 */
#pragma once

#include <gtest/gtest.h>

#include <httplib.h>

#include <memory>
#include <string>
#include <vector>

#include "Core/Analytics/QAN.h"
#include "Core/Analytics/Testing/LoggedEvents.h"
#include "Core/Common/Time/TimeMachine.h"
#include "Core/Events/EventDispatcher.h"
#include "Core/Events/EventHandler.h"
#include "Core/Interface/ActionQueue/Testing/QueueFakes.h"
#include "Core/Interface/GameState/GameStateEvent.h"
#include "Core/Interface/GameState/IGameStateHolder.h"
#include "Core/Items/ItemManager.h"
#include "Core/Items/ItemTypes.h"
#include "Core/Items/Testing/MemoryItemProvider.h"
#include "Core/Json/Json.h"
#include "Core/Quorrel/RequestService.h"
#include "Core/Quorrel/ServerConfig.h"
#include "Core/Requirements/RequirementChecker.h"
#include "Core/Requirements/RequirementTypes.h"
#include "Core/Rewards/RewardManager.h"
#include "Core/Rewards/RewardTypes.h"
#include "Core/Testing/MemoryProfile.h"
#include "Engine/Device/Network.h"
#include "Engine/Log/LogCapture.h"
#include "Engine/Net/HttpClient.h"
#include "Engine/Net/Testing/LoopbackServer.h"
#include "Engine/Runtime/TestLoop.h"
#include "Game/Leaderboards/LeaderboardMachine.h"
#include "Game/Leaderboards/LeaderboardModel.h"
#include "Game/Leaderboards/LeaderboardServer.h"
#include "Game/Player/PlayerManager.h"
#include "Game/Score/ScoreInstaller.h"
#include "Game/Tournaments/Leagues/LeaguesActions.h"
#include "Game/Tournaments/Leagues/LeaguesInstaller.h"
#include "Game/Tournaments/Leagues/LeaguesManager.h"
#include "Game/Tournaments/Leagues/LeaguesModel.h"
#include "Game/Tournaments/Leagues/LeaguesRequirementChecker.h"

namespace LeaguesTesting {

using namespace Game::Tournaments;
using namespace Game::Tournaments::Leagues;
using Core::Interface::Items::ItemReference;

// Empty tags for game states. ConfigJson names them in "_updateState" and "_resultState", so a
// rename has to touch both places.
struct MetaState {};
struct CoreState {};

// The id is repeated as "Reference" in the reward packs of ConfigJson; if the two differ, the
// rewards no longer point at this item.
const ItemReference Coins("c0000000000000000000000000000001", "coins");
// Same id as "_reference" in ConfigJson. Config sets it on the parsed config and Make uses it for
// the default record, so that both name one tournament.
const TournamentReference Weekly("a0000000000000000000000000000001", "Leagues");

// Four leagues (only the third with a promotion reward), promotion at 3, demotion below 12;
// "low" plays leagues 1 and 2, "high" the others; the board rewards places 1 to 3 with 100
// coins.
inline std::string ConfigJson(const std::string& ladder = R"("_promotion":3,"_demotion":12)",
                              const std::string& ids = "1,2,3,4") {
    std::string leagues;
    int position = 0;
    // Cuts ids at the commas. For "1,2,3,4" the last pass finds no comma, takes the end as 7 and
    // moves start to 8, which ends the loop.
    for (std::size_t start = 0; start <= ids.size();) {
        auto end = ids.find(',', start);
        if (end == std::string::npos) end = ids.size();
        const std::string id = ids.substr(start, end - start);
        if (!leagues.empty()) leagues += ",";
        leagues += R"({"_id":)" + id;
        // The reward follows the position in the list, not the id: with "4,3,2,1" it goes to
        // league 2. A list of fewer than three ids has no promotion reward.
        if (++position == 3)
            leagues += R"(,"_reward":{"Entries":[{"Item":{"Pack":{"__type":"ConsumablePack",)"
                       R"("Reference":"c0000000000000000000000000000001","Amount":500}}}]})";
        leagues += "}";
        start = end + 1;
    }
    // Both segments use these same boards, so the segment a player lands in changes its id but not
    // the prizes. Size 15 on "board" just fits the 14 rivals of Service and the player.
    const std::string boards = R"("Boards":[
        {"__type":"LeaderboardConfig","ID":"board","Size":15,"Rewards":[{"__type":"TournamentReward",
          "Places":{"From":1,"To":3},"Reward":{"Entries":[{"Item":{"Pack":{"__type":"ConsumablePack",
          "Reference":"c0000000000000000000000000000001","Amount":100}}}]}}]},
        {"__type":"LeaderboardConfig","ID":"global","Size":20}])";
    // The two league conditions meet without gap or overlap: league 2 is "low", league 3 is
    // "high". The notification rows leave out global_start and global_crown, so the producer has
    // nothing for those keys. The midst row's delay of 999 has no effect on its time, since the
    // producer halves the countdown instead.
    return R"({"__type":"LeaguesConfig","_reference":"a0000000000000000000000000000001","_retention":4,
      "_timing":{"__type":"DurationTournamentTiming","Duration":7200},
      "_balance":{"LeaderboardSettings":{"Real":true,"Bots":false,"Refresh":600},
        "Segmentation":[
          {"__type":"TournamentSegment","ID":"low","GUID":"seg-low",
           "Requirements":[{"__type":"RequirementLeague","Operator":"<=","Value":2}],)" +
           boards + R"(},
          {"__type":"TournamentSegment","ID":"high","GUID":"seg-high",
           "Requirements":[{"__type":"RequirementLeague","Operator":">=","Value":3}],)" +
           boards + R"(}],
        "_leagues":[)" +
           leagues + "]," + ladder + R"(},
      "_visual":{"Leaderboard":"Tournaments/LeaderboardWindow","_updateState":"CoreState","_updateDelay":600,
        "_resultState":"MetaState",
        "_leaderScreen":"Leagues/LeadersWindow","_resultScreen":"Leagues/ResultWindow","_leagueScreen":"Leagues/LeagueWindow"},
      "_notifications":[
        {"_id":"league_start","_priority":1,"_delay":0,"_range":3600,"_title":"t.start","_text":"x.start"},
        {"_id":"league_midst","_priority":2,"_delay":999,"_range":600,"_title":"t.midst","_text":"x.midst"},
        {"_id":"league_crown","_priority":3,"_delay":600,"_range":300,"_title":"t.crown","_text":"x.crown"}]})";
}

// The polymorphic "__type" names can be resolved only once their types are registered, so this
// comes before parsing. Config calls it too, which lets a test parse a config without the fixture;
// repeated calls must therefore stay harmless.
inline void RegisterTypes() {
    Core::Items::ItemTypes::Register();
    Core::Requirements::RequirementTypes::Register();
    Core::Rewards::RewardTypes::Register();
    Game::Score::ScoreInstaller::RegisterTypes();
    LeaguesInstaller::RegisterTypes();
}

// Gives null when the catalog comes out empty or its first entry is not a LeaguesConfig, so a test
// can feed it a bad ladder or id list and check for rejection.
inline std::shared_ptr<LeaguesConfig> Config(const std::string& json = ConfigJson()) {
    RegisterTypes();
    auto catalog = Core::Json::Json::Deserialize<TournamentCatalog>(R"({"_tournaments":[)" + json + "]}");
    if (catalog.Tournaments().empty()) return nullptr;
    auto config = std::dynamic_pointer_cast<LeaguesConfig>(catalog.Tournaments()[0]);
    if (config) config->SetReference(Weekly);
    return config;
}

// The state is a plain public member, changed by ChangeState. It starts in MetaState, the state
// ConfigJson names for showing results.
class States final : public Core::Interface::GameState::IGameStateHolder {
public:
    std::shared_ptr<Core::Interface::GameState::IGameStateParams> Params() const override { return nullptr; }
    Core::Interface::GameState::StateType PrevState() const override { return {}; }
    Core::Interface::GameState::StateType CurrState() const override { return current; }
    Core::Interface::GameState::StateType current = Core::Interface::GameState::StateType::Of<MetaState>();
};

// The leaderboard service's stand-in: 14 rivals on "board" with 140, 130 ... 10 and four on
// "global" with 500 ... 200, the player's own score deciding its places; a late rival with
// `late` points joins "board" when set; `down` fails every request.
class Service {
public:
    Service()
        : _server(
              [this](httplib::Server& s) {
                  s.Post(R"(/leaderboard/.*)", [this](const httplib::Request&, httplib::Response& res) {
                      // Counted before the down check, so refused requests are included.
                      ++requests;
                      if (down) {
                          res.status = 503;
                          return;
                      }
                      std::string board;
                      // k = 1 gives 140 points and k = 14 gives 10. A player with 125 points
                      // therefore stands behind 140 and 130, in place 3.
                      for (int k = 1; k <= 14; ++k)
                          board += "\"o" + std::to_string(k) + "\":" + std::to_string(10 * (15 - k)) + ",";
                      // Zero means no late rival. With late at 135, the player with 125 points
                      // drops from place 3 to 4.
                      if (late > 0) board += "\"late\":" + std::to_string(late.load()) + ",";
                      // The player's entry closes the list, which is why the entries before it can
                      // end in a comma. Its score of 0 is a placeholder; the places come from the
                      // player's own score.
                      res.set_content(
                          R"({"id":"lb-1","tournament":"t","data":{"board":{)" + board +
                              R"("player":0},"global":{"g1":500,"g2":400,"g3":300,"g4":200,"player":0}},"users":{}})",
                          "application/json");
                  });
              },
              std::make_unique<httplib::Server>(), {"http", true}) {}
    std::string Url() const { return _server.Url(""); }
    // Atomic because httplib runs its handlers on worker threads while the test reads and writes
    // these from its own.
    std::atomic<int> requests = 0;
    std::atomic<int> late = 0;
    std::atomic<bool> down = false;

private:
    // Declared last on purpose of lifetime: the counters exist before the server can take a
    // request, and the server is destroyed before them. Moving it up would let a handler touch
    // dead members.
    Engine::Net::Testing::LoopbackServer _server;
};

// Leagues runs over the service's stand-in, a real reward manager, requirement checker and
// profile, with recorded analytics, queued actions, reward screens and windows.
class LeaguesFixture : public ::testing::Test {
protected:
    // Clock and network overrides are global, so they are set here and put back in TearDown to
    // keep tests independent. The managers are wired from the bottom up: profile and player first,
    // then server, leaderboards and rewards.
    void SetUp() override {
        RegisterTypes();
        Core::Common::TimeMachine::SetTimelapse(0);
        Engine::Device::Network::SetOverride(Engine::Device::Reachability::ViaLocalAreaNetwork);
        client = Engine::Net::HttpClient::Create();
        // Ties the client to the test loop, so that replies are handled while the loop is stepped;
        // the subscription has to be kept for as long as requests are expected.
        polling = client->AttachTo(loop.Loop());
        items->SetDispatcher(dispatcher);
        items->Register(coins);
        player->Set({.profileManager = profile});
        player->SetNickname("Me");
        auto servers = std::make_shared<Core::Quorrel::ServerConfig>(
            std::vector<Core::Quorrel::URLConfig>{{"Leaderboard", service.Url(), ""}},
            std::vector<Core::Quorrel::DomainConfig>{});
        server->Set({profile, player, servers, std::make_shared<Core::Quorrel::RequestService>(client), 10});
        leaderboards->Set({player, server, nullptr});
        // Checker and models share one profile, so the league stored there decides the segment of
        // a run.
        leagueChecker->SetProfile(profile);
        checker->Install<RequirementLeague>(leagueChecker);
        manager->SetPlayer(player);
        rewards->Set(profile, items, queue);
        // Records reward screens instead of showing them. It is set before Initialize, so screens
        // raised from then on land in the list.
        rewards->SetPresenter(
            [this](const Core::Rewards::RewardManager::ScreenPtr& screen) { screens.push_back(screen); });
        rewards->Initialize();
        logged.Watch(qan);
    }
    // Order matters: queued actions are terminated first, then the models are disposed while loop,
    // client and dispatcher still work. Listeners and polling go only after that.
    void TearDown() override {
        for (auto& [priority, action] : queue->queued) action->Terminate();
        queue->queued.clear();
        for (auto& model : made)
            if (!model->IsDisposed()) {
                model->SetMutex(false);
                // The disposal is a task that is not awaited here; the Step(3) below gives it
                // frames to finish before the models are released.
                model->Dispose().Forget();
            }
        Step(3);
        made.clear();
        for (const auto& handler : handlers) dispatcher->RemoveListener(handler);
        rewards->Dispose();
        polling.Reset();
        Engine::Device::Network::SetOverride(std::nullopt);
        Core::Common::TimeMachine::SetTimelapse(0);
    }

    // Subscribes an owner's declared handlers one by one. The handlers are kept in a list because
    // TearDown needs the same ones to remove them from the dispatcher.
    template <class T>
    void Listen(const std::shared_ptr<T>& owner) {
        std::shared_ptr<Core::Events::IEventHandlerOwner> handlerOwner = owner;
        handlerOwner->EventHandlerClass().ForEachTopDown([&](const Core::Events::HandleMethodInfo& method) {
            handlers.emplace_back(handlerOwner, "Project", method);
            dispatcher->AddListener(handlers.back());
        });
    }
    // Builds a wired run but does not initialise it, for tests that look at the earlier steps.
    // Passing a record from a former run lets a new model take up its stored state. The default
    // config is parsed anew on each call, so runs don't share one.
    std::shared_ptr<LeaguesModel> Make(std::shared_ptr<TournamentRecord> record = nullptr,
                                       std::shared_ptr<LeaguesConfig> config = Config()) {
        if (!record) record = std::make_shared<TournamentRecord>(Weekly, 1, TournamentRetention::KeepD30);
        auto model = std::make_shared<LeaguesModel>(std::move(config), std::move(record), nullptr);
        TournamentModel::Services services;
        services.Dispatcher = dispatcher;
        services.Checker = checker;
        services.Analytics = qan;
        services.Profile = profile;
        services.Leaderboards = leaderboards;
        services.Items = items;
        model->Set(services);
        // Filled by position: the order must follow the fields of LeaguesServices. This precedes
        // Listen, so an event reaching the model finds its services in place.
        model->SetLeagues({manager, rewards, states, queue});
        Listen(model);
        made.push_back(model);
        return model;
    }
    // A run initialised, initiated and activated, joined to the service's leaderboard.
    std::shared_ptr<LeaguesModel> Running(std::shared_ptr<TournamentRecord> record = nullptr) {
        auto model = Make(std::move(record));
        EXPECT_TRUE(model->Initialize());
        model->Initiate();
        model->Activate();
        // Joining needs a round trip to Service, so the leaderboard appears some frames after
        // Activate. With the service down the expectation fails, and such a test has to go through
        // Make.
        EXPECT_TRUE(StepUntil([&] { return model->Leaderboard() != nullptr; }));
        return model;
    }
    // The run ended with that score; true once its result action is queued.
    bool Finish(const std::shared_ptr<LeaguesModel>& model, std::int32_t score) {
        model->SetScore(score, std::nullopt, std::nullopt);
        // Taken after SetScore, so an action queued by the scoring itself is not mistaken for the
        // result.
        const auto before = queue->queued.size();
        model->Complete();
        // Waiting also stops when the run concludes, since a run may end without queueing
        // anything; the second size check then turns that into false.
        return StepUntil([&] { return queue->queued.size() > before || model->IsConcluded(); }) &&
               queue->queued.size() > before;
    }
    // Null for an index past the end or an action of another type. The action gets a window opener
    // that stores the window in windows and hands it back as its own lifecycle, so no real UI is
    // needed.
    std::shared_ptr<LeaguesResultAction> ResultAction(std::size_t index = 0) {
        if (index >= queue->queued.size()) return nullptr;
        auto action = std::dynamic_pointer_cast<LeaguesResultAction>(queue->queued[index].second);
        if (action)
            action->Set(rewards, [this](std::shared_ptr<Core::UI::WindowModel> window) {
                windows.push_back(window);
                return std::static_pointer_cast<Core::Interface::UI::IUILifecycle>(window);
            });
        return action;
    }
    void ChangeState(Core::Interface::GameState::StateType to) {
        // The holder changes before the event goes out, so a handler that asks it for the current
        // state already sees the new one.
        states->current = to;
        Core::Interface::GameState::GameStateEvent event(Core::Interface::GameState::GameStateEvent::CHANGED,
                                                         {}, to);
        dispatcher->Dispatch(event);
    }
    std::shared_ptr<LeaguesProfile> League() { return profile->Get<LeaguesProfile>(); }
    // Gives network traffic a chance before each loop step, so a reply that came in can be handled
    // in the same frame. Use it for a fixed number of frames and StepUntil when the test waits for
    // an outcome.
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) {
            client->Wait(5);
            loop.Step();
        }
    }
    template <class P>
    bool StepUntil(P predicate) {
        return Engine::Runtime::StepUntil(predicate, [&] {
            client->Wait(10);
            loop.Step();
        });
    }

    // Members are destroyed in reverse order, so the service outlives the client that calls it,
    // and the loop outlives both the client and its polling subscription.
    Service service;
    Engine::Runtime::TestLoop loop;
    Engine::Log::LogCapture log;
    std::shared_ptr<Engine::Net::HttpClient> client;
    Engine::Runtime::Subscription polling;
    std::shared_ptr<Core::Events::EventDispatcher> dispatcher =
        std::make_shared<Core::Events::EventDispatcher>();
    std::shared_ptr<Core::Testing::MemoryProfile> profile = std::make_shared<Core::Testing::MemoryProfile>();
    std::shared_ptr<Core::Items::ItemManager> items = std::make_shared<Core::Items::ItemManager>();
    std::shared_ptr<Core::Items::Testing::MemoryItemProvider> coins =
        std::make_shared<Core::Items::Testing::MemoryItemProvider>("Coins",
                                                                   std::vector<ItemReference>{Coins});
    std::shared_ptr<Core::Requirements::RequirementChecker> checker =
        std::make_shared<Core::Requirements::RequirementChecker>();
    std::shared_ptr<LeaguesRequirementChecker> leagueChecker = std::make_shared<LeaguesRequirementChecker>();
    std::shared_ptr<Game::Player::PlayerManager> player = std::make_shared<Game::Player::PlayerManager>();
    std::shared_ptr<Game::Leaderboards::LeaderboardServer> server =
        std::make_shared<Game::Leaderboards::LeaderboardServer>();
    std::shared_ptr<Game::Leaderboards::LeaderboardFactory> leaderboards =
        std::make_shared<Game::Leaderboards::LeaderboardFactory>();
    std::shared_ptr<LeaguesManager> manager = std::make_shared<LeaguesManager>();
    std::shared_ptr<States> states = std::make_shared<States>();
    // Keeps actions with their priority instead of running them; a test picks them out by index
    // and drives them itself.
    std::shared_ptr<Core::Interface::ActionQueue::Testing::RecordingQueue> queue =
        std::make_shared<Core::Interface::ActionQueue::Testing::RecordingQueue>();
    std::shared_ptr<Core::Rewards::RewardManager> rewards = std::make_shared<Core::Rewards::RewardManager>();
    Core::Analytics::Testing::LoggedEvents logged;
    std::shared_ptr<Core::Analytics::QAN> qan = std::make_shared<Core::Analytics::QAN>();
    std::vector<Core::Rewards::RewardManager::ScreenPtr> screens;
    std::vector<std::shared_ptr<Core::UI::WindowModel>> windows;
    // Holds on to the runs Make built until TearDown has disposed of them, even if the test
    // dropped its own pointer.
    std::vector<std::shared_ptr<LeaguesModel>> made;
    std::vector<Core::Events::EventHandler> handlers;
};

}  // namespace LeaguesTesting
