/*
 * Builds sprint races for tests from a JSON config and real managers, with fakes at the edges:
 * clock, network, queue, profile, windows and game state. SetUp wires the services, Make creates a
 * model on them, and Racing takes it as far as an active race with a known leaderboard. Tests then
 * move time with Advance and scores with Score, and read the outcome from the recorded screens,
 * windows and log. The clock source and the network override are static state, so TearDown has to
 * undo them after the models are disposed.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Core/Analytics/QAN.h"
#include "Core/Analytics/Testing/LoggedEvents.h"
#include "Core/Common/Time/ManualClockSource.h"
#include "Core/Common/Time/TimeMachine.h"
#include "Core/Events/EventDispatcher.h"
#include "Core/Events/EventHandler.h"
#include "Core/Events/HandlerTable.h"
#include "Core/Interface/ActionQueue/Testing/QueueFakes.h"
#include "Core/Interface/Content/IContentModel.h"
#include "Core/Interface/GameState/IGameStateHolder.h"
#include "Core/Interface/GameState/IHUDManager.h"
#include "Core/Items/ItemManager.h"
#include "Core/Items/ItemTypes.h"
#include "Core/Items/Testing/MemoryItemProvider.h"
#include "Core/Json/Json.h"
#include "Core/Quorrel/Distribution.h"
#include "Core/Requirements/RequirementChecker.h"
#include "Core/Requirements/RequirementTypes.h"
#include "Core/Rewards/RewardManager.h"
#include "Core/Rewards/RewardProfile.h"
#include "Core/Rewards/RewardTypes.h"
#include "Core/Testing/MemoryProfile.h"
#include "Core/UI/Windows/WindowModel.h"
#include "Engine/Device/Network.h"
#include "Engine/Log/LogCapture.h"
#include "Engine/Runtime/TestLoop.h"
#include "Game/Leaderboards/Leaderboard.h"
#include "Game/Leaderboards/LeaderboardMachine.h"
#include "Game/Leaderboards/LeaderboardModel.h"
#include "Game/Player/PlayerManager.h"
#include "Game/Score/ScoreInstaller.h"
#include "Game/Tournaments/Sprints/SprintsInstaller.h"
#include "Game/Tournaments/Sprints/SprintsModel.h"
#include "Game/Tournaments/TournamentInstaller.h"

namespace SprintsTesting {

using namespace Game::Tournaments;
using namespace Game::Tournaments::Sprints;

// The id must equal `_reference` in the JSON of Config.
const TournamentReference Race("5a000000000040000000000000000001", "Race");
// The id must equal the pack's `Reference` in Config, or the reward would name an item the
// provider was not given.
const Core::Interface::Items::ItemReference Coins("c01e5000000040000000000000000001", "coins");
// Unix seconds at which the manual clock begins; expected times are written as offsets from it.
constexpr std::int64_t Start = 1'800'000'000;

// States by their simple class names.
struct MetaState {};
// Config names MetaState as its ResultState, so a test that sets States::current to this type puts
// the game in a state that does not match.
struct LevelState {};

class States final : public Core::Interface::GameState::IGameStateHolder {
public:
    std::shared_ptr<Core::Interface::GameState::IGameStateParams> Params() const override { return nullptr; }
    Core::Interface::GameState::StateType PrevState() const override { return {}; }
    Core::Interface::GameState::StateType CurrState() const override { return current; }
    // Public so that a test can switch the state directly; it begins in the configured
    // ResultState.
    Core::Interface::GameState::StateType current = Core::Interface::GameState::StateType::Of<MetaState>();
};

// Counts the HUD's shows and hides.
class CountingHUD final : public Core::Interface::GameState::IHUDManager {
public:
    Engine::Tasks::Task<> CreateHUD(const std::type_info&, std::string) override { co_return; }
    Engine::Tasks::Task<> Show() override {
        ++count;
        co_return;
    }
    Engine::Tasks::Task<> Hide() override {
        --count;
        co_return;
    }
    void RemoveHUD() override {}
    // A balance, not a total: a hide followed by a show goes 0, -1, 0, so a return to 0 means that
    // the calls were paired.
    int count = 0;
};

// A loadable campaign's content model as the reminders see it.
class FakeCampaign final : public Core::Interface::Content::IContentModel {
public:
    // The first two times coincide, and the last two lie 7 and 8 days later, far beyond the start
    // reminder's range of 86400 seconds.
    FakeCampaign(std::string id, std::int64_t mainFrom) : id(std::move(id)) {
        distribution = Core::Quorrel::Distribution("dated", mainFrom, mainFrom, mainFrom + 7 * 86400,
                                                   mainFrom + 8 * 86400);
    }
    const std::string& ID() const override { return id; }
    const std::string& Type() const override { return type; }
    const std::string& Content() const override { return id; }
    std::int32_t Generation() const override { return 1; }
    std::int32_t Version() const override { return 1; }
    Core::Interface::Content::ContentStatus Status() const override { return {}; }
    // The pointer stays null unless a test fills the field.
    const std::shared_ptr<Core::Quorrel::Campaign>& Campaign() const override { return campaign; }
    // Points into this object, so it is valid only while the fake lives.
    const Core::Quorrel::Distribution* Distribution() const override { return &distribution; }
    // A fixed number that does not follow the clock; a test that needs another value sets the
    // field.
    std::int64_t Countdown() const override { return countdown; }
    bool IsExpired() const override { return false; }
    bool IsEternal() const override { return false; }
    bool IsArchaic() const override { return false; }
    bool IsDispose() const override { return false; }
    int Mutex() const override { return 0; }
    void SetMutex(int) override {}
    bool IsActivated() const override { return true; }
    bool IsCompleted() const override { return false; }
    Engine::Tasks::Task<> Initiation() const override { co_return; }
    Engine::Tasks::Task<> Completion() const override { co_return; }
    Engine::Tasks::Task<bool> Initialize() override { co_return true; }
    bool Validate(std::shared_ptr<Core::Quorrel::Campaign>) override { return false; }
    void Complete(Core::Interface::Content::ContentStatus) override {}
    void Destroy() override {}
    Engine::Tasks::Task<> Dispose() override { co_return; }

    std::string id;
    std::string type = "TournamentSprints";
    std::shared_ptr<Core::Quorrel::Campaign> campaign;
    Core::Quorrel::Distribution distribution;
    std::int64_t countdown = 86400;
};

// A race to `maxScore` on a bots-only "board" of 10 whose places 1 to `rewarded` pay 3 coins,
// lasting `duration` seconds from its activation (0: no end).
inline std::shared_ptr<SprintsConfig> Config(int maxScore = 50, int rewarded = 3, std::int64_t duration = 0,
                                             const std::string& extra = "") {
    // The classes named by `$type` and `__type` must be known before the text is parsed. This runs
    // on every call, so the registrations have to bear being repeated.
    Core::Items::ItemTypes::Register();
    Core::Requirements::RequirementTypes::Register();
    Core::Rewards::RewardTypes::Register();
    Game::Score::ScoreInstaller::RegisterTypes();
    TournamentInstaller::RegisterTypes();
    SprintsInstaller::RegisterTypes();
    // The fragment carries its own trailing comma because it is spliced in front of the next key;
    // a duration of 5400 ends it with `"Duration":5400},`. A non-empty `extra` must end with a
    // comma for the same reason.
    const std::string timing = duration > 0
                                   ? R"("_timing":{"__type":"DurationTournamentTiming","Duration":)" +
                                         std::to_string(duration) + "},"
                                   : std::string();
    // Parsed through the base pointer, so `$type` picks the class. With `rewarded` at 3 the single
    // reward row covers places 1 to 3, and places 4 to 10 have none.
    auto config = Core::Json::Json::Deserialize<std::shared_ptr<TournamentConfig>>(
        R"({"$type":"Game.Tournaments.Sprints.SprintsConfig, Game.Tournaments",
          "_reference":"5a000000000040000000000000000001","_retention":4,)" +
        timing + extra +
        R"("_settings":{"__type":"SprintsSettings"},
          "_balance":{"MaxScore":)" +
        std::to_string(maxScore) + R"(,
            "LeaderboardSettings":{"Real":false,"Bots":true,"Refresh":60},
            "ScoreConfigs":[{"__type":"GameplayScoreConfig","_id":"s","_scoreReference":"5c000000000000000000000000000001"}],
            "Segmentation":[{"__type":"TournamentSegment","ID":"all","GUID":"g1","Boards":[
              {"__type":"LeaderboardConfig","ID":"board","Size":10,
               "BotsSettings":{"Bots":[{"Type":"Calm","Amount":4,"Target":{"From":100,"To":900},"Step":10}]},
               "Rewards":[{"__type":"TournamentReward","Places":{"From":1,"To":)" +
        std::to_string(rewarded) + R"(},
                 "Reward":{"Entries":[{"Item":{"Pack":{"__type":"ConsumablePack","Reference":"c01e5000000040000000000000000001","Amount":3}}}]}}]}]}]},
          "_visual":{"Leaderboard":"Sprints/RaceWindow","Widget":"Sprints/Widget","Welcome":"Sprints/WelcomeWindow",
            "Info":"Sprints/InfoWindow","WidgetRoot":"widgets","ResultState":"MetaState"},
          "_sprintsCooldown":3600,"_coreLevelToUnlock":12,
          "_notifications":[
            {"_id":"sprints_start","_priority":5,"_delay":600,"_range":86400,"_title":"s.title","_text":"s.text","_sound":true},
            {"_id":"sprint_crown","_priority":6,"_delay":3600,"_range":7200,"_title":"c.title","_text":"c.text","_sound":false}]})");
    auto sprints = std::dynamic_pointer_cast<SprintsConfig>(config);
    // ASSERT_NE cannot be used in a function that returns a value, so a failed parse is reported
    // here and null is returned.
    EXPECT_NE(sprints, nullptr);
    // The JSON carries only the id; this puts in the reference that has the name as well.
    if (sprints) sprints->SetReference(Race);
    return sprints;
}

// Sprint models over a real item and reward manager and bots-only leaderboards, with a
// recording queue, recorded windows, a manual clock and a reachable network.
class SprintsFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // The clock comes first, so that whatever reads the time during the wiring below already
        // gets the manual one.
        Core::Common::TimeMachine::SetClockSource(clock);
        // Static as well, so a value set by an earlier test does not carry over.
        Core::Common::TimeMachine::SetTimelapse(0);
        Engine::Device::Network::SetOverride(Engine::Device::Reachability::ViaLocalAreaNetwork);
        items->SetDispatcher(dispatcher);
        items->Register(provider);
        rewards->Set(profile, items, queue);
        // Reward screens are collected instead of shown. The lambda holds `this`, and TearDown
        // disposes the manager while the fixture still exists.
        rewards->SetPresenter(
            [this](const Core::Rewards::RewardManager::ScreenPtr& screen) { screens.push_back(screen); });
        rewards->Initialize();
        player->Set({.profileManager = profile});
        player->SetNickname("Me");
        // Only the player is supplied; the boards in Config have `Real` off and `Bots` on.
        machine->Set({player, nullptr, nullptr, nullptr});
        leaderboards->Set({player, nullptr, machine});
        logged.Watch(qan);
    }
    void TearDown() override {
        // Queued actions are dropped first, so none is left waiting on a model that is about to be
        // disposed.
        queue->queued.clear();
        for (auto& model : made)
            if (!model->IsDisposed()) model->Dispose().Forget();
        // Dispose was started without being awaited, so frames are stepped to let it proceed while
        // the models are still held by `made`.
        loop.StepFrames(2);
        made.clear();
        // The same handler objects that Listen added are needed to take them off again.
        for (const auto& handler : handlers) dispatcher->RemoveListener(handler);
        rewards->Dispose();
        Engine::Device::Network::SetOverride(std::nullopt);
        // Detaches this fixture's clock, so a later test in the same process does not read it.
        Core::Common::TimeMachine::SetClockSource(nullptr);
    }

    // Negative seconds turn the clock back.
    void Advance(std::int64_t seconds) { clock->Advance(std::chrono::seconds(seconds)); }
    void Offline(bool offline) {
        Engine::Device::Network::SetOverride(offline ? Engine::Device::Reachability::NotReachable
                                                     : Engine::Device::Reachability::ViaLocalAreaNetwork);
    }

    // Subscribes every handler method of the owner's class, in top-down order, and keeps each
    // handler for its removal in TearDown.
    template <class T>
    void Listen(const std::shared_ptr<T>& owner) {
        std::shared_ptr<Core::Events::IEventHandlerOwner> handlerOwner = owner;
        handlerOwner->EventHandlerClass().ForEachTopDown([&](const Core::Events::HandleMethodInfo& method) {
            handlers.emplace_back(handlerOwner, "Project", method);
            dispatcher->AddListener(handlers.back());
        });
    }
    // The model comes back wired but not initialised, so a test can check Initialize itself.
    // Without a record it gets a fresh one; passing one lets a test begin from a run with saved
    // data.
    std::shared_ptr<SprintsModel> Make(std::shared_ptr<SprintsConfig> config = Config(),
                                       std::shared_ptr<TournamentRecord> record = nullptr) {
        if (!record) record = std::make_shared<TournamentRecord>(Race, 1, TournamentRetention::KeepD30);
        auto model = std::make_shared<SprintsModel>(std::move(config), std::move(record), nullptr);
        TournamentModel::Services services;
        services.Dispatcher = dispatcher;
        services.Checker = checker;
        services.Analytics = qan;
        services.Profile = profile;
        services.Leaderboards = leaderboards;
        services.Items = items;
        model->Set(std::move(services));
        model->SetSprintServices({rewards, queue, states});
        // Returning the same window tells the model that it was presented, while the test finds it
        // in `windows`.
        model->SetPresenter([this](const std::shared_ptr<Core::UI::WindowModel>& window) {
            windows.push_back(window);
            return window;
        });
        Listen(model);
        // Kept here so that TearDown can dispose whatever the test leaves open.
        made.push_back(model);
        return model;
    }
    // Initialised, initiated and activated, its leaderboard replaced by the users given, in
    // id order, with their scores; "me" is the player.
    std::shared_ptr<SprintsModel> Racing(const std::vector<std::pair<std::string, int>>& users,
                                         std::shared_ptr<SprintsConfig> config = Config()) {
        // The order matters: the leaderboard arrives some frames after activation, and Fill can
        // replace its users only once it exists.
        auto model = Make(std::move(config));
        EXPECT_TRUE(model->Initialize());
        model->Initiate();
        model->Activate();
        EXPECT_TRUE(loop.StepUntil([&] { return model->Leaderboard() != nullptr; }));
        Fill(*model, users);
        return model;
    }
    // Needs a loaded leaderboard. Users and scores are both cleared because PlaceFinishers walks
    // the users and looks up their scores: with a target of 50, u1 at 50 and u2 at 20, only u1 is
    // placed. The key "board" is the board's ID in Config.
    static void Fill(SprintsModel& model, const std::vector<std::pair<std::string, int>>& users) {
        auto leaderboard = model.Leaderboard();
        leaderboard->Users.clear();
        auto& board = (*leaderboard->Data)["board"];
        board.Scores().Clear();
        for (const auto& [id, score] : users) {
            const std::string user = Id(model, id);
            leaderboard->Users[user] = Game::Leaderboards::User{id, "", ""};
            board.Scores().Add(user, score);
        }
    }
    // "me" is the player's own id, which the leaderboard keeps across its refreshes.
    static std::string Id(const SprintsModel& model, const std::string& id) {
        return id == "me" ? model.PlayerID() : id;
    }
    // Changes the score alone. An id that is not among the users stays unseen by PlaceFinishers,
    // so it should have been given to Fill before.
    static void Score(SprintsModel& model, const std::string& id, int score) {
        model.Leaderboard()->GetBoard("board")->SetScore(Id(model, id), score);
    }
    // How many rewards the reward manager's profile holds at the moment.
    std::size_t Stored() const { return rewards->Profile()->Records().size(); }

    // Members are destroyed in reverse order, so the loop, declared first, outlives all the
    // others.
    Engine::Runtime::TestLoop loop;
    // In place before the services are built, so their messages are captured from the start.
    Engine::Log::LogCapture log;
    std::shared_ptr<Core::Common::ManualClockSource> clock =
        std::make_shared<Core::Common::ManualClockSource>(
            Core::Common::UtcDateTime(std::chrono::seconds(Start)));
    std::shared_ptr<Core::Events::EventDispatcher> dispatcher =
        std::make_shared<Core::Events::EventDispatcher>();
    // Held by its concrete type and shared by the services, so a test reads the same records they
    // write.
    std::shared_ptr<Core::Testing::MemoryProfile> profile = std::make_shared<Core::Testing::MemoryProfile>();
    // Knows the one item that Config pays out.
    std::shared_ptr<Core::Items::Testing::MemoryItemProvider> provider =
        std::make_shared<Core::Items::Testing::MemoryItemProvider>(
            "TestProvider", std::vector<Core::Interface::Items::ItemReference>{Coins});
    std::shared_ptr<Core::Items::ItemManager> items = std::make_shared<Core::Items::ItemManager>();
    std::shared_ptr<Core::Interface::ActionQueue::Testing::RecordingQueue> queue =
        std::make_shared<Core::Interface::ActionQueue::Testing::RecordingQueue>();
    std::shared_ptr<Core::Rewards::RewardManager> rewards = std::make_shared<Core::Rewards::RewardManager>();
    std::shared_ptr<Core::Requirements::RequirementChecker> checker =
        std::make_shared<Core::Requirements::RequirementChecker>();
    std::shared_ptr<States> states = std::make_shared<States>();
    std::shared_ptr<CountingHUD> hud = std::make_shared<CountingHUD>();
    std::shared_ptr<Game::Player::PlayerManager> player = std::make_shared<Game::Player::PlayerManager>();
    std::shared_ptr<Game::Leaderboards::LeaderboardMachine> machine =
        std::make_shared<Game::Leaderboards::LeaderboardMachine>();
    std::shared_ptr<Game::Leaderboards::LeaderboardFactory> leaderboards =
        std::make_shared<Game::Leaderboards::LeaderboardFactory>();
    Core::Analytics::Testing::LoggedEvents logged;
    std::shared_ptr<Core::Analytics::QAN> qan = std::make_shared<Core::Analytics::QAN>();
    std::vector<Core::Rewards::RewardManager::ScreenPtr> screens;
    std::vector<std::shared_ptr<Core::UI::WindowModel>> windows;
    // Held as base pointers, which is enough for the disposal in TearDown.
    std::vector<std::shared_ptr<TournamentModel>> made;
    std::vector<Core::Events::EventHandler> handlers;
};

}  // namespace SprintsTesting
