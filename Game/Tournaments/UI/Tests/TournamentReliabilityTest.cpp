/*
 * Plays tournaments against a leaderboard service that can answer, stall or be out of reach, and
 * checks what the window shows and what is left after a removal. The fixture wires managers,
 * factories and views together. The first three tests drive a model directly through Run, while
 * the last registers its runs with the manager, which holds them until Ready. Time moves when a
 * test pumps it: Step and StepUntil serve the HTTP client and then the loop, so a result that
 * arrives later has to be stepped for before it is checked.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "Core/Analytics/QAN.h"
#include "Core/Common/Time/TimeMachine.h"
#include "Core/Events/EventHandler.h"
#include "Core/Interface/Audio/Testing/SoundRecorder.h"
#include "Core/Interface/GameState/GameStateEvent.h"
#include "Core/Interface/GameState/InitState.h"
#include "Core/Items/ItemManager.h"
#include "Core/Items/ItemTypes.h"
#include "Core/Json/Json.h"
#include "Core/Quorrel/RequestService.h"
#include "Core/Quorrel/ServerConfig.h"
#include "Core/Requirements/RequirementChecker.h"
#include "Core/Requirements/RequirementTypes.h"
#include "Core/Rewards/RewardTypes.h"
#include "Core/Testing/MemoryProfile.h"
#include "Core/Triggers/TriggerManager.h"
#include "Core/UI/Testing/WindowTesting.h"
#include "Engine/Device/Network.h"
#include "Engine/Log/LogCapture.h"
#include "Engine/Net/HttpClient.h"
#include "Engine/UI/UISystem.h"
#include "Game/Leaderboards/Leaderboard.h"
#include "Game/Leaderboards/LeaderboardModel.h"
#include "Game/Leaderboards/LeaderboardServer.h"
#include "Game/Leaderboards/Tests/FakeService.h"
#include "Game/Leaderboards/View/LeaderboardListView.h"
#include "Game/Leaderboards/View/LeaderboardUserView.h"
#include "Game/Leaderboards/View/LeaderboardView.h"
#include "Game/Leaderboards/View/LeaderboardViewTemplates.h"
#include "Game/Player/PlayerManager.h"
#include "Game/Score/ScoreInstaller.h"
#include "Game/Tournaments/TournamentConfig.h"
#include "Game/Tournaments/TournamentEvent.h"
#include "Game/Tournaments/TournamentFactory.h"
#include "Game/Tournaments/TournamentInstaller.h"
#include "Game/Tournaments/TournamentManager.h"
#include "Game/Tournaments/TournamentModel.h"
#include "Game/Tournaments/TriggerTournamentController.h"
#include "Game/Tournaments/UI/TournamentScreenTemplates.h"
#include "Game/Tournaments/UI/TournamentScreens.h"

namespace Game::Tournaments {
namespace {

using Core::Interface::GameState::GameStateEvent;
using Core::Interface::GameState::StateType;
using Engine::Device::Reachability;

// An empty tag: only its StateType is used, to give Ready's event a state other than InitState.
class HomeState {};

// A reply of the leaderboard service with three rivals on "board" above the player, who is
// "player" in the memory profile.
std::string Reply(const std::string& data = R"("board":{"r1":300,"r2":200,"r3":100,"player":0})",
                  const std::string& users = R"("r1":{"nickname":"Ann"},"r2":{"nickname":"Bea"},)"
                                             R"("r3":{"nickname":"Cid"},"player":{"nickname":"Me"})") {
    // Both arguments are object members without the outer braces, so an empty users string still
    // gives a valid, empty "users" object.
    return R"({"id":"lb-1","tournament":"t","data":{)" + data + R"(},"users":{)" + users + "}}";
}

// A tournament played against the leaderboard service's stand-in over the loopback, its
// requests ending after one second, its window drawn from the shipped template.
class TournamentReliabilityTest : public ::testing::Test, public WindowTesting::WindowFixture {
protected:
    // The loop, dispatcher, container, queue and windows used below come from WindowFixture; the
    // rest are the members at the end of this class.
    TournamentReliabilityTest() {
        // The time-lapse and the network override are static state that outlives a fixture. They
        // are set here and put back in the destructor, so one test does not inherit them from
        // another.
        Core::Common::TimeMachine::SetTimelapse(0);
        Engine::Device::Network::SetOverride(Reachability::ViaLocalAreaNetwork);
        Engine::UI::UISystem::Instance().Attach();
        // Config() names its timing, segment and reward by "__type", so the types are registered
        // before a test builds a configuration.
        Core::Items::ItemTypes::Register();
        Core::Requirements::RequirementTypes::Register();
        Core::Rewards::RewardTypes::Register();
        Game::Score::ScoreInstaller::RegisterTypes();
        TournamentInstaller::RegisterTypes();
        Game::Leaderboards::LeaderboardViewTemplates::Register();
        TournamentScreenTemplates::Register();
        client = Engine::Net::HttpClient::Create();
        polling = client->AttachTo(loop.Loop());
        player->Set({.profileManager = profile});
        player->SetNickname("Me");
        auto servers = std::make_shared<Core::Quorrel::ServerConfig>(
            std::vector<Core::Quorrel::URLConfig>{{"Leaderboard", service.Url(), ""}},
            std::vector<Core::Quorrel::DomainConfig>{});
        server->Set({profile, player, servers, std::make_shared<Core::Quorrel::RequestService>(client), 1});
        leaderboards->Set({player, server, nullptr});
        container->Bind<Game::Player::PlayerManager>().FromInstance(player);
        container->Bind<Core::Interface::Audio::IAudioManager>().FromInstance(sounds);
        // The default answer, in place before a run can ask. A test that needs another one
        // replaces it before calling Run.
        service.Answer(Reply());
        factory->RegisterControllerType(
            TriggerTournamentSettings::Controller, [this](auto runs, auto config, auto params) {
                auto controller = std::make_shared<TriggerTournamentController>(runs, config, params);
                controller->Set(dispatcher, factory);
                controller->SetTriggers(triggers, checker);
                return controller;
            });
        // Used for runs made through the manager. It hands over the same services as Run, so both
        // ways of making a model behave alike.
        factory->RegisterModelType("TournamentModel", [this](auto config, auto record, auto params) {
            auto made = std::make_shared<TournamentModel>(config, record, params);
            made->Set(Services());
            return made;
        });
        manager->Set(profile, catalog, factory);
        std::shared_ptr<Core::Events::IEventHandlerOwner> owner = manager;
        // Subscribes the manager's handler methods to the dispatcher, which is how the event sent
        // by Ready reaches it. The handlers are kept in a list because the destructor has to
        // remove the same ones.
        owner->EventHandlerClass().ForEachTopDown([&](const Core::Events::HandleMethodInfo& method) {
            handlers.emplace_back(owner, "Project", method);
            dispatcher->AddListener(handlers.back());
        });
        queue->Prepare();
        queue->Execute();
    }
    ~TournamentReliabilityTest() override {
        // The order matters here. The manager and the model are disposed first, then held replies
        // are released and a few frames run, so that cancelled work can finish while the client is
        // still polled and the UI system is still set up.
        manager->Dispose();
        // The test body may have disposed the model already. Nobody waits on this task; the frames
        // stepped below carry it along.
        if (model && !model->IsDisposed()) model->Dispose().Forget();
        service.Release();
        Step(3);
        model.reset();
        for (const auto& handler : handlers) dispatcher->RemoveListener(handler);
        TournamentScreenTemplates::Unregister();
        Engine::UI::UISystem::Instance().Reset();
        polling.Reset();
        Engine::Device::Network::SetOverride(std::nullopt);
        Core::Common::TimeMachine::SetTimelapse(0);
    }

    static std::shared_ptr<TournamentConfig> Config() {
        // Retention 4 is KeepD30. The single board has the ID "board", so a reply that holds only
        // "global" has nothing for this run. With a duration of 3600 seconds the run does not
        // expire during a test on its own.
        auto config = std::make_shared<TournamentConfig>(Core::Json::Json::Deserialize<TournamentConfig>(
            R"({"_reference":"a0000000000000000000000000000001","_retention":4,
             "_timing":{"__type":"DurationTournamentTiming","Duration":3600},
             "_balance":{"LeaderboardSettings":{"Real":true,"Bots":false,"Refresh":600},
              "Segmentation":[{"__type":"TournamentSegment","ID":"all","GUID":"g1","Boards":[
               {"__type":"LeaderboardConfig","ID":"board","Size":10,
                "Rewards":[{"__type":"TournamentReward","Places":{"From":1,"To":3}}]}]}]},
             "_visual":{"Leaderboard":"Tournaments/LeaderboardWindow"}})"));
        // The JSON carries the GUID alone, so the asset name is added here. The timer's ID is
        // built from it: run 1 of this configuration is "Weekly_1".
        config->SetReference(TournamentReference("a0000000000000000000000000000001", "Weekly"));
        // Default settings have the four Auto flags on and no triggers or requirements, so a run
        // registered with the manager is prepared and qualified without further help.
        config->SetSettings(std::make_shared<TriggerTournamentSettings>());
        return config;
    }
    TournamentModel::Services Services() {
        // Filled anew on each call, so a model gets the profile that is current when it is made.
        // The test that swaps the profile between cases depends on this.
        TournamentModel::Services services;
        services.Dispatcher = dispatcher;
        services.Checker = checker;
        services.Analytics = std::make_shared<Core::Analytics::QAN>();
        services.Profile = profile;
        services.Leaderboards = leaderboards;
        services.Items = items;
        services.Windows = windows;
        return services;
    }
    // A run initialised, initiated and activated; its leaderboard asked for, not waited on.
    void Run() {
        auto config = Config();
        // Builds the record by hand as run 1, outside any TournamentProfile, and passes null
        // parameters, which means no campaign. Assigning the model lets go of the previous one, so
        // a test that calls Run again disposes that one first.
        model = std::make_shared<TournamentModel>(
            config, std::make_shared<TournamentRecord>(config->Reference(), 1, TournamentRetention::KeepD30),
            nullptr);
        model->Set(Services());
        // ASSERT_TRUE needs a function that returns void, and on failure it leaves Run alone, not
        // the calling test.
        ASSERT_TRUE(model->Initialize());
        model->Initiate();
        model->Activate();
    }
    void Ready() {
        // Reports a state change that involves InitState. Registrations made before this event
        // stay pending; those made after it complete at once, as the last test shows.
        dispatcher->Dispatch(GameStateEvent(GameStateEvent::CHANGED,
                                            StateType::Of<Core::Interface::GameState::InitState>(),
                                            StateType::Of<HomeState>()));
    }
    void Step(int frames) {
        // Runs a fixed number of frames, for places where there is no condition to wait for, such
        // as checking that nothing was sent. StepUntil is for something that must happen.
        for (int i = 0; i < frames; ++i) {
            client->Wait(5);
            loop.Step();
        }
    }
    template <class P>
    bool StepUntil(P predicate) {
        // Tells whether the predicate came true, so callers assert the result. The call is
        // qualified because this member's own name hides the runtime's function.
        return Engine::Runtime::StepUntil(predicate, [&] {
            client->Wait(10);
            loop.Step();
        });
    }
    std::shared_ptr<TournamentLeaderboardScreen> Shown(
        const std::shared_ptr<Core::Interface::UI::IUILifecycle>& lifecycle) {
        if (!lifecycle) return nullptr;
        // EXPECT and not ASSERT, since a function that returns a value cannot use the fatal form.
        // The checks below therefore still have to cope with a show that has not completed.
        EXPECT_TRUE(StepUntil([&] { return lifecycle->ShowCompletion().IsCompleted(); }));
        // A completed show may also have failed or been cancelled, and then there is no window to
        // look for.
        if (!lifecycle->ShowCompletion().IsCompletedSuccessfully()) return nullptr;
        // Matched by model, because a hidden window's view stays pooled and may be listed beside
        // the new one.
        for (auto& window : Views<TournamentLeaderboardScreen>())
            if (window->Model() == lifecycle) return window;
        return nullptr;
    }
    // The window's rows as nicknames, the player's own row as "*".
    static std::vector<std::string> Rows(const TournamentLeaderboardScreen& window) {
        auto list =
            window.View()->GetGameObject()->GetComponentInChildren<Game::Leaderboards::LeaderboardListView>(
                true);
        std::vector<std::string> rows;
        for (auto& row : list->ActiveInstances<Game::Leaderboards::LeaderboardUserViewBase>()) {
            auto user = row->UserModel();
            // The order of the tests matters: a row without a user must be caught before its
            // fields are read. Such a row becomes "?", which Rivals counts as a rival, so a stray
            // empty row would upset the expected numbers.
            rows.push_back(!user ? "?" : user->IsPlayer ? "*" : user->Nickname);
        }
        return rows;
    }
    static bool HasPlayerOnly(const std::vector<std::string>& rows) {
        // all_of is true for an empty list, so a window without any rows has to be ruled out
        // separately.
        return !rows.empty() && std::all_of(rows.begin(), rows.end(), [](auto& row) { return row == "*"; });
    }
    static int Rivals(const std::vector<std::string>& rows) {
        // Counts the rows that are not the player's: Ann, Bea, Cid and "*" give 3.
        return static_cast<int>(
            std::count_if(rows.begin(), rows.end(), [](auto& row) { return row != "*"; }));
    }

    // Declared first and so destroyed last of these members, which keeps the service in place
    // until the client and the server that use its address are released.
    LeaderboardTesting::Service service;
    Engine::Log::LogCapture log;
    std::shared_ptr<Engine::Net::HttpClient> client;
    // Keeps the client attached to the loop; the destructor resets it after the last frames have
    // run.
    Engine::Runtime::Subscription polling;
    std::shared_ptr<Core::Testing::MemoryProfile> profile = std::make_shared<Core::Testing::MemoryProfile>();
    std::shared_ptr<Core::Items::ItemManager> items = std::make_shared<Core::Items::ItemManager>();
    std::shared_ptr<Core::Requirements::RequirementChecker> checker =
        std::make_shared<Core::Requirements::RequirementChecker>();
    std::shared_ptr<Game::Player::PlayerManager> player = std::make_shared<Game::Player::PlayerManager>();
    std::shared_ptr<Game::Leaderboards::LeaderboardServer> server =
        std::make_shared<Game::Leaderboards::LeaderboardServer>();
    std::shared_ptr<Game::Leaderboards::LeaderboardFactory> leaderboards =
        std::make_shared<Game::Leaderboards::LeaderboardFactory>();
    std::shared_ptr<Core::Interface::Audio::Testing::SoundRecorder> sounds =
        std::make_shared<Core::Interface::Audio::Testing::SoundRecorder>();
    std::shared_ptr<Core::Triggers::TriggerManager> triggers =
        std::make_shared<Core::Triggers::TriggerManager>();
    std::shared_ptr<TournamentFactory> factory = std::make_shared<TournamentFactory>();
    std::shared_ptr<TournamentCatalog> catalog = std::make_shared<TournamentCatalog>();
    std::shared_ptr<TournamentManager> manager = std::make_shared<TournamentManager>();
    // Set by Run. It stays null in the test that works through the manager, which the destructor
    // allows for.
    std::shared_ptr<TournamentModel> model;
    std::vector<Core::Events::EventHandler> handlers;
};

// Opened offline before any reply, the window shows the player alone and asks nothing of the
// network; once it is back the run joins, and the next opening shows the rivals.
TEST_F(TournamentReliabilityTest, TheWindowOpenedOfflineShowsThePlayerAloneUntilTheServiceAnswers) {
    // Set before Run, because activating the run already asks for its leaderboard.
    Engine::Device::Network::SetOverride(Reachability::NotReachable);
    Run();
    auto lifecycle = model->Show();
    auto window = Shown(lifecycle);
    ASSERT_TRUE(window);
    // The window is up although no leaderboard has arrived, so showing does not wait for one.
    EXPECT_EQ(model->Leaderboard(), nullptr);
    EXPECT_TRUE(HasPlayerOnly(Rows(*window)));
    // Gives a retry or a delayed request time to turn up before the service's list is checked.
    Step(30);
    EXPECT_TRUE(service.SeenSoFar().empty()) << "nothing is sent while offline";

    Engine::Device::Network::SetOverride(Reachability::ViaLocalAreaNetwork);
    // The leaderboard looks again every five seconds of game time.
    ASSERT_TRUE(StepUntil([&] { return model->Leaderboard() != nullptr; }));
    window->OnCloseClick();
    // The first window has to be fully hidden before the second opening, so that the rows read
    // next belong to a fresh show.
    ASSERT_TRUE(StepUntil([&] { return lifecycle->HideCompletion().IsCompleted(); }));
    auto again = Shown(model->Show());
    ASSERT_TRUE(again);
    // The three are r1, r2 and r3 of the default reply.
    EXPECT_EQ(Rivals(Rows(*again)), 3);
}

// A reply without the run's board, or without the player on it, or without any users, opens
// a window that holds what it can (a rival without a user entry has no row) and the
// player's own row.
TEST_F(TournamentReliabilityTest, ARepliedBoardWithoutTheBoardOrThePlayerStillOpensTheWindow) {
    struct Case {
        const char* name;
        std::string reply;
        int rivals;
    };
    // The rival counts follow from board and users together. With only "global" there is no board
    // to take rows from, so 0. Without the player, r1 and r2 are both on the board and named in
    // the default users, so 2; r3 is named but not on the board. With empty users, r1 has no
    // entry, so 0.
    const std::vector<Case> cases = {
        {"no board", Reply(R"("global":{"g1":50,"player":0})"), 0},
        {"no player", Reply(R"("board":{"r1":300,"r2":200})"), 2},
        {"no users", Reply(R"("board":{"r1":300,"player":0})", ""), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gives the player manager and the model a new profile. It is swapped before
        // Run, which copies the pointer into the model's services.
        profile = std::make_shared<Core::Testing::MemoryProfile>();
        player->Set({.profileManager = profile});
        // The reply has to be in place before Run sends the request.
        service.Answer(c.reply);
        Run();
        ASSERT_TRUE(StepUntil([&] { return model->Leaderboard() != nullptr; }));
        auto lifecycle = model->Show();
        auto window = Shown(lifecycle);
        ASSERT_TRUE(window);
        const auto rows = Rows(*window);
        EXPECT_EQ(Rivals(rows), c.rivals);
        // Holds in each case, even where the reply leaves the player out.
        EXPECT_NE(std::find(rows.begin(), rows.end(), "*"), rows.end()) << "the player's row";
        auto dispose = model->Dispose();
        // Disposing the model also closes its window. Both are waited for, so the next case does
        // not begin with this one's window still open.
        ASSERT_TRUE(
            StepUntil([&] { return dispose.IsCompleted() && lifecycle->HideCompletion().IsCompleted(); }));
    }
}

// A service that stops answering: the window opens at once on the last leaderboard, the
// refresh gives up by the request's own time limit and says so, and the next one gets through.
TEST_F(TournamentReliabilityTest, AStalledServiceNeitherHoldsTheWindowNorTheRefresh) {
    Run();
    ASSERT_TRUE(StepUntil([&] { return model->Leaderboard() != nullptr; }));
    // Held only after the first leaderboard has arrived, so the model has something to show while
    // the service is silent.
    service.Hold();
    // Real time, not the game clock, since the limit under test belongs to the network request.
    const auto started = std::chrono::steady_clock::now();
    // Left pending on purpose: the window is opened while this request is still unanswered.
    auto refresh = model->LeaderboardModel()->Refresh();
    auto window = Shown(model->Show());
    ASSERT_TRUE(window);
    EXPECT_EQ(Rivals(Rows(*window)), 3) << "the last leaderboard";
    ASSERT_TRUE(StepUntil([&] { return refresh.IsCompleted(); }));
    // A loose upper bound, far above the request's one second, so a slow machine does not fail the
    // test while an endless wait does.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(30));
    // A refresh that runs out of time completes with false, and the rows already shown are kept,
    // as the checks below confirm.
    EXPECT_FALSE(refresh.Result());
    EXPECT_TRUE(log.Contains("FAILURE - ERROR"));
    EXPECT_EQ(Rivals(Rows(*window)), 3) << "still shown";

    // Released before the next refresh starts, which shows that the earlier failure does not block
    // later requests.
    service.Release();
    auto next = model->LeaderboardModel()->Refresh();
    ASSERT_TRUE(StepUntil([&] { return next.IsCompleted(); }));
    EXPECT_TRUE(next.Result());
}

// The campaign behind a tournament goes away while its registration is queued, while its run
// waits on the service, or while its window is up: each ends at once, nothing is left waiting,
// and the run's record stays in the profile.
TEST_F(TournamentReliabilityTest, ACampaignRemovedWhileQueuedRunningOrShowingEndsCleanly) {
    // Owned by the test and handed to Register, so its runs can still be inspected after the
    // manager has dropped them.
    auto runs = std::make_shared<TournamentProfile>();
    {
        SCOPED_TRACE("queued");
        // Ready has not been sent yet, so this registration waits in the queue.
        auto pending = manager->Register("c1", runs, Config());
        manager->Unregister("c1");
        // Checked without stepping, so the cancellation must happen within Unregister itself.
        EXPECT_TRUE(pending.IsCanceled());
        // Sent after the removal: an entry left in the queue would now turn into a controller, a
        // run or a request. The event also opens the manager for the registrations in the loop
        // below.
        Ready();
        Step(5);
        EXPECT_TRUE(manager->Controllers().empty());
        EXPECT_TRUE(runs->Tournaments().empty());
        EXPECT_TRUE(service.SeenSoFar().empty());
    }
    for (const bool showing : {false, true}) {
        SCOPED_TRACE(showing ? "showing" : "running");
        const std::string id = showing ? "c3" : "c2";
        runs = std::make_shared<TournamentProfile>();
        // Holding the reply keeps the run's request in flight until after it is removed. The
        // showing case needs the reply, since it waits for a leaderboard.
        if (!showing) service.Hold();
        auto registered = manager->Register(id, runs, Config());
        ASSERT_TRUE(registered.IsCompleted() && registered.Result());
        auto run = manager->TryGet(id);
        ASSERT_TRUE(run);
        std::shared_ptr<Core::Interface::UI::IUILifecycle> lifecycle;
        if (showing) {
            ASSERT_TRUE(StepUntil([&] { return run->Leaderboard() != nullptr; }));
            lifecycle = run->Show();
            ASSERT_TRUE(Shown(lifecycle));
        } else {
            // The queued case sent nothing, so the first request seen here is this run's.
            ASSERT_TRUE(StepUntil([&] { return !service.SeenSoFar().empty(); })) << "a request in flight";
        }
        // Taken before the removal, because the test gives up its hold on the run below.
        auto completion = run->Completion();
        // Weak pointers watch the run and its window without keeping them alive. The record is
        // held strongly, as it is looked up in the profile afterwards.
        std::weak_ptr<TournamentModel> gone = run;
        std::weak_ptr<Core::Interface::UI::IUILifecycle> closed = lifecycle;
        const auto record = run->Record();
        // Without these resets the test itself would hold the run, and the running case would
        // never see it expire.
        run.reset();
        lifecycle.reset();

        manager->Unregister(id);
        service.Release();
        // A hidden window's view stays pooled with its last model until it is reused: only
        // a run that never showed is let go entirely.
        ASSERT_TRUE(StepUntil([&] {
            // In the showing case the pooled view still holds the lifecycle, so the lock is
            // expected to succeed and its hide to complete. In the running case this pointer is
            // empty and only the run's expiry counts.
            auto window = closed.lock();
            return showing ? window && window->HideCompletion().IsCompleted() : gone.expired();
        })) << "the removed run's window closes and nothing else holds the run";
        // The run ends as cancelled, not as completed, since it was removed before its time was
        // up.
        EXPECT_TRUE(completion.IsCanceled());
        for (auto& view : Views<TournamentLeaderboardScreen>())
            EXPECT_FALSE(view->GetGameObject()->ActiveInHierarchy()) << "no window left open";
        // Reached with a live run only when showing, because the running case has already waited
        // for its expiry. The pooled view may keep the model, but it must be disposed and without
        // its leaderboard.
        if (auto run = gone.lock()) {
            EXPECT_TRUE(run->IsDisposed());
            EXPECT_EQ(run->LeaderboardModel(), nullptr) << "its leaderboard no longer refreshes";
        }
        EXPECT_TRUE(manager->Controllers().empty());
        // Compared by pointer: unregistering ends the run but leaves the very same record in the
        // profile.
        EXPECT_NE(std::find(runs->Tournaments().begin(), runs->Tournaments().end(), record),
                  runs->Tournaments().end());
        // The late reply lands on nothing.
        Step(30);
    }
}

}  // namespace
}  // namespace Game::Tournaments
