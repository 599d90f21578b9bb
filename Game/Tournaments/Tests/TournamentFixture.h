/*
 * Builds the shared surroundings of the tournament tests: real service objects around one event
 * dispatcher, an in-memory profile and a config read from JSON. A test asks for a model, which is
 * given those services, has its handlers added to the dispatcher and is listed for disposal at
 * teardown. Events sent by a test or a model then reach every listener through that dispatcher,
 * and analytics land in a log the tests can query. Time and network state are set through static
 * calls rather than on the fixture's objects, so setup and teardown both put them back.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Core/Analytics/QAN.h"
#include "Core/Analytics/Testing/LoggedEvents.h"
#include "Core/Common/Time/TimeMachine.h"
#include "Core/Events/EventDispatcher.h"
#include "Core/Events/EventHandler.h"
#include "Core/Events/HandlerTable.h"
#include "Core/Events/HandlesEvents.h"
#include "Core/Items/ItemManager.h"
#include "Core/Items/ItemTypes.h"
#include "Core/Json/Json.h"
#include "Core/Requirements/RequirementChecker.h"
#include "Core/Requirements/RequirementTypes.h"
#include "Core/Rewards/RewardTypes.h"
#include "Core/Testing/MemoryProfile.h"
#include "Engine/Device/Network.h"
#include "Engine/Log/LogCapture.h"
#include "Engine/Runtime/TestLoop.h"
#include "Game/Leaderboards/LeaderboardMachine.h"
#include "Game/Leaderboards/LeaderboardModel.h"
#include "Game/Player/PlayerManager.h"
#include "Game/Score/ScoreInstaller.h"
#include "Game/Tournaments/TournamentConfig.h"
#include "Game/Tournaments/TournamentEvent.h"
#include "Game/Tournaments/TournamentInstaller.h"
#include "Game/Tournaments/TournamentModel.h"

namespace TournamentTesting {

using namespace Game::Tournaments;
using Core::Interface::Items::ItemReference;

// The GUID is repeated as _scoreReference in the JSON of Config. If the two differ, packs of this
// item no longer count as score.
const ItemReference Score("5c000000000000000000000000000001", "t_score");
const ItemReference Coins("c0000000000000000000000000000001", "coins");
// The GUID matches _reference in the JSON of Config. Tests also spell it out in expected log
// lines, where run 1 appears as the GUID followed by _1.
const TournamentReference Weekly("a0000000000000000000000000000001", "Weekly");

// A bots-only tournament of one segment with a "Board" of 10 and a "Global" of 5; two score
// configs name the same item.
inline std::shared_ptr<TournamentConfig> Config(const std::string& timing = "") {
    // Registration comes before the JSON is read, because the entries below name their classes by
    // "__type". Config runs many times in one test process, so these calls are repeated each time.
    Core::Items::ItemTypes::Register();
    Core::Requirements::RequirementTypes::Register();
    Core::Rewards::RewardTypes::Register();
    Game::Score::ScoreInstaller::RegisterTypes();
    TournamentInstaller::RegisterTypes();
    // The timing text is spliced into the object as it stands. It must be empty or a whole member
    // with its trailing comma, such as "_timing":{...}, or the JSON no longer parses.
    auto config = std::make_shared<TournamentConfig>(Core::Json::Json::Deserialize<TournamentConfig>(
        R"({"_reference":"a0000000000000000000000000000001","_retention":4,)" + timing +
        R"("_balance":{"LeaderboardSettings":{"Real":false,"Bots":true,"Refresh":60},
          "ScoreConfigs":[
            {"__type":"GameplayScoreConfig","_id":"s1","_scoreReference":"5c000000000000000000000000000001"},
            {"__type":"GameplayScoreConfig","_id":"s2","_scoreReference":"5c000000000000000000000000000001"}],
          "Segmentation":[{"__type":"TournamentSegment","ID":"all","GUID":"g1","Boards":[
            {"__type":"LeaderboardConfig","ID":"Board","Size":10,
             "BotsSettings":{"Bots":[{"Type":"Calm","Amount":6,"Target":{"From":100,"To":900},"Step":10},
                                     {"Type":"Rush","Amount":3,"Target":{"From":900,"To":990},"Step":10}]},
             "Rewards":[{"__type":"TournamentReward","Places":{"From":1,"To":3}}]},
            {"__type":"LeaderboardConfig","ID":"Global","Size":5}]}]}})"));
    // The JSON holds only the GUID. The full reference adds the name, which shows up in expected
    // values such as "Weekly_1".
    config->SetReference(Weekly);
    return config;
}

// Every tournament event, as "TYPE".
class Recorder : public Core::Events::HandlesEvents<Recorder> {
public:
    // One method serves all six types, so the lines keep the order in which the events arrived and
    // a test can compare the whole sequence.
    static void DeclareHandlers(Core::Events::HandlerTable<Recorder>& t) {
        for (const char* type :
             {TournamentEvent::INSTANCED, TournamentEvent::INITIATED, TournamentEvent::ACTIVATED,
              TournamentEvent::COMPLETED, TournamentEvent::CONCLUDED, TournamentEvent::DESTROYED})
            t.On(type, &Recorder::Record);
    }
    void Record(TournamentEvent& event) { lines.push_back(event.Type()); }
    std::vector<std::string> lines;
};

// Models over a real item manager, requirement checker and bots-only leaderboards, with
// recorded analytics and a reachable network.
class TournamentFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // A test that moves the clock would otherwise shift the time seen by the next one.
        Core::Common::TimeMachine::SetTimelapse(0);
        Engine::Device::Network::SetOverride(Engine::Device::Reachability::ViaLocalAreaNetwork);
        items->SetDispatcher(dispatcher);
        player->Set({.profileManager = profile});
        player->SetNickname("Me");
        machine->Set({player, nullptr, nullptr, nullptr});
        leaderboards->Set({player, nullptr, machine});
        // Watching starts before a test can make a model, so even a model's first events are in
        // the log.
        logged.Watch(qan);
        Listen(recorder);
    }
    // Disposal is only started in the loop, since Dispose gives back something to wait for. The
    // two frames let it advance while the services and listeners still exist. The listeners go
    // after that, so events sent during disposal are still delivered.
    void TearDown() override {
        for (auto& model : made)
            if (!model->IsDisposed()) model->Dispose().Forget();
        loop.StepFrames(2);
        made.clear();
        for (const auto& handler : handlers) dispatcher->RemoveListener(handler);
        Engine::Device::Network::SetOverride(std::nullopt);
        Core::Common::TimeMachine::SetTimelapse(0);
    }

    // Adds each handler method that the owner's class declares, whether the owner is a model, a
    // recorder or a small struct in a test. The handler is kept as well, because teardown needs
    // the same one to remove it.
    template <class T>
    void Listen(const std::shared_ptr<T>& owner) {
        std::shared_ptr<Core::Events::IEventHandlerOwner> handlerOwner = owner;
        handlerOwner->EventHandlerClass().ForEachTopDown([&](const Core::Events::HandleMethodInfo& method) {
            handlers.emplace_back(handlerOwner, "Project", method);
            dispatcher->AddListener(handlers.back());
        });
    }
    // Each call fills a new struct with the same shared objects, so all models of one test see the
    // same items, profile and leaderboards.
    TournamentModel::Services Services() {
        TournamentModel::Services services;
        services.Dispatcher = dispatcher;
        services.Checker = checker;
        services.Analytics = qan;
        services.Profile = profile;
        services.Leaderboards = leaderboards;
        services.Items = items;
        return services;
    }
    // Gives a model that is wired but not initialised. The default config is built anew on each
    // call, so changing one model's config leaves others alone; pass the same config to share it.
    // The default record is made directly with number 1 and does not come from the profile.
    std::shared_ptr<TournamentModel> Make(std::shared_ptr<TournamentRecord> record = nullptr,
                                          std::shared_ptr<TournamentConfig> config = Config()) {
        if (!record) record = std::make_shared<TournamentRecord>(Weekly, 1, TournamentRetention::KeepD30);
        auto model = std::make_shared<TournamentModel>(std::move(config), std::move(record), nullptr);
        model->Set(Services());
        Listen(model);
        made.push_back(model);
        return model;
    }
    // A model initialised, initiated and activated, its leaderboard filled.
    std::shared_ptr<TournamentModel> Running() {
        // The leaderboard is filled over several frames, hence the wait at the end. The checks are
        // EXPECT because the ASSERT macros can only be used in functions returning void.
        auto model = Make();
        EXPECT_TRUE(model->Initialize());
        model->Initiate();
        model->Activate();
        EXPECT_TRUE(loop.StepUntil([&] { return model->Leaderboard() != nullptr; }));
        return model;
    }
    static std::string Param(const Core::Analytics::Testing::LoggedEvent& event, const std::string& name) {
        return event.Value(name).value_or("<none>");
    }
    // Keeps the logged order, so comparing the result checks the order of the parameters as well
    // as their names.
    static std::vector<std::string> Keys(const Core::Analytics::Testing::LoggedEvent& event) {
        std::vector<std::string> keys;
        for (const auto& parameter : event.parameters) keys.push_back(parameter.name);
        return keys;
    }

    // Members are destroyed in reverse order of declaration, so the loop and the log capture
    // outlive the services and models below.
    Engine::Runtime::TestLoop loop;
    Engine::Log::LogCapture log;
    std::shared_ptr<Core::Events::EventDispatcher> dispatcher =
        std::make_shared<Core::Events::EventDispatcher>();
    std::shared_ptr<Core::Testing::MemoryProfile> profile = std::make_shared<Core::Testing::MemoryProfile>();
    std::shared_ptr<Core::Items::ItemManager> items = std::make_shared<Core::Items::ItemManager>();
    std::shared_ptr<Core::Requirements::RequirementChecker> checker =
        std::make_shared<Core::Requirements::RequirementChecker>();
    std::shared_ptr<Game::Player::PlayerManager> player = std::make_shared<Game::Player::PlayerManager>();
    std::shared_ptr<Game::Leaderboards::LeaderboardMachine> machine =
        std::make_shared<Game::Leaderboards::LeaderboardMachine>();
    std::shared_ptr<Game::Leaderboards::LeaderboardFactory> leaderboards =
        std::make_shared<Game::Leaderboards::LeaderboardFactory>();
    Core::Analytics::Testing::LoggedEvents logged;
    std::shared_ptr<Core::Analytics::QAN> qan = std::make_shared<Core::Analytics::QAN>();
    std::shared_ptr<Recorder> recorder = std::make_shared<Recorder>();
    // Holds only models that came from Make. Whoever creates a model another way must see to its
    // disposal.
    std::vector<std::shared_ptr<TournamentModel>> made;
    std::vector<Core::Events::EventHandler> handlers;
};

}  // namespace TournamentTesting
